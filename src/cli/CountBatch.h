#pragma once

#include "cli/BatchLines.h"
#include "cli/JsonLines.h"
#include "date/CivilDate.h"
#include "date/CountCriteria.h"
#include "date/CountableDays.h"
#include "date/HolidaySet.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace quorvel::cli {

// Answers "FROM TO" lines (two dates YYYY-MM-DD, blanks or one comma between) with
// "COUNT<TAB>ACTUAL", "error: <message>", or a bare line break for a blank line; a last line
// without a line break is answered like the others. In JSON Lines the same answers are
// objects (JsonLines). The holidays are read once, when it is made.
class CountBatch {
public:
    CountBatch(const CountCriteria& criteria, const HolidaySet& holidays, int actualIndex,
               BatchFormat format = BatchFormat::Plain);

    // Appends one answer line per line of `input` to `output`.
    BatchStatus answer(std::string_view input, std::string& output) const;
    // The same for everything on `in`, read and written in blocks, so memory stays small
    // whatever the input's size.
    BatchStatus answer(std::istream& in, std::ostream& out) const;

private:
    // Usual lines are answered a run at a time, each step over the whole run (read, count,
    // write), so that the processor overlaps neighbouring lines rather than each waiting on
    // its own long chain of dependent steps.
    static constexpr std::size_t RunLines = 64;
    struct UsualLines {
        std::array<CivilDate, RunLines> from, to;
        std::array<const char*, RunLines> fromText, toText; // in the input, YYYY-MM-DD
        std::array<std::int64_t, RunLines> count;
        std::size_t size = 0;
    };

    // Answers the lines of [at, end), the last one without a line break too when the input
    // ends `Here`; returns where the unanswered rest begins.
    const char* answerLines(const char* at, const char* end, InputEnd inputEnd,
                            AnswerWriter& writer, bool& failed) const;
    // Reads lines of the usual form, "YYYY-MM-DD YYYY-MM-DD" and a line break (CR LF too), by
    // position into `run` until it is full or a line is anything else (an invalid date
    // included); returns where reading stopped.
    static const char* readUsualLines(const char* at, const char* end, UsualLines& run);
    void answerUsualLines(UsualLines& run, AnswerWriter& writer) const;
    // Any other line; false for an error line.
    bool answerLine(std::string_view line, AnswerWriter& writer) const;
    char* writeAnswer(char* out, std::int64_t count, const CivilDate& from,
                      const CivilDate& to) const;

    // The dates as the line gives them: a date read is already in ISO form.
    void writeJson(AnswerWriter& writer, std::int64_t count, const CivilDate& from,
                   const char* fromText, const CivilDate& to, const char* toText) const;

    CountableDays m_countable;
    int m_actualIndex;
    std::unique_ptr<JsonLines> m_json; // JSON Lines only; its buffer is scratch
};

// One batch over a whole buffer.
BatchStatus countBatch(std::string_view input, const CountCriteria& criteria,
                       const HolidaySet& holidays, int actualIndex, std::string& output,
                       BatchFormat format = BatchFormat::Plain);

} // namespace quorvel::cli
