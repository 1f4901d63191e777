#include "dialogs/HolidayDlg.h"

#include "dialogs/TemplateDialog.h"
#include "holidays/marking/HolidayMarking.h"
#include "platform/MessageBox.h"
#include "platform/qt/DialogTemplate.h"
#include "platform/qt/ScreenMetrics.h"
#include "res/StringTable.h"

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
    IdAnchorLabel = 272,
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
    {IdRulesGroup, K::GroupBox, "Recurring Rules", 8, 54, 216, 154},
    {IdcSameDate, K::RadioButton, "&Same date every year", 16, 69, 150, 10, true},
    {IdcSatSunShift, K::CheckBox, "If holiday falls on Saturday, mark &Friday If holiday falls on Sunday, mark Monday", 28, 81, 192, 18},
    {IdcFriWeekendShift, K::CheckBox, "If holiday falls on Friday, mark &Thursday If holiday falls on Sat or Sun, mark Fri", 28, 100, 192, 18},
    {IdcSameWeekDay, K::RadioButton, "Same &week and day of month every year", 16, 120, 170, 10},
    {IdcLastWeek, K::CheckBox, "Always mark &LAST week of month", 28, 132, 150, 10},
    {IdcGoodFriday, K::RadioButton, "&Good Friday", 16, 150, 58, 10},
    {IdcEaster, K::RadioButton, "&Easter", 80, 150, 50, 10},
    {IdcVictoriaDay, K::RadioButton, "&Victoria Day", 140, 150, 64, 10},
    {IdcEasterOffset, K::RadioButton, "Da&ys from Easter", 16, 165, 80, 10},
    {IdcEasterDays, K::Edit, "", 100, 164, 26, 12},
    {IdcWeekdayOnOrAfter, K::RadioButton, "Weekday on or &after", 16, 180, 86, 10},
    {IdcWeekdayOnOrBefore, K::RadioButton, "or &before", 104, 180, 48, 10},
    {IdcAnchorDay, K::Edit, "", 156, 179, 30, 12},
    {IdAnchorLabel, K::Static, "(MM-DD)", 190, 181, 30, 9},
    {IdcSubstitute, K::CheckBox, "On Sat or Sun, mark the &next weekday not a holiday", 16, 194, 204, 10},
    {IdOk, K::DefaultPushButton, "OK", 48, 216, 40, 14},
    {IdCancel, K::PushButton, "Cancel", 96, 216, 40, 14},
    {IdHelp, K::PushButton, "Help", 144, 216, 40, 14},
};
constexpr HelpContext Popups[] = {
    {IdOk, 325}, {IdCancel, 277}, {IdHelp, 336}, {IdPrompt, 328},
    {IdcHolidayDescription, 307}, {IdcRecurring, 308}, {IdYearsLabel, -1}, {IdThruLabel, -1},
    {IdcFromYear, 309}, {IdcThruYear, 310}, {IdRulesGroup, 329}, {IdcSameDate, 311},
    {IdcSatSunShift, 312}, {IdcFriWeekendShift, 313}, {IdcSameWeekDay, 320}, {IdcLastWeek, 321},
    {IdcGoodFriday, 322}, {IdcEaster, 323}, {IdcVictoriaDay, 324},
    {IdcEasterOffset, 340}, {IdcEasterDays, 340}, {IdcWeekdayOnOrAfter, 341},
    {IdcWeekdayOnOrBefore, 341}, {IdcAnchorDay, 341}, {IdAnchorLabel, -1}, {IdcSubstitute, 342},
};
// clang-format on
constexpr DialogTemplate Layout{232, 238, Controls};

// The check boxes and the entry flag each one transfers; the rule goes by RuleButtons.
struct FlagControl {
    int id;
    bool HolidayEntry::*flag;
};
constexpr FlagControl FlagControls[] = {
    {IdcRecurring, &HolidayEntry::recurring},
    {IdcSatSunShift, &HolidayEntry::satSunShift},
    {IdcFriWeekendShift, &HolidayEntry::friWeekendShift},
    {IdcLastWeek, &HolidayEntry::lastWeek},
    {IdcSubstitute, &HolidayEntry::substitute},
};

constexpr int YearsAndRules[] = {
    IdYearsLabel,    IdcFromYear,         IdThruLabel,          IdcThruYear,  IdRulesGroup,
    IdcSameDate,     IdcSameWeekDay,      IdcGoodFriday,        IdcEaster,    IdcVictoriaDay,
    IdcEasterOffset, IdcWeekdayOnOrAfter, IdcWeekdayOnOrBefore, IdcSubstitute};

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

std::optional<HolidayEntry> HolidayDlg::run(QWidget* parent, TDate date, const DialogHelp& help) {
    HolidayDlg dialog(parent, date, help);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.entry();
}

