#include "dialogs/OthOptsDlg.h"

#include "dialogs/DialogPicture.h"
#include "dialogs/TemplateDialog.h"
#include "platform/MessageBox.h"
#include "platform/SingleInstance.h"
#include "platform/qt/DialogTemplate.h"
#include "platform/qt/ScreenMetrics.h"
#include "res/StringTable.h"

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>

namespace quorvel {
namespace {

enum : int { IdOk = 1, IdCancel = 2, IdApply = 258, IdHelp = 9, IdPicture = 239 };

using K = ControlKind;
// clang-format off
constexpr ControlSpec Controls[] = {
    {257, K::CheckBox, "&Always on Top", 12, 13, 72, 12},
    {255, K::CheckBox, "Run at &Startup", 12, 27, 76, 12},
    {254, K::CheckBox, "Add Shortcut to &Desktop", 12, 41, 104, 12},
    {256, K::CheckBox, "&Place in Systray", 12, 55, 76, 12},
    {259, K::CheckBox, "Return to Systray on Minimi&Ze", 28, 69, 156, 12},
    {251, K::CheckBox, "Retain &Window Selections on Close", 12, 83, 144, 12},
    {253, K::CheckBox, "Use Current Date for &Left Calendar View", 28, 97, 164, 12},
    {252, K::CheckBox, "Use Current Date for &Right Calendar View", 28, 111, 160, 12},
    {250, K::CheckBox, "Prompt Before &Closing", 12, 125, 116, 12},
    {249, K::CheckBox, "Display Splashscreen for &Minimum Duration", 12, 139, 180, 12},
    {247, K::CheckBox, "Wee&ks Start on Monday", 12, 153, 100, 12},
    {248, K::CheckBox, "&ISO 8601 Week Numbers", 12, 167, 100, 12},
    // Enter presses OK, as a dialog without a default button does on Windows.
    {IdOk, K::DefaultPushButton, "OK", 10, 192, 36, 14},
    {IdCancel, K::PushButton, "Cancel", 54, 192, 36, 14},
    {IdApply, K::PushButton, "Apply", 98, 192, 36, 14},
    {IdPicture, K::BlackFrame, "", 123, 19, 25, 25},
    {IdHelp, K::PushButton, "Help", 144, 192, 36, 14},
};
constexpr HelpContext Popups[] = {
    {IdOk, 276}, {IdCancel, 277}, {IdHelp, 336}, {249, 275}, {250, 274}, {251, 265}, {252, 273},
    {253, 272}, {254, 262}, {255, 261}, {256, 263}, {257, 260}, {IdApply, 278}, {259, 264},
    {247, 266}, {248, 267},
};
// clang-format on
constexpr DialogTemplate Layout{202, 214, Controls};
constexpr QSize PictureSize(64, 64);

} // namespace

std::vector<int> OthOptsDlg::run(QWidget* parent, const OtherOptionsOwners& owners,
                                 CountingSemaphore* semaphore, const DialogHelp& help) {
    OthOptsDlg dialog(parent, owners, semaphore, help);
    dialog.exec();
    return dialog.posted();
}

OthOptsDlg::OthOptsDlg(QWidget* parent, OtherOptionsOwners owners, CountingSemaphore* semaphore,
                       const DialogHelp& help)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint),
      m_owners(std::move(owners)), m_semaphore(semaphore), m_changes(m_owners.flags) {
    setWindowTitle(QStringLiteral("Other Options"));
    m_controls = buildFromTemplate(*this, Layout);
    new HelpBinding(*this, *m_controls, IdHelp, HelpTopic, Popups, help);

    const OtherOptionTicks initial = m_changes.initialTicks(shortcuts());
    for (std::size_t i = 0; i < OtherOptionCount; ++i) {
        QCheckBox* check = box(static_cast<OtherOption>(i));
        check->setChecked(initial[i]);
        connect(check, &QCheckBox::clicked, this, &OthOptsDlg::updateEnabling);
    }
    updateEnabling();

    connect(button(IdOk), &QPushButton::clicked, this, [this] {
        if (apply())
            accept();
    });
    connect(button(IdCancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(button(IdApply), &QPushButton::clicked, this, &OthOptsDlg::apply);

    m_pictureRect = takePicturePlace(*m_controls, IdPicture, PictureSize);
    m_picture = loadDialogPicture("OthOpts", PictureFailure::Report);
    centreOnScreen(*this);
}

OthOptsDlg::~OthOptsDlg() = default;

QCheckBox* OthOptsDlg::box(OtherOption option) const {
    return m_controls->get<QCheckBox>(rowOf(option).boxId);
}

QPushButton* OthOptsDlg::button(int id) const {
    return m_controls->get<QPushButton>(id);
}

bool OthOptsDlg::apply() {
    if (!IsSingleInstance(m_semaphore)) {
        messageBoxById(IdsOtherOptionsSoleInstance, IdsCheckSingleInstance, MbIconStop);
        return false;
    }
    for (const int command : m_changes.apply(ticks(), shortcuts())) {
        m_posted.push_back(command);
        if (m_owners.post)
            m_owners.post(command);
    }
    return true;
}

OtherOptionTicks OthOptsDlg::ticks() const {
    OtherOptionTicks ticks{};
    for (std::size_t i = 0; i < OtherOptionCount; ++i)
        ticks[i] = box(static_cast<OtherOption>(i))->isChecked();
    return ticks;
}

ShortcutStates OthOptsDlg::shortcuts() const {
    return m_owners.shortcuts ? m_owners.shortcuts() : ShortcutStates{};
}

void OthOptsDlg::updateEnabling() {
    const OtherOptionTicks now = ticks();
    for (std::size_t i = 0; i < OtherOptionCount; ++i) {
        const auto option = static_cast<OtherOption>(i);
        box(option)->setEnabled(OtherOptionsChanges::isEnabled(option, now));
    }
}

void OthOptsDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    m_picture.draw(painter, m_pictureRect);
}

} // namespace quorvel
