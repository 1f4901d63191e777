#include "date/CalcValidation.h"

#include "date/DecimalDigits.h"

namespace quorvel {
namespace {

constexpr bool isKnownUnit(int unit) {
    return unit >= CalcUnitDays && unit <= CalcUnitYears;
}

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

bool needsCalc1Caution(int unit, const CountCriteria& criteria) {
    return (unit == CalcUnitWeeks || unit == CalcUnitMonths || unit == CalcUnitYears) &&
           !criteria.isActual();
}

CalcCheck validateCalculation(const CalcRequest& request, const CountCriteria& criteria) {
    if (request.startWith == StartWith::None)
        return refusal(411, CalcIcon::Question, CalcFocus::StartWithLeft);
    if (request.plusMinus == PlusMinus::None)
        return refusal(412, CalcIcon::Question, CalcFocus::Plus);
    if (request.amountText.empty()) {
        // 413..420: days/weeks/months/years, each "to add" then "to subtract".
        if (!isKnownUnit(request.unit))
            return refusal(0, CalcIcon::None, CalcFocus::Amount);
        const int id = 413 + 2 * request.unit + (request.plusMinus == PlusMinus::Minus ? 1 : 0);
        return refusal(id, CalcIcon::Stop, CalcFocus::Amount);
    }
    if (!request.startHasSelectedDay)
        return refusal(421, CalcIcon::Question, CalcFocus::None);
    if (request.unit == CalcUnitDays && criteria.includedDays == 0)
        return refusal(422, CalcIcon::Stop, CalcFocus::None);

    const std::int32_t amount = amountValue(request.amountText);
    if (isKnownUnit(request.unit)) {
        // 429..436: per unit, "must be greater than zero" then "exceeds max value".
        if (amount == 0)
            return refusal(429 + 2 * request.unit, CalcIcon::Stop, CalcFocus::AmountSelectAll);
        if (amount > amountLimit(request.unit))
            return refusal(430 + 2 * request.unit, CalcIcon::Stop, CalcFocus::AmountSelectAll);
    }

    CalcCheck check;
    check.outcome = CalcCheck::Outcome::Passed;
    check.amount = amount;
    check.calc1Caution = needsCalc1Caution(request.unit, criteria);
    return check;
}

} // namespace quorvel
