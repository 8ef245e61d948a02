#pragma once

#include <stdexcept>

#include "engine/core/Names.h"
#include "game/data/Tables.h"
#include "orra/common/ListExtensions.h"

/// A row that another row names, and that the start-up check of the tables has therefore seen.
template <class Row>
const Row& RequireRow(const Table<Row>& table, int id) {
    if (const Row* row = ListExtensions::Get(table.Data, id)) return *row;
    throw std::out_of_range(Engine::Fmt("No {} has the id {}", Engine::TypeName(typeid(Row)), id));
}
