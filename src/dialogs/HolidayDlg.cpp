#include "dialogs/HolidayDlg.h"

#include "platform/qt/DialogTemplate.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/ScreenMetrics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace quorvel {
namespace {

enum : int {
    IdPrompt = 209,
    IdYearsLabel = 212,
    IdThruLabel = 214,
    IdRulesGroup = 216,
    IdSameDate = 217,
    IdSatSunShift = 218,
    IdFriWeekendShift = 221,
    IdSameWeekDay = 224,
    IdLastWeek = 225,
    IdGoodFriday = 263,
    IdEaster = 264,
    IdVictoriaDay = 265,
    IdOk = 1,
    IdCancel = 2,
    IdHelp = 9,
};

using K = ControlKind;
// clang-format off
constexpr ControlSpec Controls[] = {
    {IdPrompt, K::Static, "Enter Description for: ", 8, 7, 216, 9},
    {IdcHolidayDescription, K::Edit, "", 8, 18, 216, 12},
    {IdcRecurring, K::CheckBox, "&Recurring", 8, 37, 52, 10},
    {IdYearsLabel, K::Static, "Mark years from", 64, 38, 58, 9},
    {IdcFromYear, K::Edit, "", 124, 36, 26, 12},
    {IdThruLabel, K::Static, "thru", 156, 38, 16, 9},
    {IdcThruYear, K::Edit, "", 174, 36, 26, 12},
    {IdRulesGroup, K::GroupBox, "Recurring Rules", 8, 54, 216, 114},
    {IdSameDate, K::RadioButton, "&Same date every year", 16, 69, 150, 10, true},
    {IdSatSunShift, K::CheckBox, "If holiday falls on Saturday, mark &Friday If holiday falls on Sunday, mark Monday", 28, 81, 192, 18},
    {IdFriWeekendShift, K::CheckBox, "If holiday falls on Friday, mark &Thursday If holiday falls on Sat or Sun, mark Fri", 28, 100, 192, 18},
    {IdSameWeekDay, K::RadioButton, "Same &week and day of month every year", 16, 120, 170, 10},
    {IdLastWeek, K::CheckBox, "Always mark &LAST week of month", 28, 132, 150, 10},
    {IdGoodFriday, K::RadioButton, "&Good Friday", 16, 150, 58, 10},
    {IdEaster, K::RadioButton, "&Easter", 80, 150, 50, 10},
    {IdVictoriaDay, K::RadioButton, "&Victoria Day", 140, 150, 64, 10},
    {IdOk, K::DefaultPushButton, "OK", 48, 176, 40, 14},
    {IdCancel, K::PushButton, "Cancel", 96, 176, 40, 14},
    {IdHelp, K::PushButton, "Help", 144, 176, 40, 14},
};
// clang-format on
constexpr DialogTemplate Layout{232, 198, Controls};

// The check boxes and radio buttons and the entry flag each one transfers.
struct FlagControl {
    int id;
    bool HolidayEntry::*flag;
};
constexpr FlagControl FlagControls[] = {
    {IdcRecurring, &HolidayEntry::recurring},
    {IdSameDate, &HolidayEntry::sameDate},
    {IdSatSunShift, &HolidayEntry::satSunShift},
    {IdFriWeekendShift, &HolidayEntry::friWeekendShift},
    {IdSameWeekDay, &HolidayEntry::sameWeekDay},
    {IdLastWeek, &HolidayEntry::lastWeek},
    {IdGoodFriday, &HolidayEntry::goodFriday},
    {IdEaster, &HolidayEntry::easter},
    {IdVictoriaDay, &HolidayEntry::victoriaDay},
};

constexpr int YearsAndRules[] = {IdYearsLabel, IdcFromYear,  IdThruLabel,   IdcThruYear,
                                 IdRulesGroup, IdSameDate,   IdSameWeekDay, IdGoodFriday,
                                 IdEaster,     IdVictoriaDay};
constexpr int RuleButtons[] = {IdSameDate, IdSameWeekDay, IdGoodFriday, IdEaster, IdVictoriaDay};

constexpr int DescriptionChars = 40;
constexpr int YearChars = 4;

// The table keeps 40 bytes of UTF-8; refusing more here keeps what is stored what was typed.
class Utf8LengthValidator : public QValidator {
public:
    Utf8LengthValidator(qsizetype bytes, QObject* parent) : QValidator(parent), m_bytes(bytes) {}
    State validate(QString& input, int&) const override {
        return input.toUtf8().size() <= m_bytes ? Acceptable : Invalid;
    }

private:
    qsizetype m_bytes;
};

// The two shift texts are one sentence per line, as their check boxes show them.
void wrapAtSecondSentence(QAbstractButton& box) {
    QString text = box.text();
    const qsizetype second = text.indexOf(QStringLiteral(" If "));
    if (second > 0)
        text[second] = u'\n';
    box.setText(text);
}

} // namespace

std::optional<HolidayEntry> HolidayDlg::run(QWidget* parent, TDate date, HelpRequest help) {
    HolidayDlg dialog(parent, date);
    dialog.setHelpRequest(std::move(help));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.entry();
}