HolidayDlg::HolidayDlg(QWidget* parent, TDate date, const DialogHelp& help)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint),
      m_date(date) {
    setWindowTitle(QString::fromLatin1(MarkHolidayCaption));
    m_controls = buildFromTemplate(*this, Layout);
    new HelpBinding(*this, *m_controls, IdHelp, HelpTopic, Popups, help);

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
    edit(IdcEasterDays)->setAccessibleName(QStringLiteral("Days from Easter"));
    edit(IdcEasterDays)->setMaxLength(4);
    edit(IdcEasterDays)
        ->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[-+]?[0-9]{0,3}")), edit(IdcEasterDays)));
    edit(IdcAnchorDay)->setAccessibleName(QStringLiteral("Weekday counted from"));
    edit(IdcAnchorDay)->setMaxLength(5);
    edit(IdcAnchorDay)
        ->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,2}(-[0-9]{0,2})?")), edit(IdcAnchorDay)));
    // The weekday rules take the weekday of the date being marked: say which.
    const QString weekday = QString::fromUtf8(weekdayName(date.weekday()));
    button(IdcWeekdayOnOrAfter)->setText(weekday + QStringLiteral(" on or &after"));
    button(IdcWeekdayOnOrBefore)->setAccessibleName(weekday + QStringLiteral(" on or before"));
    wrapAtSecondSentence(*button(IdcSatSunShift));
    wrapAtSecondSentence(*button(IdcFriWeekendShift));
    transferIn(entry);

    connect(button(IdcRecurring), &QAbstractButton::clicked, this, &HolidayDlg::updateEnabling);
    for (const RuleButton& rule : RuleButtons)
        connect(button(rule.control), &QAbstractButton::clicked, this, &HolidayDlg::updateEnabling);
    connect(button(IdcSatSunShift), &QAbstractButton::clicked, this,
            [this] { shiftClicked(IdcSatSunShift, IdcFriWeekendShift); });
    connect(button(IdcFriWeekendShift), &QAbstractButton::clicked, this,
            [this] { shiftClicked(IdcFriWeekendShift, IdcSatSunShift); });
    // A shift moves the day off the weekend already, so it and the substitute exclude each other.
    connect(button(IdcSatSunShift), &QAbstractButton::clicked, this,
            [this] { shiftClicked(IdcSatSunShift, IdcSubstitute); });
    connect(button(IdcFriWeekendShift), &QAbstractButton::clicked, this,
            [this] { shiftClicked(IdcFriWeekendShift, IdcSubstitute); });
    connect(button(IdcSubstitute), &QAbstractButton::clicked, this, [this] {
        shiftClicked(IdcSubstitute, IdcSatSunShift);
        shiftClicked(IdcSubstitute, IdcFriWeekendShift);
    });
    connect(button(IdOk), &QAbstractButton::clicked, this, &HolidayDlg::ok);
    connect(button(IdCancel), &QAbstractButton::clicked, this, &QDialog::reject);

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
    edit(IdcEasterDays)->setText(QString::fromStdString(entry.easterDays));
    edit(IdcAnchorDay)->setText(QString::fromStdString(entry.anchorDay));
    for (const FlagControl& flag : FlagControls)
        button(flag.id)->setChecked(entry.*flag.flag);
    for (const RuleButton& rule : RuleButtons)
        button(rule.control)->setChecked(entry.rule == rule.rule);
}

HolidayEntry HolidayDlg::entry() const {
    HolidayEntry entry;
    entry.description = edit(IdcHolidayDescription)->text().toStdString();
    entry.fromYear = edit(IdcFromYear)->text().toStdString();
    entry.thruYear = edit(IdcThruYear)->text().toStdString();
    entry.easterDays = edit(IdcEasterDays)->text().toStdString();
    entry.anchorDay = edit(IdcAnchorDay)->text().toStdString();
    entry.weekdayNumber = isoNumber(m_date.weekday());
    for (const FlagControl& flag : FlagControls)
        entry.*flag.flag = button(flag.id)->isChecked();
    for (const RuleButton& rule : RuleButtons)
        if (button(rule.control)->isChecked())
            entry.rule = rule.rule;
    return entry;
}

void HolidayDlg::updateEnabling() {
    const EntryEnabling enabling = entryEnabling(entry(), m_setup.lastWeekAllowed);
    for (int id : YearsAndRules)
        control(id)->setEnabled(enabling.yearsAndRules);
    control(IdcSatSunShift)->setEnabled(enabling.shifts);
    control(IdcFriWeekendShift)->setEnabled(enabling.shifts);
    control(IdcLastWeek)->setEnabled(enabling.lastWeek);
    control(IdcEasterDays)->setEnabled(enabling.easterDays);
    control(IdcAnchorDay)->setEnabled(enabling.anchorDay);
    control(IdAnchorLabel)->setEnabled(enabling.anchorDay);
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
    showMessage(check.message, stringById(IdsErrorCaption), MbIconStop);
    QLineEdit* field = edit(check.focusControl);
    field->setFocus();
    if (check.selection == TextSelection::SelectAll)
        field->selectAll();
}

} // namespace quorvel
