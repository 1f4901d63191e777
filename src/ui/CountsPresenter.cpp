#include "ui/CountsPresenter.h"

#include "date/ActualText.h"
#include "date/CountableDays.h"
#include "ui/CalendarSide.h"

#include <QLabel>

namespace quorvel {

void setResultText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleDescription(text);
}

bool CountsPresenter::show(const CalendarSide& left, const CalendarSide& right, int actualIndex,
                           const CountCriteria& criteria, const HolidaySet& holidays) {
    if (!m_ready || !left.hasSelectedDay() || !right.hasSelectedDay())
        return false;
    const ActualText actual(left.selectedDate(), right.selectedDate(), actualIndex);
    setResultText(m_actual, QString::fromLatin1(actual.view().data(),
                                                static_cast<qsizetype>(actual.view().size())));
    const std::int64_t countable =
        countableDays(left.selectedDate(), right.selectedDate(), criteria, holidays);
    setResultText(m_countable, QString::number(countable));
    return true;
}

void CountsPresenter::clear() {
    setResultText(m_countable, QString());
    setResultText(m_actual, QString());
}

} // namespace quorvel
