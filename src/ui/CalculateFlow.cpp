#include "ui/CalculateFlow.h"

namespace quorvel {

void CalculateFlow::run(const CalcRequest& request, TDate start, const CountCriteria& criteria,
                        const HolidaySet& holidays) {
    const CalcCheck check = validateCalculation(request, criteria);
    if (!check.passed()) {
        m_host.showRefusal(check);
        return;
    }
    if (check.calc1Caution && m_host.cautionWanted(TipCalc1))
        m_host.showCaution(TipCalc1);

    m_host.setCalculating(true);
    const CalcResult result =
        runCalcEngine(start, check.amount, request.plusMinus, request.unit, criteria, holidays);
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