HolidayDlg::HolidayDlg(QWidget* parent, TDate date)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_date(date) {
    setWindowTitle(QStringLiteral("Mark Holiday"));
    setFont(DialogUnits::templateFont());
    const DialogUnits units(font());
    setFixedSize(units.toPixelsX(Layout.width), units.toPixelsY(Layout.height));
    m_controls = std::make_unique<TemplateControls>(*this, Layout, units);

    HolidayEntry entry;
    m_setup = prepareHolidayEntry(entry, date);
    const QString prompt = QStringLiteral("Enter Description for: %1 %2, %3")
                               .arg(QString::fromUtf8(monthName(date.month())))
                               .arg(date.day())
                               .arg(date.year());
    auto* promptLabel = m_controls->get<QLabel>(IdPrompt);
    promptLabel->setText(prompt);
    promptLabel->setAccessibleName(prompt);

    edit(IdcHolidayDescription)->setMaxLength(DescriptionChars);
    edit(IdcHolidayDescription)
        ->setValidator(new Utf8LengthValidator(DescriptionChars, edit(IdcHolidayDescription)));
    edit(IdcHolidayDescription)->setAccessibleName(QStringLiteral("Description"));
    edit(IdcFromYear)->setAccessibleName(QStringLiteral("From year"));
    edit(IdcThruYear)->setAccessibleName(QStringLiteral("Thru year"));
    for (int id : {IdcFromYear, IdcThruYear}) {
        edit(id)->setMaxLength(YearChars);
        edit(id)->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]*")), edit(id)));
    }
    wrapAtSecondSentence(*button(IdSatSunShift));
    wrapAtSecondSentence(*button(IdFriWeekendShift));
    transferIn(entry);

    connect(button(IdcRecurring), &QAbstractButton::clicked, this, &HolidayDlg::updateEnabling);
    for (int id : RuleButtons)
        connect(button(id), &QAbstractButton::clicked, this, &HolidayDlg::updateEnabling);
    connect(button(IdSatSunShift), &QAbstractButton::clicked, this,
            [this] { shiftClicked(IdSatSunShift, IdFriWeekendShift); });
    connect(button(IdFriWeekendShift), &QAbstractButton::clicked, this,
            [this] { shiftClicked(IdFriWeekendShift, IdSatSunShift); });
    connect(button(IdOk), &QAbstractButton::clicked, this, &HolidayDlg::ok);
    connect(button(IdCancel), &QAbstractButton::clicked, this, &QDialog::reject);
    connect(button(IdHelp), &QAbstractButton::clicked, this, [this] {
        if (m_help)
            m_help(HelpTopic);
    });

    updateEnabling(); // nothing recurs yet: every control after "Recurring" starts disabled
    edit(IdcHolidayDescription)->setFocus();
    centreOnScreen(*this);
}

HolidayDlg::~HolidayDlg() = default;

QWidget* HolidayDlg::control(int id) const {
    return (*m_controls)[id];
}

QAbstractButton* HolidayDlg::button(int id) const {
    return m_controls->get<QAbstractButton>(id);
}

QLineEdit* HolidayDlg::edit(int id) const {
    return m_controls->get<QLineEdit>(id);
}

void HolidayDlg::transferIn(const HolidayEntry& entry) {
    edit(IdcHolidayDescription)->setText(QString::fromStdString(entry.description));
    edit(IdcFromYear)->setText(QString::fromStdString(entry.fromYear));
    edit(IdcThruYear)->setText(QString::fromStdString(entry.thruYear));
    for (const FlagControl& flag : FlagControls)
        button(flag.id)->setChecked(entry.*flag.flag);
}

HolidayEntry HolidayDlg::entry() const {
    HolidayEntry entry;
    entry.description = edit(IdcHolidayDescription)->text().toStdString();
    entry.fromYear = edit(IdcFromYear)->text().toStdString();
    entry.thruYear = edit(IdcThruYear)->text().toStdString();
    for (const FlagControl& flag : FlagControls)
        entry.*flag.flag = button(flag.id)->isChecked();
    return entry;
}

void HolidayDlg::updateEnabling() {
    const EntryEnabling enabling = entryEnabling(entry(), m_setup.lastWeekAllowed);
    for (int id : YearsAndRules)
        control(id)->setEnabled(enabling.yearsAndRules);
    control(IdSatSunShift)->setEnabled(enabling.shifts);
    control(IdFriWeekendShift)->setEnabled(enabling.shifts);
    control(IdLastWeek)->setEnabled(enabling.lastWeek);
}

void HolidayDlg::shiftClicked(int clicked, int other) {
    if (button(clicked)->isChecked())
        button(other)->setChecked(false);
}

void HolidayDlg::ok() {
    const EntryCheck check = checkHolidayEntry(entry(), m_date);
    if (check.accepted()) {
        accept();
        return;
    }
    showEntryError(check);
    QLineEdit* field = edit(check.focusControl);
    field->setFocus();
    if (check.selection == TextSelection::SelectAll)
        field->selectAll();
}

} // namespace quorvel
