#pragma once

#include "cli/BatchLines.h"

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// The columns of a CSV batch: those a query is read from, found by name in the header row
// (case aside), and those its answer is written to after the row's own.
struct CsvLayout {
    std::vector<std::string> queryColumns;  // "start", "amount", "unit"; or "from", "to"
    std::vector<std::string> answerColumns; // "answer"; or "countable", "actual"
    // ',', ';' or '\t'; nothing: whichever of them the header row uses most (',' on a tie).
    std::optional<char> delimiter;
};

// The delimiter --delimiter names (",", ";", "tab" or a tab itself); nothing for another text.
std::optional<char> csvDelimiter(std::string_view name);

// Answers one row: its query columns' values in the layout's order in, the answer columns'
// values appended to `answer`, or the error text when the row cannot be answered. The texts
// must stay valid until the next row is asked for. `row` counts from 1 after the header.
using CsvAnswer = std::function<std::optional<std::string_view>(
    std::span<const std::string_view> query, long row, std::vector<std::string_view>& answer)>;

// Answers a run of rows at once, so that their look-ups overlap: row i's query columns are
// queries[i * q, i * q + q) (q the layout's query columns), its answer columns go to
// answers[i * a, i * a + a) (a the answer columns; empty when given), or its error text to
// errors[i]. The first row counts `firstRow` from 1 after the header; a run holds at most
// CsvRunRows rows. The texts must stay valid until the next run is asked for.
inline constexpr std::size_t CsvRunRows = 64;
using CsvRunAnswer = std::function<void(std::span<const std::string_view> queries, long firstRow,
                                        std::span<std::string_view> answers,
                                        std::span<std::optional<std::string_view>> errors)>;

// The longest record a CSV batch takes, its fields' bytes and separators together; a longer
// one is answered with CsvLongRecordText as soon as it is that long and read past to the end
// of its line, unkept.
inline constexpr std::size_t LongestCsvRecord = 4096;
inline constexpr const char* CsvLongRecordText = "The row is longer than 4096 bytes";

struct CsvOutcome {
    BatchStatus status = BatchStatus::AllAnswered;
    std::string refusal; // the header lacks a column or names one twice: nothing was answered
};

// An RFC 4180 batch, as a spreadsheet writes it: a UTF-8 byte order mark first is read past
// (and written back), and the delimiter is the layout's or the header's. A line without quotes
// is split where it stands; quoted fields, which may span lines, are read through libcsv, and
// both read a row alike (blanks around an unquoted field trimmed, blank lines skipped, CR LF
// or LF). The header row is written back with the answer columns and "error" after it, then
// each row as it was read with its answer (or its error) after it, in the same delimiter, CRLF
// at each end. Rows go out as they are answered; before each read that could wait, what is
// answered is flushed, as in the plain batches.
CsvOutcome answerCsv(std::istream& in, std::ostream& out, const CsvLayout& layout,
                     const CsvAnswer& answer);
// The same, rows without quotes answered a run at a time (in their order, and written before
// any later row or any wait for input).
CsvOutcome answerCsv(std::istream& in, std::ostream& out, const CsvLayout& layout,
                     const CsvRunAnswer& answer);

} // namespace quorvel::cli
