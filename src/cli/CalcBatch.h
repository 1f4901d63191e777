#pragma once

#include "cli/BatchLines.h"
#include "date/CalcValidation.h"
#include "date/CountCriteria.h"
#include "date/HolidaySet.h"
#include "date/TDate.h"

#include <string>
#include <string_view>

namespace quorvel::cli {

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

// The cautions the user still wants; one switched off in the settings is never noted.
struct CautionNotes {
    bool calc1 = true;
    bool calc2 = true;
};

// Each line is "START +N UNIT" or "START -N UNIT" (blanks or commas between); appends the
// result date, "error: <message>" or a bare line break (blank line) per line to `output`, and
// the cautions as "note: ..." lines to `notes`: calc1 once, calc2 for each line it concerns.
BatchStatus calcBatch(std::string_view input, const CountCriteria& criteria,
                      const HolidaySet& holidays, std::string& output, std::string& notes,
                      CautionNotes wanted = {});

} // namespace quorvel::cli
