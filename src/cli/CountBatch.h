#pragma once

#include "cli/BatchLines.h"
#include "date/CountCriteria.h"
#include "date/CountableDays.h"
#include "date/HolidaySet.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::cli {

// Answers "FROM TO" lines (two dates YYYY-MM-DD, blanks or one comma between) with
// "COUNT<TAB>ACTUAL", "error: <message>", or a bare line break for a blank line; a last line
// without a line break is answered like the others. Large inputs are answered in pieces on
// several threads and joined in input order. Keeps references to the criteria's holidays.
class CountBatch {
public:
    CountBatch(const CountCriteria& criteria, const HolidaySet& holidays, int actualIndex);

    // Appends one answer line per line of `input` to `output`.
    BatchStatus answer(std::string_view input, std::string& output);
    // The same for everything on `in`, read and written in large blocks whose buffers are
    // reused, so memory stays small whatever the input's size.
    BatchStatus answer(std::istream& in, std::ostream& out);

private:
    bool answerLines(std::string_view input, std::string& output) const;

    CountableDays m_countable;
    int m_actualIndex;
    std::vector<std::string> m_pieceOutputs; // one per worker, kept between blocks
};

// One batch over a whole buffer.
BatchStatus countBatch(std::string_view input, const CountCriteria& criteria,
                       const HolidaySet& holidays, int actualIndex, std::string& output);

} // namespace quorvel::cli
