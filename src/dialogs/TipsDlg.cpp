#include "dialogs/TipsDlg.h"

#include "dialogs/DialogPicture.h"
#include "dialogs/SettingsWriteBox.h"
#include "dialogs/TemplateDialog.h"
#include "platform/qt/DialogTemplate.h"
#include "platform/qt/ScreenMetrics.h"
#include "res/StringTable.h"
#include "settings/TipsSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quorvel {
namespace {

enum : int { IdText = 237, IdPicture = 235, IdYes = 1, IdNo = 2, IdDontShow = 236 };

using K = ControlKind;
// clang-format off
constexpr ControlSpec Controls[] = {
    {IdText, K::StaticCentre, "", 46, 11, 148, 23},
    {IdPicture, K::Static, "", 12, 13, 15, 15},
    {IdYes, K::DefaultPushButton, "Yes", 113, 44, 34, 14},
    {IdNo, K::PushButton, "No", 155, 44, 34, 14},
    {IdDontShow, K::CheckBox, "Don't show this again", 16, 45, 88, 12},
};
// clang-format on
constexpr DialogTemplate Layout{206, 66, Controls};

} // namespace

const char* TipsDlg::promptText(int tip) {
    constexpr int ids[] = {IdsCalc1Caution, IdsCalc2Caution, IdsRightViewCaution,
                           IdsAlwaysPrintsLast};
    return stringById(tip >= 0 && tip < 4 ? ids[tip] : IdsUnrecognizableTip);
}

TipsDlg::TipsDlg(QWidget* parent, int tip, Settings* reg, int captionId, Buttons buttons)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_userSettings(reg), m_tip(tip) {
    const auto built = buildFromTemplate(*this, Layout);
    const TemplateControls& controls = *built;

    m_pictureRect = takePicturePlace(controls, IdPicture, QSize(36, 35));
    m_picture = loadDialogPicture("IconInfo", PictureFailure::Report);

    const char* caption = stringById(captionId);
    setWindowTitle(QString::fromUtf8(caption ? caption : ""));
    auto* text = controls.get<QLabel>(IdText);
    text->setText(QString::fromUtf8(promptText(tip)));
    text->setWordWrap(true);
    text->setAccessibleDescription(text->text());
    m_dontShow = controls.get<QCheckBox>(IdDontShow);
    m_yes = controls.get<QPushButton>(IdYes);
    m_no = controls.get<QPushButton>(IdNo);
    if (buttons == Buttons::Close) {
        m_yes->setText(QStringLiteral("Close"));
        m_yes->setAccessibleName(QStringLiteral("Close"));
        m_no->hide();
    }
    connect(m_yes, &QPushButton::clicked, this, &TipsDlg::yes);
    connect(m_no, &QPushButton::clicked, this, &QDialog::reject);
    m_yes->setFocus();
    centreOnScreen(*this);
}

void TipsDlg::yes() {
    const bool known = m_tip >= 0 && m_tip < static_cast<int>(TipSettings.size());
    if (m_dontShow->isChecked() && known && m_userSettings)
        reportSettingsWrite(
            switchTipOff(*m_userSettings, TipSettings[static_cast<std::size_t>(m_tip)]));
    accept();
}

void TipsDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    m_picture.draw(painter, m_pictureRect);
}

} // namespace quorvel
