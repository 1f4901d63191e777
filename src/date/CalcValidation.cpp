#include "date/CalcValidation.h"

#include "date/DecimalDigits.h"
#include "res/MessageIds.h"

namespace quorvel {
namespace {

CalcCheck refusal(int messageId, CalcIcon icon, CalcFocus focus) {
    CalcCheck check;
    check.messageId = messageId;
    check.icon = icon;
    check.focus = focus;
    return check;
}

} // namespace

std::int32_t amountValue(std::string_view amountText) {
    return leadingNumber(amountText, 6);
}

bool needsCalc1Caution(CalcUnit unit, const CountCriteria& criteria) {
    return unit != CalcUnit::Days && !criteria.isActual();
}

CalcCheck validateCalculation(const CalcRequest& request, const CountCriteria& criteria) {
    if (request.startWith == StartWith::None)
        return refusal(IdsSelectStartWith, CalcIcon::Question, CalcFocus::StartWithLeft);
    if (request.plusMinus == PlusMinus::None)
        return refusal(IdsSelectPlusMinus, CalcIcon::Question, CalcFocus::Plus);
    // A list showing no unit (a stored index it does not hold) refuses without a message,
    // whether or not an amount is typed.
    const std::optional<CalcUnit> unit = calcUnitAt(request.unit);
    if (!unit)
        return refusal(0, CalcIcon::None, CalcFocus::Amount);
    // The messages come in pairs per unit, in the list's order.
    const int unitOffset = 2 * listIndex(*unit);
    if (request.amountText.empty()) {
        // Days, weeks, months, years, each "to add" then "to subtract".
        const int id =
            IdsEnterDaysToAdd + unitOffset + (request.plusMinus == PlusMinus::Minus ? 1 : 0);
        return refusal(id, CalcIcon::Stop, CalcFocus::Amount);
    }
    if (!request.startHasSelectedDay)
        return refusal(IdsSelectStartDay, CalcIcon::Question, CalcFocus::None);
    if (*unit == CalcUnit::Days && criteria.includedDays == 0)
        return refusal(IdsNoDayIncluded, CalcIcon::Stop, CalcFocus::None);

    const std::int32_t amount = amountValue(request.amountText);
    // Per unit, "must be greater than zero" then "exceeds max value".
    if (amount == 0)
        return refusal(IdsDaysNotPositive + unitOffset, CalcIcon::Stop, CalcFocus::AmountSelectAll);
    if (amount > amountLimit(*unit))
        return refusal(IdsDaysTooMany + unitOffset, CalcIcon::Stop, CalcFocus::AmountSelectAll);

    CalcCheck check;
    check.outcome = CalcCheck::Outcome::Passed;
    check.unit = *unit;
    check.amount = amount;
    check.calc1Caution = needsCalc1Caution(*unit, criteria);
    return check;
}

} // namespace quorvel
