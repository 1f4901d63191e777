#pragma once

#include "cli/BatchLines.h"
#include "cli/JsonLines.h"
#include "date/CalcEngine.h"
#include "date/CalcOptions.h"
#include "date/CalcValidation.h"
#include "date/CountCriteria.h"
#include "date/HolidaySet.h"
#include "date/TDate.h"
#include "date/WorkingDayRoll.h"

#include <array>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel::cli {

struct CalcAnswer {
    TDate date;                // the result; valid when answered
    std::string error;         // the refusal or failure text when not answered
    bool calc1Caution = false; // IdsCalc1Caution is due before the answer
    bool calc2Caution = false; // IdsCalc2Caution is due after it (also after a failure)
    // With a roll: the engine's date before it, and which way the roll went.
    TDate beforeRoll;
    bool rolledForward = true;

    bool answered() const { return date.isValid(); }
};

// One calculation as Calculate runs it in the window: the same checks in the same order, then
// the engine. `amountText` is refused unless it is at most six digits (the window's amount
// field accepts nothing else); an empty one gets the window's "Please enter number ..." text.
// With a roll, a result that is no working day then moves to one (the criteria's skip rule
// is the caller's to set aside: both would move the same result), and an amount of 0 asks
// for the start itself or the working day it rolls to.
CalcAnswer answerCalc(TDate start, PlusMinus direction, int unit, std::string_view amountText,
                      const CountCriteria& criteria, const HolidaySet& holidays,
                      const CalcOptions& options = {});
// The same with the day engine's counters for `criteria` and `holidays` built beforehand.
CalcAnswer answerCalc(TDate start, PlusMinus direction, int unit, std::string_view amountText,
                      const CountCriteria& criteria, const DayEngineCounters& counters,
                      const HolidaySet& holidays, const CalcOptions& options = {});

// The cautions the user still wants; one switched off in the settings is never noted.
struct CautionNotes {
    bool calc1 = true;
    bool calc2 = true;
};

// Answers lines "START +N UNIT" or "START -N UNIT" (blanks or commas between) with the result
// date, "error: <message>" or a bare line break for a blank line, and notes the cautions as
// "note: ..." lines: calc1 once, calc2 for each line it concerns. In JSON Lines the answers
// are objects (JsonLines) and the notes stay as they are. The holidays are asked for each
// line, so they must outlive the batch.
class CalcBatch {
public:
    CalcBatch(const CountCriteria& criteria, const HolidaySet& holidays, CautionNotes wanted,
              BatchFormat format = BatchFormat::Plain, CalcOptions options = {});

    // Everything on `in`, answered on `out` block by block as it is read, so the first
    // answers go out before the input ends and memory stays small whatever its size.
    BatchStatus answer(std::istream& in, std::ostream& out, std::ostream& notes);

private:
    // Usual lines, "YYYY-MM-DD +N UNIT" with one blank, tab or comma between the parts, are read
    // by position a run at a time; any other line is split into its fields.
    static constexpr std::size_t RunLines = 64;
    struct UsualLine {
        std::string_view line;   // without its line break
        std::string_view amount; // the sign and its digits
        TDate start;
        int unit;
    };
    struct UsualLines {
        std::array<UsualLine, RunLines> line;
        std::size_t size = 0;
    };

    // Answers the lines of [at, end), the last one without a line break too when the input
    // ends `Here`; returns where the unanswered rest begins.
    const char* answerLines(const char* at, const char* end, InputEnd inputEnd,
                            AnswerWriter& writer, std::ostream& notes);
    // Reads usual lines into `run` until it is full or a line is anything else (an invalid date
    // included); returns where reading stopped.
    static const char* readUsualLines(const char* at, const char* end, UsualLines& run);
    void answerLine(std::string_view line, AnswerWriter& writer, std::ostream& notes);
    // A line read into its parts; `amount` holds its sign.
    void answerQuery(std::string_view line, TDate start, std::string_view amount, int unit,
                     AnswerWriter& writer, std::ostream& notes);
    // The answer `date` (`beforeRoll` its date before a roll) in the batch's format.
    void writeAnswer(AnswerWriter& writer, TDate start, std::string_view amount, int unit,
                     TDate date, TDate beforeRoll);
    void noteCalc2(std::ostream& notes) const;
    // `line` is echoed in a JSON answer; a line too long to keep has none.
    void fail(AnswerWriter& writer, std::string_view message, std::optional<std::string_view> line);

    const CountCriteria m_criteria; // a copy: callers pass temporaries
    const HolidaySet& m_holidays;
    const DayEngineCounters m_counters; // of m_criteria, built once for every line
    CautionNotes m_wanted;
    CalcOptions m_options;
    std::unique_ptr<JsonLines> m_json; // JSON Lines only
    long m_lineNumber = 0;             // of the line being answered, from 1
    bool m_calc1Noted = false;
    bool m_failed = false;
};

} // namespace quorvel::cli
