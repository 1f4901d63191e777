#pragma once

#include "date/CalcValidation.h"
#include "date/CountCriteria.h"
#include "date/HolidaySet.h"
#include "date/TDate.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace quorvel::cli {

// Texts of the command line's own refusals, where the window has no message of its own.
inline constexpr const char* AmountDigitsText = "The amount must be at most six decimal digits";
inline constexpr const char* UnknownUnitText = "Unknown unit - use days, weeks, months or years";
inline constexpr const char* CountLineText =
    "Expected FROM TO: two dates YYYY-MM-DD separated by blanks or a comma";
inline constexpr const char* CalcLineText = "Expected START +N UNIT or START -N UNIT";

// "days", "weeks", "months", "years": the unit (and Actual) index 0..3; -1 for anything else.
int unitFromWord(std::string_view word);

// A message on one line: each run of line breaks becomes a single space.
std::string oneLine(std::string_view message);

struct CalcAnswer {
    TDate date;                // the result; valid when answered
    std::string error;         // the refusal or failure text when not answered
    bool calc1Caution = false; // caution 471 is due before the answer
    bool calc2Caution = false; // caution 472 is due after it (also after a failure)

    bool answered() const { return date.isValid(); }
};

// One calculation as Calculate runs it in the window: the same checks in the same order, then
// the engine. `amountText` is refused unless it is at most six digits (the window's amount
// field accepts nothing else); an empty one gets the window's "Please enter number ..." text.
CalcAnswer answerCalc(TDate start, PlusMinus direction, int unit, std::string_view amountText,
                      const CountCriteria& criteria, const HolidaySet& holidays);

enum class BatchStatus { AllAnswered, SomeFailed };

// Each line of `input` is "FROM TO" (blanks or one comma between); appends one line per input
// line to `output`: "COUNT<TAB>ACTUAL", "error: <message>", or nothing but the line break for a
// blank line. A last line without a line break is answered like the others.
BatchStatus countBatch(std::string_view input, const CountCriteria& criteria,
                       const HolidaySet& holidays, int actualIndex, std::string& output);

// Each line is "START +N UNIT" or "START -N UNIT"; appends the result date or "error: ..." per
// line to `output`, and the cautions as "note: ..." lines to `notes`.
BatchStatus calcBatch(std::string_view input, const CountCriteria& criteria,
                      const HolidaySet& holidays, std::string& output, std::string& notes);

// Everything left on the stream, read in large blocks.
std::string readAll(std::istream& in);

} // namespace quorvel::cli
