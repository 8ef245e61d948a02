#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "game/data/Tables.h"

/// What the tables may name. A kind of name that has no test here is not checked.
struct TableNames {
    using Test = std::function<bool(std::string_view name)>;

    Test isMapModel;
    Test isMonsterModel;
    Test isSprite;  ///< A hero needs "Role_Archer" and "Archer_Character", and a map one named as its model.
    Test isSkillClass;
};

/// Reads the twelve CSV files of a folder, and checks them against their columns, each other and `names`.
/// The first fault is a `FatalError` that gives the file, row and column.
Tables LoadTables(const std::filesystem::path& folder, const TableNames& names = {});
