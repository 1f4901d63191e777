// The navigation controls of both sides: each handler asks CalendarSide and refreshes.
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "res/MessageIds.h"
#include "ui/EscapeEdit.h"
#include "ui/QuorvelDlg.h"
#include "ui/RepeatButton.h"
#include "ui/StatusSink.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace quorvel {
namespace {

// A modal box swallows the arrow's release, so the scroll bar would go on repeating its step
// under every box that follows: give the bar the release it missed.
void releaseSpin(QScrollBar* spin) {
    QMouseEvent up(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(spin, &up);
}

// Selecting a field's text must wait until the message box that refused it has gone.
void selectAllLater(QLineEdit* field) {
    QTimer::singleShot(0, field, [field] {
        field->setFocus();
        field->selectAll();
    });
}

// Shows a step's messages before the side is refreshed (the caller's scope shows each once) and
// answers what to refresh.
CalendarSide::Outcome showMessages(const CalendarSide::Answer& answer) {
    for (const SideMessage& m : answer.messages)
        messageBoxById(m.id, IdsErrorCaption,
                       m.icon == SideIcon::Stop ? MbIconStop : MbIconExclamation);
    return answer.outcome;
}

} // namespace

void QuorvelDlg::previousMonth(Side which) {
    KillHint();
    const MessageScope oneChoice;
    if (showMessages(state(which).model.previousMonth()) == CalendarSide::Outcome::Moved)
        refreshSide(which);
}

void QuorvelDlg::nextMonth(Side which) {
    KillHint();
    const MessageScope oneChoice;
    if (showMessages(state(which).model.nextMonth()) == CalendarSide::Outcome::Moved)
        refreshSide(which);
}

void QuorvelDlg::today(Side which) {
    KillHint();
    const clock::LocalDate now = clock::today();
    m_today = TDate(now.day, now.month, now.year);
    if (m_status)
        m_status->SetStatusText(TodayText());
    state(which).model.showToday(m_today);
    refreshSide(which);
    // The other side keeps its month; rebuilt, its today mark follows the new date.
    const Side other = otherSide(which);
    monthChosen(other, state(other).model.monthNumber() - 1);
}

void QuorvelDlg::monthChosen(Side which, int index) {
    KillHint();
    const MessageScope oneChoice;
    SideState& s = state(which);
    int corrected = index + 1;
    showMessages(s.model.chooseMonth(index + 1, corrected));
    if (corrected != index + 1)
        s.month->setCurrentIndex(corrected - 1);
    refreshSide(which, KeepMonthList);
}

void QuorvelDlg::dayChosen(Side which, int index) {
    KillHint();
    const MessageScope oneChoice;
    showMessages(state(which).model.chooseDay(index + 1));
    refreshSide(which);
}

void QuorvelDlg::yearEdited(Side which, const QString& text) {
    KillHint();
    const MessageScope oneChoice;
    SideState& s = state(which);
    switch (showMessages(s.model.typeYear(text.toStdString()))) {
    case CalendarSide::Outcome::Moved:
        refreshSide(which, KeepYear);
        break;
    case CalendarSide::Outcome::RefusedSelect:
        selectAllLater(s.year);
        break;
    default:
        break;
    }
}

void QuorvelDlg::yearSpun(Side which, int action) {
    SideState& s = state(which);
    // The upper arrow (a step toward the minimum) adds a year, the lower one takes one away.
    const int delta = action == QAbstractSlider::SliderSingleStepSub   ? 1
                      : action == QAbstractSlider::SliderSingleStepAdd ? -1
                                                                       : 0;
    QTimer::singleShot(0, s.spin, [spin = s.spin] { spin->setValue(1); });
    if (delta == 0 || m_spinTelling)
        return; // the bar's own repeat after our box: that press has had its answer
    KillHint();
    const MessageScope onePress;
    m_spinTelling = true;
    showMessages(s.model.spinYear(delta));
    refreshSide(which);
    if (!onePress.anyShown()) {
        m_spinTelling = false;
        return;
    }
    // Released once the press handler that started the repeat has returned.
    QTimer::singleShot(0, s.spin, [this, spin = s.spin] {
        releaseSpin(spin);
        m_spinTelling = false;
    });
}

void QuorvelDlg::dayOfYearEdited(Side which, const QString& text) {
    KillHint();
    const MessageScope oneChoice;
    SideState& s = state(which);
    const CalendarSide before = s.model;
    const char* replacement = nullptr;
    const auto outcome = showMessages(s.model.typeDayOfYear(text.toStdString(), replacement));
    if (outcome == CalendarSide::Outcome::Beep) {
        QApplication::beep();
        return;
    }
    if (replacement)
        s.dayOfYear->setText(QString::fromLatin1(replacement));
    const bool changed =
        before.month() != s.model.month() || before.selectedDay() != s.model.selectedDay();
    if (changed || outcome == CalendarSide::Outcome::Moved)
        refreshSide(which, KeepDayOfYear);
    if (outcome == CalendarSide::Outcome::RefusedSelect)
        selectAllLater(s.dayOfYear);
}

void QuorvelDlg::amountChanged(const QString& text) {
    // Enter presses Calculate only while there is an amount.
    m_calculate->setEnabled(!text.isEmpty() && !m_busy);
    m_calculate->setDefault(!text.isEmpty());
}

void QuorvelDlg::daySelectedByClick(Side which, int day) {
    SideState& s = state(which);
    s.model.clickDay(day);
    s.day->setCurrentIndex(day - 1);
    s.year->setText(QString::number(s.model.year()));
    const TDate date = s.model.selectedDate();
    s.dayOfYear->setText(QStringLiteral("%1").arg(date.dayOfYear(), 3, 10, QChar(u'0')));
    setResult(s.week, QStringLiteral("%1").arg(date.weekNumber(), 2, 10, QChar(u'0')));
    m_lastAction.kind = LastAction::Kind::SelectedDates;
    UpdateCounts();
    updateAccess(which);
    update(s.rect);
}

void QuorvelDlg::calendarKey(Side which, CalendarKey key) {
    if (m_busy) {
        QApplication::beep(); // as a click: a calculation or a load is running
        return;
    }
    KillHint();
    const MessageScope onePress;
    if (showMessages(state(which).model.pressKey(key)) == CalendarSide::Outcome::Moved)
        refreshSide(which);
}

} // namespace quorvel
