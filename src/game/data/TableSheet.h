#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/services/CsvFile.h"

/// The numbers that a column may hold, both ends included. No column takes a number so large that the
/// sums and products of a battle could overflow.
struct ColumnRange {
    float least = -1e6F;
    float most = 1e6F;
};

/// Ties a column of a file to a field of its rows.
template <class Row>
struct TableColumn {
    const char* name;
    std::variant<int Row::*, float Row::*, std::string Row::*> field;
    ColumnRange range;
};

/// The rows read from a file, which can still say where in the file each of their values stood.
template <class Row>
class TableSheet {
public:
    std::vector<Row> rows;

    /// A cell of the wrong type or outside its range, or an id that is used twice, is a `FatalError`.
    TableSheet(const std::filesystem::path& file, std::span<const TableColumn<Row>> columns) : m_file(file) {
        rows.resize(m_file.RowCount());
        for (const TableColumn<Row>& column : columns) ReadColumn(column);
        for (const Row& row : rows) Require(Find(row.id) == &row, row, "id", "is used twice");
    }

    const Row* Find(int id) const {
        for (const Row& row : rows) {
            if (row.id == id) return &row;
        }
        return nullptr;
    }

    /// `row` is one of `rows`. `problem` continues a sentence that begins with the cell's text.
    void Require(bool holds, const Row& row, std::string_view column, std::string_view problem) const {
        if (!holds) m_file.Reject(IndexOf(row), column, problem);
    }

    void RequireRows() const {
        if (rows.empty()) m_file.Reject("the table has no rows");
    }

    /// For a table whose ids are also positions.
    void RequireIdsInOrder() const {
        for (const Row& row : rows) {
            const int position = static_cast<int>(IndexOf(row)) + 1;
            Require(row.id == position, row, "id", Engine::Fmt("must be {}: these ids count up from 1", position));
        }
    }

private:
    std::size_t IndexOf(const Row& row) const { return static_cast<std::size_t>(&row - rows.data()); }

    void ReadColumn(const TableColumn<Row>& column) {
        const std::size_t index = m_file.ColumnIndex(column.name);
        for (Row& row : rows) {
            const std::string& text = m_file.Cell(IndexOf(row), index);
            const std::string problem =
                std::visit([&](auto field) { return Parse(text, column.range, row.*field); }, column.field);
            Require(problem.empty(), row, column.name, problem);
        }
    }

    /// Returns what is wrong with the text, if anything.
    template <class Value>
    static std::string Parse(const std::string& text, ColumnRange range, Value& value) {
        if constexpr (std::is_same_v<Value, std::string>) {
            value = text;
        } else {
            constexpr bool Whole = std::is_same_v<Value, int>;
            const std::optional<float> number = Engine::ParseFloat(text);
            if (!number || (Whole && !Engine::ParseInt(text)))
                return Whole ? "is not a whole number" : "is not a number";
            if (*number < range.least) return Engine::Fmt("must be at least {}", range.least);
            if (*number > range.most) return Engine::Fmt("must be at most {}", range.most);
            value = static_cast<Value>(*number);  // Exact for whole numbers in any range that is allowed.
        }
        return {};
    }

    Engine::CsvFile m_file;
};
