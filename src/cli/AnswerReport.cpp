#include "cli/AnswerReport.h"

#include "date/UnitNames.h"

#include <cstddef>

namespace quorvel::cli {
namespace {

// The combo box's text at `index`; a combo box without a selection shows none.
std::string itemText(const std::array<const char*, 4>& items, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size()
               ? items[static_cast<std::size_t>(index)]
               : "";
}

} // namespace

ReportInput calculationReport(TDate start, PlusMinus direction, int unit,
                              std::string_view amountText, TDate result,
                              const CountCriteria& criteria) {
    ReportInput input;
    input.left = start;
    input.right = result;
    input.criteria = criteria;
    LastAction& action = input.lastAction;
    action.kind = LastAction::Kind::Calculation;
    action.startLeft = 1;
    action.plus = direction == PlusMinus::Plus ? 1 : 0;
    action.minus = direction == PlusMinus::Minus ? 1 : 0;
    action.unitIndex = unit;
    action.unitText = itemText(CalcUnitNames, unit).substr(0, 6);
    action.amountText = std::string(amountText.substr(0, 6));
    return input;
}

ReportInput selectedDatesReport(TDate left, TDate right, std::int64_t countable,
                                std::string actualText, int actualIndex,
                                const CountCriteria& criteria) {
    ReportInput input;
    input.left = left;
    input.right = right;
    input.countableDays = std::to_string(countable);
    input.actualUnit = itemText(ActualUnitNames, actualIndex);
    input.actualText = std::move(actualText);
    input.criteria = criteria;
    input.lastAction.kind = LastAction::Kind::SelectedDates;
    return input;
}

} // namespace quorvel::cli
