#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A sheet as a spreadsheet exports it: a header of column names, then rows of as many cells. Quotes, CRLF
/// and a byte-order mark are understood, and blank rows are passed over. Rows are counted from 0 here; in
/// messages they have the spreadsheet's numbers.
class CsvFile {
public:
    /// A missing or malformed file is a `FatalError`.
    explicit CsvFile(std::filesystem::path file);

    std::size_t RowCount() const { return m_rows.size(); }
    /// It is a `FatalError` unless exactly one column has the name.
    std::size_t ColumnIndex(std::string_view name) const;
    const std::string& Cell(std::size_t row, std::size_t column) const { return m_rows.at(row).cells.at(column); }

    /// Throws a `FatalError` such as: Hero.csv: row 3, column cd1: "fast" is not a number.
    [[noreturn]] void Reject(std::size_t row, std::string_view column, std::string_view problem) const;
    /// The same for a fault that lies in no one cell.
    [[noreturn]] void Reject(std::string_view problem) const;

private:
    struct Row {
        int number = 1;
        std::vector<std::string> cells;
    };
    class Parser;

    /// For the first cell that the row lacks, or should not have.
    [[noreturn]] void RejectShape(const Row& row, std::size_t column, std::string_view problem) const;
    [[noreturn]] void RejectAt(int rowNumber, std::string_view column, std::string_view problem) const;

    std::filesystem::path m_file;
    Row m_header;
    std::vector<Row> m_rows;
};

}  // namespace Engine
