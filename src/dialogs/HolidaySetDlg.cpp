#include "dialogs/HolidaySetDlg.h"

#include "holidays/presets/PresetLibrary.h"
#include "platform/MessageBox.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/ScreenMetrics.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace quorvel {
namespace {

QString subdivisionText(const HolidayPreset& set) {
    return set.subdivision.empty() ? QString::fromLatin1(HolidaySetDlg::WholeCountry)
                                   : QString::fromStdString(set.subdivision);
}

} // namespace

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

    std::map<std::string, std::vector<std::size_t>> byCountry; // sorted by country
    for (std::size_t i = 0; i < m_sets.size(); ++i)
        byCountry[m_sets[i].country].push_back(i);
    for (auto& [country, indexes] : byCountry) {
        std::stable_sort(indexes.begin(), indexes.end(), [this](std::size_t a, std::size_t b) {
            const HolidayPreset& x = m_sets[a];
            const HolidayPreset& y = m_sets[b];
            if (x.subdivision.empty() != y.subdivision.empty())
                return x.subdivision.empty();
            return x.subdivision < y.subdivision;
        });
        m_byCountry.push_back(indexes);
    }

    auto* column = new QVBoxLayout(this);
    auto* lists = new QGridLayout;
    auto* countryLabel = new QLabel(QStringLiteral("&Country:"), this);
    m_countries = new QListWidget(this);
    m_countries->setAccessibleName(QStringLiteral("Country"));
    countryLabel->setBuddy(m_countries);
    for (const auto& [country, indexes] : byCountry)
        m_countries->addItem(QString::fromStdString(country));
    auto* subdivisionLabel = new QLabel(QStringLiteral("&Subdivision:"), this);
    m_subdivisions = new QListWidget(this);
    m_subdivisions->setAccessibleName(QStringLiteral("Subdivision"));
    subdivisionLabel->setBuddy(m_subdivisions);
    lists->addWidget(countryLabel, 0, 0);
    lists->addWidget(m_countries, 1, 0);
    lists->addWidget(subdivisionLabel, 0, 1);
    lists->addWidget(m_subdivisions, 1, 1);

    m_holidays = new QPlainTextEdit(this);
    m_holidays->setReadOnly(true);
    m_holidays->setAccessibleName(QStringLiteral("Holidays of the set"));
    m_holidays->setMinimumSize(400, 160);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addLayout(lists);
    column->addWidget(m_holidays);
    column->addLayout(m_years.form());
    column->addWidget(buttons);

    connect(m_countries, &QListWidget::currentRowChanged, this, &HolidaySetDlg::showSubdivisions);
    connect(m_subdivisions, &QListWidget::currentRowChanged, this, &HolidaySetDlg::showHolidays);
    m_countries->setCurrentRow(0);
    adjustSize();
    centreOnScreen(*this);
}

void HolidaySetDlg::showSubdivisions(int row) {
    m_subdivisions->clear();
    if (row < 0 || row >= static_cast<int>(m_byCountry.size()))
        return;
    for (const std::size_t index : m_byCountry[static_cast<std::size_t>(row)])
        m_subdivisions->addItem(subdivisionText(m_sets[index]));
    m_subdivisions->setCurrentRow(0);
}

const HolidayPreset* HolidaySetDlg::current() const {
    const int country = m_countries->currentRow();
    const int subdivision = m_subdivisions->currentRow();
    if (country < 0 || country >= static_cast<int>(m_byCountry.size()))
        return nullptr;
    const std::vector<std::size_t>& sets = m_byCountry[static_cast<std::size_t>(country)];
    if (subdivision < 0 || subdivision >= static_cast<int>(sets.size()))
        return nullptr;
    return &m_sets[sets[static_cast<std::size_t>(subdivision)]];
}

void HolidaySetDlg::showHolidays(int) {
    const HolidayPreset* set = current();
    if (!set)
        return;
    QString text = QString::fromStdString(set->title) + QStringLiteral("\n");
    for (const HolidayPreset::Holiday& holiday : set->holidays())
        text += QStringLiteral("%1 (%2–%3)\n")
                    .arg(QString::fromStdString(holiday.description))
                    .arg(holiday.years.first)
                    .arg(holiday.years.last);
    m_holidays->setPlainText(text);
}

HolidaySetDlg::Choice HolidaySetDlg::choice() const {
    const HolidayPreset* set = current();
    return {set ? set->name : m_sets.front().name, m_years.years()};
}

} // namespace quorvel
