#include "dialogs/GoToDlg.h"

#include "dialogs/GoToDate.h"
#include "platform/MessageBox.h"
#include "platform/qt/DialogTemplate.h"
#include "platform/qt/DialogUnits.h"
#include "platform/qt/ScreenMetrics.h"
#include "res/Product.h"
#include "res/StringTable.h"
#include "text/DateTextConventions.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace quorvel {
namespace {

enum : int { IdMonth = 262, IdDay = 261, IdYear = 260, IdOk = 1, IdCancel = 2 };

using K = ControlKind;
// The fields in the order the user writes dates (which is also the tab order): month first as
// in the US, day first, or year first.
// clang-format off
constexpr ControlSpec MonthFirst[] = {
    {IdMonth, K::EditRight, "", 15, 10, 15, 12},
    {IdDay, K::EditRight, "", 40, 10, 15, 12},
    {IdYear, K::EditRight, "", 65, 10, 25, 12},
    {IdOk, K::DefaultPushButton, "OK", 14, 40, 35, 14},
    {IdCancel, K::PushButton, "Cancel", 57, 40, 35, 14},
    {0, K::StaticCentre, "MM", 15, 25, 15, 8},
    {0, K::StaticCentre, "DD", 40, 25, 15, 8},
    {0, K::StaticCentre, "YYYY", 65, 25, 25, 8},
};
constexpr ControlSpec DayFirst[] = {
    {IdDay, K::EditRight, "", 15, 10, 15, 12},
    {IdMonth, K::EditRight, "", 40, 10, 15, 12},
    {IdYear, K::EditRight, "", 65, 10, 25, 12},
    {IdOk, K::DefaultPushButton, "OK", 14, 40, 35, 14},
    {IdCancel, K::PushButton, "Cancel", 57, 40, 35, 14},
    {0, K::StaticCentre, "DD", 15, 25, 15, 8},
    {0, K::StaticCentre, "MM", 40, 25, 15, 8},
    {0, K::StaticCentre, "YYYY", 65, 25, 25, 8},
};
constexpr ControlSpec YearFirst[] = {
    {IdYear, K::EditRight, "", 15, 10, 25, 12},
    {IdMonth, K::EditRight, "", 50, 10, 15, 12},
    {IdDay, K::EditRight, "", 75, 10, 15, 12},
    {IdOk, K::DefaultPushButton, "OK", 14, 40, 35, 14},
    {IdCancel, K::PushButton, "Cancel", 57, 40, 35, 14},
    {0, K::StaticCentre, "YYYY", 15, 25, 25, 8},
    {0, K::StaticCentre, "MM", 50, 25, 15, 8},
    {0, K::StaticCentre, "DD", 75, 25, 15, 8},
};
// clang-format on

const DialogTemplate& layoutFor(DateOrder order) {
    static constexpr DialogTemplate Layouts[] = {
        {105, 60, MonthFirst}, {105, 60, DayFirst}, {105, 60, YearFirst}};
    return Layouts[static_cast<std::size_t>(order)];
}

constexpr const char* InvalidCharacterText = "Invalid character in input";

bool onlyDigits(const QString& text) {
    const QByteArray bytes = text.toLatin1(); // anything beyond Latin-1 becomes '?'
    return holdsOnlyDigits(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::string latin1(const QLineEdit* field) {
    return field->text().toLatin1().toStdString();
}

} // namespace

std::optional<TDate> GoToDlg::run(QWidget* parent, Side side) {
    GoToDlg dialog(parent, side);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.enteredDate();
}

GoToDlg::GoToDlg(QWidget* parent, Side side)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setFont(DialogUnits::templateFont());
    const DialogUnits units(font());
    const DialogTemplate& layout = layoutFor(DateTextConventions::current().order);
    setFixedSize(units.toPixelsX(layout.width), units.toPixelsY(layout.height));
    const TemplateControls controls(*this, layout, units);

    const char* caption = stringById(side == Side::Right ? IdsGoToRight : IdsGoToLeft);
    setWindowTitle(QString::fromUtf8(caption ? caption : ""));
    constexpr struct {
        int id;
        int maxLength;
        const char* name;
    } fields[] = {{IdMonth, 2, "Month"}, {IdDay, 2, "Day"}, {IdYear, 4, "Year"}};
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        QLineEdit* field = controls.get<QLineEdit>(fields[i].id);
        field->setMaxLength(fields[i].maxLength);
        field->setAccessibleName(QString::fromLatin1(fields[i].name));
        field->installEventFilter(this);
        m_fields[i] = field;
    }
    m_ok = controls.get<QPushButton>(IdOk);
    m_cancel = controls.get<QPushButton>(IdCancel);
    connect(m_ok, &QPushButton::clicked, this, &GoToDlg::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(qApp, &QApplication::focusChanged, this, &GoToDlg::focusMoved);
    controls[layout.controls[0].id]->setFocus(); // the first field
    centreOnScreen(*this);
}

// QApplication still reports focus changes while QDialog takes the children down, after this
// object's own part is gone; focusMoved must not hear them.
GoToDlg::~GoToDlg() {
    disconnect(qApp, &QApplication::focusChanged, this, &GoToDlg::focusMoved);
}

std::optional<TDate> GoToDlg::enteredDate() const {
    const auto date = goToDate(latin1(monthField()), latin1(dayField()), latin1(yearField()));
    if (!date)
        messageBoxById(IdsInvalidDate, IdsErrorCaption, MbOk);
    return date;
}

void GoToDlg::accept() {
    for (QLineEdit* field : m_fields) {
        if (!onlyDigits(field->text())) {
            refuse(field);
            return;
        }
    }
    QDialog::accept();
}

bool GoToDlg::eventFilter(QObject* watched, QEvent* event) {
    // Typed characters outside 0-9 are dropped. Editing keys and shortcuts pass, and so a
    // pasted text may still bring one in.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        if (!shortcut && !text.isEmpty() && text.front().isPrint() && !onlyDigits(text))
            return true;
    } else if (event->type() == QEvent::InputMethod) {
        if (!onlyDigits(static_cast<QInputMethodEvent*>(event)->commitString()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool GoToDlg::isField(const QWidget* widget) const {
    return widget && std::find(m_fields.begin(), m_fields.end(), widget) != m_fields.end();
}

void GoToDlg::focusMoved(QWidget* old, QWidget* now) {
    // Only a move to another field checks: OK checks everything itself, Cancel nothing.
    if (m_refusing || !isField(old) || !isField(now))
        return;
    auto* field = static_cast<QLineEdit*>(old);
    if (onlyDigits(field->text()))
        return;
    // After the focus change has finished, not inside it: the message box takes the focus.
    QMetaObject::invokeMethod(
        this,
        [this, field] {
            if (!onlyDigits(field->text()))
                refuse(field);
        },
        Qt::QueuedConnection);
}

void GoToDlg::refuse(QLineEdit* field) {
    m_refusing = true;
    // Captioned with the program's name, as the platform's validator messages are.
    showMessage(InvalidCharacterText, ProductName, MbOk | MbIconExclamation);
    field->setFocus();
    m_refusing = false;
}

} // namespace quorvel
