#include "ui/CalculateFlow.h"

#include "res/MessageIds.h"

namespace quorvel {
namespace {

// The result of an engine run, rolled to a working day when a convention is asked for.
CalcResult rolled(const CalcResult& result, RollConvention convention,
                  const CountCriteria& criteria, const HolidaySet& holidays) {
    if (!result.ok())
        return result;
    const RollResult roll = rollToWorkingDay(result.date, convention, criteria, holidays);
    CalcResult answer = result;
    answer.outcome = roll.outcome;
    answer.messageId = roll.messageId;
    answer.date = roll.ok() ? roll.date : TDate();
    return answer;
}

} // namespace

void CalculateFlow::run(const CalcRequest& request, TDate start, const CountCriteria& counting,
                        const HolidaySet& holidays, std::optional<RollConvention> roll) {
    // The roll takes the place of the skip rule: both would move the same result.
    CountCriteria criteria = counting;
    if (roll) {
        criteria.setSkipCode(0);
        criteria.refresh();
    }
    CalcCheck check = validateCalculation(request, criteria);
    if (check.passed() && roll && criteria.includedDays == 0) {
        // No day is a working day, so there is nowhere to roll to.
        check = CalcCheck{};
        check.messageId = IdsNoDayIncluded;
        check.icon = CalcIcon::Stop;
    }
    if (!check.passed()) {
        m_host.showRefusal(check);
        return;
    }
    // A roll onto the criteria's working days makes them count, whatever the unit.
    if (check.calc1Caution && !roll && m_host.cautionWanted(TipCalc1))
        m_host.showCaution(TipCalc1);

    m_host.setCalculating(true);
    CalcResult result =
        runCalcEngine(start, check.amount, request.plusMinus, check.unit, criteria, holidays);
    if (roll)
        result = rolled(result, *roll, criteria, holidays);
    // Asked now, shown last: the caution waits until the inputs are back.
    const bool calc2 = result.calc2Pending && m_host.cautionWanted(TipCalc2);
    const Side startSide = request.startWith == StartWith::Right ? Side::Right : Side::Left;
    if (result.ok())
        m_host.showResult(otherSide(startSide), result.date);
    else
        m_host.showFailure(result);
    m_host.updateCounts();
    m_host.setCalculating(false);
    m_host.focusAmount();
    if (calc2)
        m_host.showCaution(TipCalc2);
}

} // namespace quorvel
