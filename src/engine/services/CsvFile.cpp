/*
 * Reads a whole sheet on construction, splits it with libcsv and checks its shape, so that a
 * finished object has a header and only rows of the same width. The parser's callbacks gather
 * cells in an unfinished row and move it to the finished ones at a line end. Faults in the sheet
 * pass through the `Reject` methods down to a single throw, each adding what it knows of the
 * place.
 */
#include "engine/services/CsvFile.h"

#include <algorithm>
#include <utility>

#include <csv.h>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace Engine {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

/// Short, and on one line, whatever the file held.
std::string Excerpt(std::string_view text) {
    constexpr std::size_t Longest = 40;
    std::string excerpt(text.substr(0, Longest));
    // Bytes are compared as unsigned: those of UTF-8 letters are 128 or more and stay, while as
    // signed ones they would be negative and turn into spaces.
    std::replace_if(
        excerpt.begin(), excerpt.end(), [](unsigned char byte) { return byte < ' '; }, ' ');
    return text.size() > Longest ? excerpt + "..." : excerpt;
}

}  // namespace

class CsvFile::Parser {
public:
    std::vector<Row> rows;
    Row unfinished;

    /// False at a misplaced or unclosed quote, which is then in the next cell of `unfinished`.
    bool Parse(std::string_view text) {
        csv_parser parser{};
        // The strict flags make a misplaced quote stop `csv_parse` and an unclosed one fail
        // `csv_fini`. `CSV_REPALL_NL` reports the ends of blank lines too, without which row
        // numbers would fall behind after one.
        csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
        // `csv_parse` returns fewer bytes than it was given when it stops at an error. `csv_fini`
        // ends the last row of a text that has no final line end.
        const bool sound = csv_parse(&parser, text.data(), text.size(), EndCell, EndRow, this) == text.size() &&
                           csv_fini(&parser, EndCell, EndRow, this) == 0;
        csv_free(&parser);
        return sound;
    }

private:
    static void EndCell(void* bytes, std::size_t size, void* self) {
        static_cast<Parser*>(self)->unfinished.cells.push_back(size > 0 ? std::string(static_cast<char*>(bytes), size)
                                                                        : "");
    }

    static void EndRow(int terminator, void* self) {
        Parser& parser = *static_cast<Parser*>(self);
        const std::vector<std::string>& cells = parser.unfinished.cells;
        // CRLF is reported as two line ends, and the second must not count as a row. In
        // "a\r\n\r\nb" each "\n" is skipped here, the second "\r" ends blank row 2, and "b" is row
        // 3.
        if (std::exchange(parser.m_lastTerminator, terminator) == '\r' && terminator == '\n' && cells.empty()) return;

        const bool blank =
            std::all_of(cells.begin(), cells.end(), [](const std::string& cell) { return cell.empty(); });
        // A row such as ",," is blank too. It is dropped, but its number is still used up.
        if (!blank) parser.rows.push_back(parser.unfinished);
        parser.unfinished = {.number = parser.unfinished.number + 1};
    }

    int m_lastTerminator = 0;
};

CsvFile::CsvFile(std::filesystem::path file) : m_file(std::move(file)) {
    const std::optional<std::string> contents = Files::Read(m_file);
    if (!contents) Reject("the file is missing or cannot be read");
    std::string_view text = *contents;
    // Left in place, the mark would become part of the first column's name.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    Parser parser;
    const bool sound = parser.Parse(text);
    // The header is set before any fault is reported, because `RejectShape` takes column names
    // from it.
    if (!parser.rows.empty()) {
        m_header = parser.rows.front();
        m_rows.assign(parser.rows.begin() + 1, parser.rows.end());
    }
    // The cell with the bad quote was never ended, so the count of finished cells is its index.
    if (!sound) RejectShape(parser.unfinished, parser.unfinished.cells.size(), "a quote is misplaced or never closed");
    // This comes after the quote check, since a bad quote in the first row leaves no rows either.
    if (parser.rows.empty()) Reject("the file is empty");

    const std::size_t width = m_header.cells.size();
    for (const Row& row : m_rows) {
        // With a header of 5, a row of 3 cells is reported at index 3, the first one it lacks, and
        // a row of 7 at index 5, the first one too many.
        if (row.cells.size() < width) RejectShape(row, row.cells.size(), "the cell is missing");
        if (row.cells.size() > width) RejectShape(row, width, "the header has no such column");
    }
}

std::size_t CsvFile::ColumnIndex(std::string_view name) const {
    const std::vector<std::string>& names = m_header.cells;
    const auto count = std::count(names.begin(), names.end(), name);
    if (count != 1) RejectAt(m_header.number, name, count == 0 ? "the column is missing" : "the column is repeated");
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

void CsvFile::Reject(std::size_t row, std::string_view column, std::string_view problem) const {
    // `row` counts from 0 after the header: with no blank rows, row 0 has number 2.
    RejectAt(m_rows.at(row).number, column, Fmt("\"{}\" {}", Excerpt(Cell(row, ColumnIndex(column))), problem));
}

void CsvFile::Reject(std::string_view problem) const { throw FatalError(Fmt("{}: {}", m_file.string(), problem)); }

void CsvFile::RejectShape(const Row& row, std::size_t column, std::string_view problem) const {
    // A column beyond the header has no name, so its number counted from 1 stands in: index 5
    // gives "6".
    RejectAt(row.number, column < m_header.cells.size() ? m_header.cells[column] : Fmt("{}", column + 1), problem);
}

void CsvFile::RejectAt(int rowNumber, std::string_view column, std::string_view problem) const {
    Reject(Fmt("row {}, column {}: {}", rowNumber, Excerpt(column), problem));
}

}  // namespace Engine
