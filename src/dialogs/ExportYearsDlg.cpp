#include "dialogs/ExportYearsDlg.h"

#include "platform/qt/DialogUnits.h"
#include "platform/qt/ScreenMetrics.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace quorvel {

YearRange markedYears(const HolidayCalendar& calendar) {
    if (!calendar.firstHoliday().isValid())
        return defaultYears();
    return {calendar.firstHoliday().year(), calendar.lastHoliday().year()};
}

std::optional<YearRange> ExportYearsDlg::run(QWidget* parent, YearRange initial) {
    ExportYearsDlg dialog(parent, initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.years();
}

ExportYearsDlg::ExportYearsDlg(QWidget* parent, YearRange initial)
    : QDialog(parent), m_years(this, initial) {
    setWindowTitle(QStringLiteral("Export Holidays"));
    setFont(DialogUnits::templateFont());
    auto* column = new QVBoxLayout(this);
    column->addWidget(
        new QLabel(QStringLiteral("Write the holidays marked in these years:"), this));
    column->addLayout(m_years.form());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    adjustSize();
    centreOnScreen(*this);
}

} // namespace quorvel
