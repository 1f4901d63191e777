#pragma once

#include "date/CountCriteria.h"
#include "date/HolidaySet.h"

class QComboBox;
class QLabel;
class QString;

namespace quorvel {

class CalendarSide;
struct ReportInput;

// A result field's text, also its accessible description so that screen readers hear it.
void setResultText(QLabel* label, const QString& text);

// The two result fields under the calendars: the countable days between the selected dates and
// their plain difference in the unit chosen in the Actual list. Both stay empty until the first
// holiday load has finished, since a count without the holidays would be wrong.
class CountsPresenter {
public:
    struct Fields {
        QLabel* countable = nullptr;
        QLabel* actual = nullptr;
        QComboBox* actualUnit = nullptr;
    };

    explicit CountsPresenter(Fields fields) : m_fields(fields) {}

    void setReady() { m_ready = true; }
    // The fields of a template laid out anew.
    void setFields(Fields fields) { m_fields = fields; }
    // The Actual list with its stored index selected.
    void fillActualList(int storedIndex);
    int actualIndex() const;
    // False, leaving the fields as they are, while not ready or a side has no selected day.
    bool show(const CalendarSide& left, const CalendarSide& right, const CountCriteria& criteria,
              const HolidaySet& holidays);
    void clear();
    // The fields as the printed report shows them.
    void report(ReportInput& input) const;

private:
    Fields m_fields;
    bool m_ready = false;
};

} // namespace quorvel
