/*
 * Computes the countable days and the plain difference between the two selected dates and writes
 * both into labels. The labels are the only place the results are kept: a report reads its text
 * back from them and from the unit list, so it prints what is on screen. The list's current index
 * picks the unit, so it is filled before results are shown.
 */
#include "ui/CountsPresenter.h"

#include "date/ActualText.h"
#include "date/CountableDays.h"
#include "date/UnitNames.h"
#include "print/ReportInput.h"
#include "ui/CalendarSide.h"
#include "ui/StoredIndex.h"

#include <QComboBox>
#include <QLabel>

namespace quorvel {

void setResultText(QLabel* label, const QString& text) {
    label->setText(text);
    label->setAccessibleDescription(text);
}

void CountsPresenter::fillActualList(int storedIndex) {
    // Emptying the list first lets a refill replace the names rather than double them.
    m_fields.actualUnit->clear();
    for (const char* name : ActualUnitNames)
        m_fields.actualUnit->addItem(QString::fromLatin1(name));
    selectStoredIndex(m_fields.actualUnit, storedIndex);
}

int CountsPresenter::actualIndex() const {
    return m_fields.actualUnit->currentIndex();
}

bool CountsPresenter::show(const CalendarSide& left, const CalendarSide& right,
                           const CountCriteria& criteria, const HolidaySet& holidays) {
    // A false return leaves the old texts standing; a caller that wants them gone calls clear().
    if (!m_ready || !left.hasSelectedDay() || !right.hasSelectedDay())
        return false;
    const ActualText actual(left.selectedDate(), right.selectedDate(), actualIndex());
    setResultText(
        m_fields.actual,
        QString::fromLatin1(actual.view().data(), static_cast<qsizetype>(actual.view().size())));
    const std::int64_t countable =
        countableDays(left.selectedDate(), right.selectedDate(), criteria, holidays);
    setResultText(m_fields.countable, QString::number(countable));
    return true;
}

void CountsPresenter::clear() {
    setResultText(m_fields.countable, QString());
    setResultText(m_fields.actual, QString());
}

void CountsPresenter::report(ReportInput& input) const {
    input.countableDays = m_fields.countable->text().toStdString();
    input.actualUnit = m_fields.actualUnit->currentText().toStdString();
    input.actualText = m_fields.actual->text().toStdString();
}

} // namespace quorvel
