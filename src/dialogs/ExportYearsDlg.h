#pragma once

#include "dialogs/YearSpanFields.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/rules/YearRange.h"

#include <QDialog>
#include <optional>

namespace quorvel {

// The years an export offers first: those of the marked dates (the stored definitions as the
// calendars show them), else this year and the ten after it.
YearRange markedYears(const HolidayCalendar& calendar);

// "Export Holidays": the years to write, asked before the file is chosen.
class ExportYearsDlg : public QDialog {
    Q_OBJECT
public:
    // Nothing on Cancel.
    static std::optional<YearRange> run(QWidget* parent, YearRange initial);

    ExportYearsDlg(QWidget* parent, YearRange initial);

    YearRange years() const { return m_years.years(); }
    const YearSpanFields& fields() const { return m_years; }

private:
    YearSpanFields m_years;
};

} // namespace quorvel
