#include "dialogs/CountDlg.h"

#include "dialogs/DialogPicture.h"
#include "dialogs/TemplateDialog.h"
#include "platform/qt/DialogTemplate.h"
#include "platform/qt/ScreenMetrics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quorvel {
namespace {

enum : int { IdOk = 1, IdCancel = 2, IdHelp = 9, IdPicture = 152, IdRollLabel = 230 };

using K = ControlKind;
// clang-format off
constexpr ControlSpec Controls[] = {
    {266, K::GroupBox, "Include In Count", 10, 8, 141, 99},
    {140, K::CheckBox, "&Sun", 19, 20, 30, 12},
    {141, K::CheckBox, "&Mon", 19, 32, 30, 12},
    {142, K::CheckBox, "&Tue", 19, 43, 30, 12},
    {143, K::CheckBox, "&Wed", 19, 55, 30, 12},
    {144, K::CheckBox, "Th&u", 19, 67, 30, 12},
    {145, K::CheckBox, "&Fri", 19, 79, 30, 12},
    {146, K::CheckBox, "S&at", 19, 91, 30, 12},
    // Wider than the 83 and 80 units of old, which cut the labels off in today's fonts.
    {148, K::CheckBox, "&Earliest Selected Date", 62, 67, 87, 12},
    {149, K::CheckBox, "&Latest Selected Date", 62, 79, 87, 12},
    {147, K::CheckBox, "&Holidays", 62, 91, 45, 12},
    // One row deeper than of old for the roll to a working day, the other way of moving a
    // result; the buttons and the dialog's foot move down with it.
    {227, K::GroupBox, "On Calculation", 10, 112, 141, 55},
    {150, K::CheckBox, "S&kip Over Sat, Sun, and Holidays", 19, 122, 127, 12},
    {228, K::CheckBox, "Ski&p Over Sunday and Holidays", 19, 134, 127, 12},
    {IdRollLabel, K::Static, "&Roll:", 19, 150, 22, 8},
    {RollChoiceList, K::ComboList, "", 43, 148, 103, 70},
    {IdOk, K::DefaultPushButton, "OK", 11, 174, 40, 14},
    {IdCancel, K::PushButton, "Cancel", 61, 174, 40, 14},
    {IdHelp, K::PushButton, "Help", 111, 174, 40, 14},
    {IdPicture, K::BlackFrame, "", 60, 22, 40, 25},
};
constexpr HelpContext Popups[] = {
    {IdOk, 276}, {IdCancel, 277}, {IdHelp, 336},
    {140, 280}, {141, 281}, {142, 288}, {143, 289}, {144, 290}, {145, 291}, {146, 292},
    {147, 295}, {148, 293}, {149, 294}, {150, 296}, {227, 338}, {228, 297}, {266, 337},
    {IdRollLabel, 298}, {RollChoiceList, 298},
};
// clang-format on
constexpr DialogTemplate Layout{161, 195, Controls};
constexpr QSize PictureSize(128, 64);

} // namespace

bool CountDlg::run(QWidget* parent, CountCriteria& criteria, std::optional<RollConvention>& roll,
                   const DialogHelp& help) {
    CountDlg dialog(parent, criteria, roll, help);
    return dialog.exec() == QDialog::Accepted;
}

CountDlg::CountDlg(QWidget* parent, CountCriteria& criteria, const DialogHelp& help)
    : CountDlg(parent, criteria, m_ownRoll, help) {}

CountDlg::CountDlg(QWidget* parent, CountCriteria& criteria, std::optional<RollConvention>& roll,
                   const DialogHelp& help)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint),
      m_criteria(criteria), m_roll(roll) {
    setWindowTitle(QStringLiteral("Count"));
    m_controls = buildFromTemplate(*this, Layout);
    new HelpBinding(*this, *m_controls, IdHelp, HelpTopic, Popups, help);

    const CountTicks ticks = ticksFromCriteria(criteria);
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const int id = CountTransferIds[i];
        box(id)->setChecked(ticks[i]);
        if (id == SkipSatSunHolBox || id == SkipSunHolBox)
            connect(box(id), &QCheckBox::clicked, this,
                    [this, id](bool ticked) { skipClicked(id, ticked); });
    }
    QComboBox* list = rollList();
    list->addItem(QStringLiteral("None"));
    for (int i = 1; i < RollChoiceCount; ++i)
        list->addItem(QString::fromUtf8(rollTitle(*rollFromChoice(i))));
    list->setCurrentIndex(rollChoiceIndex(roll));
    list->setAccessibleName(QStringLiteral("Roll To Working Day"));
    m_controls->get<QLabel>(IdRollLabel)->setBuddy(list);
    connect(list, &QComboBox::activated, this, &CountDlg::rollChosen);
    connect(button(IdOk), &QPushButton::clicked, this, &CountDlg::ok);
    connect(button(IdCancel), &QPushButton::clicked, this, &QDialog::reject);

    m_pictureRect = takePicturePlace(*m_controls, IdPicture, PictureSize);
    m_picture = loadDialogPicture("Count", PictureFailure::Report);
    centreOnScreen(*this);
}

CountDlg::~CountDlg() = default;

QCheckBox* CountDlg::box(int id) const {
    return m_controls->get<QCheckBox>(id);
}

QPushButton* CountDlg::button(int id) const {
    return m_controls->get<QPushButton>(id);
}

QComboBox* CountDlg::rollList() const {
    return m_controls->get<QComboBox>(RollChoiceList);
}

void CountDlg::ok() {
    CountTicks ticks{};
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ticks[i] = box(CountTransferIds[i])->isChecked();
    storeTicks(ticks, m_criteria);
    m_roll = rollFromChoice(rollList()->currentIndex());
    accept();
}

void CountDlg::skipClicked(int boxId, bool ticked) {
    if (QCheckBox* other = box(skipBoxToUntick(boxId, ticked)))
        other->setChecked(false);
    if (ticked)
        rollList()->setCurrentIndex(0);
}

void CountDlg::rollChosen(int index) {
    if (index == 0)
        return;
    box(SkipSatSunHolBox)->setChecked(false);
    box(SkipSunHolBox)->setChecked(false);
}

void CountDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    m_picture.draw(painter, m_pictureRect);
}

} // namespace quorvel
