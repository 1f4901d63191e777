#pragma once

#include "cli/BatchLines.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// The columns of a CSV batch: those a query is read from, found by name in the header row
// (case aside), and those its answer is written to after the row's own.
struct CsvLayout {
    std::vector<std::string> queryColumns;  // "start", "amount", "unit"; or "from", "to"
    std::vector<std::string> answerColumns; // "answer"; or "countable", "actual"
};

// Answers one row: its query columns' values in the layout's order in, the answer columns'
// values out; the error text when the row cannot be answered. `row` counts from 1 after the
// header.
using CsvAnswer = std::function<std::optional<std::string>(
    const std::vector<std::string_view>& query, long row, std::vector<std::string>& answer)>;

// The longest record a CSV batch takes, its fields' bytes and separators together; a longer
// one is answered with CsvLongRecordText as soon as it is that long and read past to the end
// of its line, unkept.
inline constexpr std::size_t LongestCsvRecord = 4096;
inline constexpr const char* CsvLongRecordText = "The row is longer than 4096 bytes";

struct CsvOutcome {
    BatchStatus status = BatchStatus::AllAnswered;
    std::string refusal; // the header lacks a column: nothing was answered
};

// An RFC 4180 batch read through libcsv: the header row is written back with the answer
// columns and "error" after it, then each row as it was read with its answer (or its error)
// after it, CRLF at each end. Rows go out as they are answered; before each read that could
// wait, what is answered is flushed, as in the plain batches.
CsvOutcome answerCsv(std::istream& in, std::ostream& out, const CsvLayout& layout,
                     const CsvAnswer& answer);

} // namespace quorvel::cli
