#include "dialogs/HolidaySetDlg.h"

#include "holidays/presets/PresetLibrary.h"
#include "platform/MessageBox.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/ScreenMetrics.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quorvel {

std::optional<HolidaySetDlg::Choice> HolidaySetDlg::run(QWidget* parent,
                                                        const PresetLibrary& library) {
    std::vector<HolidayPreset> sets;
    for (const std::string& name : library.names())
        if (auto parsed = library.load(name); parsed.preset)
            sets.push_back(std::move(*parsed.preset));
    if (sets.empty()) {
        showMessage("No holiday sets are installed with the program", "Add Holiday Set",
                    MbIconExclamation);
        return std::nullopt;
    }
    HolidaySetDlg dialog(parent, std::move(sets));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choice();
}

HolidaySetDlg::HolidaySetDlg(QWidget* parent, std::vector<HolidayPreset> sets)
    : QDialog(parent), m_sets(std::move(sets)), m_years(this, defaultYears()) {
    setWindowTitle(QStringLiteral("Add Holiday Set"));
    setFont(DialogUnits::templateFont());
    auto* column = new QVBoxLayout(this);
    auto* label = new QLabel(QStringLiteral("&Holiday set:"), this);
    m_list = new QListWidget(this);
    m_list->setAccessibleName(QStringLiteral("Holiday set"));
    label->setBuddy(m_list);
    for (const HolidayPreset& set : m_sets)
        m_list->addItem(QString::fromStdString(set.title));
    m_holidays = new QPlainTextEdit(this);
    m_holidays->setReadOnly(true);
    m_holidays->setAccessibleName(QStringLiteral("Holidays of the set"));
    m_holidays->setMinimumSize(360, 160);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(label);
    column->addWidget(m_list);
    column->addWidget(m_holidays);
    column->addLayout(m_years.form());
    column->addWidget(buttons);

    connect(m_list, &QListWidget::currentRowChanged, this, &HolidaySetDlg::showHolidays);
    m_list->setCurrentRow(0);
    adjustSize();
    centreOnScreen(*this);
}

void HolidaySetDlg::showHolidays(int row) {
    if (row < 0 || row >= static_cast<int>(m_sets.size()))
        return;
    QString text;
    for (const HolidayPreset::Holiday& holiday : m_sets[static_cast<std::size_t>(row)].holidays())
        text += QStringLiteral("%1 (%2–%3)\n")
                    .arg(QString::fromStdString(holiday.description))
                    .arg(holiday.years.first)
                    .arg(holiday.years.last);
    m_holidays->setPlainText(text);
}

HolidaySetDlg::Choice HolidaySetDlg::choice() const {
    const int row = std::max(0, m_list->currentRow());
    return {m_sets[static_cast<std::size_t>(row)].name, m_years.years()};
}

} // namespace quorvel
