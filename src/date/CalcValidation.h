#pragma once

#include "date/CalcUnit.h"
#include "date/CountCriteria.h"
#include "date/PlusMinus.h"

#include <cstdint>
#include <string_view>

namespace quorvel {

// Indexes of the unit combo box; -1 when nothing is selected (also after a damaged setting).
// The checks refuse any other value, so the engine only ever sees a CalcUnit.
enum CalcUnitIndex : int {
    CalcUnitNone = -1,
    CalcUnitDays = 0,
    CalcUnitWeeks = 1,
    CalcUnitMonths = 2,
    CalcUnitYears = 3,
};

enum class StartWith { None, Left, Right }; // '<--' takes the left view's date, '-->' the right

// Where the keyboard focus goes after a refused calculation.
enum class CalcFocus { None, StartWithLeft, Plus, Amount, AmountSelectAll };

// The icon of a refusal; the values are the message-box flags.
enum class CalcIcon : unsigned { None = 0, Stop = 16, Question = 32 };

// The inputs of one Calculate as the main dialog's controls hold them.
struct CalcRequest {
    StartWith startWith = StartWith::None;
    PlusMinus plusMinus = PlusMinus::None;
    int unit = CalcUnitNone;     // the unit list's index, as the list holds it
    std::string_view amountText; // only its first six characters are read
    bool startHasSelectedDay = false;
};

struct CalcCheck {
    enum class Outcome { Passed, Refused };

    Outcome outcome = Outcome::Refused;
    int messageId = 0; // string-table id of the refusal; 0 when none is shown
    CalcIcon icon = CalcIcon::None;
    CalcFocus focus = CalcFocus::None;
    // When passed: the unit, and N in [1, amountLimit] of it.
    CalcUnit unit = CalcUnit::Days;
    std::int32_t amount = 0;
    // Passed: the caution IdsCalc1Caution (calc1) is due before the run, unless the user switched
    // it off.
    bool calc1Caution = false;

    bool passed() const { return outcome == Outcome::Passed; }
};

// Largest accepted amount of a unit: the extent of 14 Sep 1752 .. 31 Dec 3999.
constexpr std::int32_t amountLimit(CalcUnit unit) {
    switch (unit) {
    case CalcUnit::Days:
        return 820808;
    case CalcUnit::Weeks:
        return 117258;
    case CalcUnit::Months:
        return 26967;
    case CalcUnit::Years:
        return 2247;
    }
    return 0;
}

// The decimal value of the leading digits among the first six characters; 0 when there are
// none. Signs and blanks end the number, so the value is always in [0, 999999].
std::int32_t amountValue(std::string_view amountText);

// Weeks, months and years move by calendar periods, which only the Actual criteria describe.
bool needsCalc1Caution(CalcUnit unit, const CountCriteria& criteria);

// The checks Calculate makes before it runs, in their fixed order; the first that fails
// decides the message and the focus.
CalcCheck validateCalculation(const CalcRequest& request, const CountCriteria& criteria);

} // namespace quorvel
