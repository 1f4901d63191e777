#pragma once

#include "date/CountCriteria.h"
#include "date/HolidaySet.h"

class QLabel;
class QString;

namespace quorvel {

class CalendarSide;

// A result field's text, also its accessible description so that screen readers hear it.
void setResultText(QLabel* label, const QString& text);

// The two result fields under the calendars: the countable days between the selected dates and
// their plain difference in the chosen Actual unit. Both stay empty until the first holiday load
// has finished, since a count without the holidays would be wrong.
class CountsPresenter {
public:
    CountsPresenter(QLabel* countable, QLabel* actual) : m_countable(countable), m_actual(actual) {}

    void setReady() { m_ready = true; }
    // The fields of a template laid out anew.
    void setLabels(QLabel* countable, QLabel* actual) {
        m_countable = countable;
        m_actual = actual;
    }
    // False, leaving the fields as they are, while not ready or a side has no selected day.
    bool show(const CalendarSide& left, const CalendarSide& right, int actualIndex,
              const CountCriteria& criteria, const HolidaySet& holidays);
    void clear();

private:
    QLabel* m_countable;
    QLabel* m_actual;
    bool m_ready = false;
};

} // namespace quorvel
