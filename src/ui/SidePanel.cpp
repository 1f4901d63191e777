#include "ui/SidePanel.h"

#include "date/WeekRules.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "locale/UserConventions.h"
#include "platform/MessageBox.h"
#include "platform/qt/DialogTemplate.h"
#include "res/MessageIds.h"
#include "ui/CalendarView.h"
#include "ui/CalendarViewText.h"
#include "ui/CountsPresenter.h"
#include "ui/EscapeEdit.h"
#include "ui/QuorvelTemplate.h"
#include "ui/RepeatButton.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace quorvel {
namespace {

// A side's controls differ from the left side's by 10, but for the week numbers 130 and 131.
int sideId(Side side, int leftId) {
    if (side == Side::Left)
        return leftId;
    return leftId == IdLeftWeek ? IdRightWeek : rightOf(leftId);
}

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

QString dayOfYearText(TDate date) {
    return QStringLiteral("%1").arg(date.dayOfYear(), 3, 10, QChar(u'0'));
}

QString weekText(TDate date) {
    const int week = weekNumber(date, UserConventions::current().weekNumbering);
    return QStringLiteral("%1").arg(week, 2, 10, QChar(u'0'));
}

// The letter over a column: S M T W T F S from Sunday, or from Monday.
QString headingLetter(int column, WeekStart start) {
    constexpr char Letters[] = "MTWTFSS"; // by ISO number, Monday first
    return QString(QChar::fromLatin1(Letters[isoNumber(weekdayInColumn(column, start)) - 1]));
}

} // namespace

void applyHolidays(const HolidayCalendar& holidays, int year, int month, CalendarWindow& view) {
    const DayArray& days = holidays.days();
    for (auto it = days.lowerBound(TDate(1, month, year)); it != days.end(); ++it) {
        const Day day = *it;
        if (day.year != year || day.month != month)
            break;
        view.ToggleHoliday(day.day);
    }
}

SidePanel::SidePanel(Side side, Window window) : m_side(side), m_window(std::move(window)) {}

SidePanel::~SidePanel() = default;

void SidePanel::bind(const TemplateControls& c) {
    const Side which = m_side;
    const QString prefix = which == Side::Left ? QStringLiteral("Left ") : QStringLiteral("Right ");
    m_title = c.get<QLabel>(sideId(which, IdLeftTitle));
    m_previous = c.get<RepeatButton>(sideId(which, IdLeftPrev));
    m_today = c.get<QPushButton>(sideId(which, IdLeftToday));
    m_next = c.get<RepeatButton>(sideId(which, IdLeftNext));
    m_month = c.get<QComboBox>(sideId(which, IdLeftMonth));
    m_day = c.get<QComboBox>(sideId(which, IdLeftDay));
    m_year = c.get<EscapeEdit>(sideId(which, IdLeftYear));
    m_spin = c.get<QScrollBar>(sideId(which, IdLeftSpin));
    m_dayOfYear = c.get<EscapeEdit>(sideId(which, IdLeftDayOfYear));
    m_week = c.get<QLabel>(sideId(which, IdLeftWeek));
    for (std::size_t column = 0; column < m_headings.size(); ++column)
        m_headings[column] = c.get<QLabel>(sideId(which, IdLeftHeading + static_cast<int>(column)));
    m_rect = c.rect(sideId(which, IdLeftView));
    c[sideId(which, IdLeftView)]->hide();

    m_title->setAccessibleName(prefix + QStringLiteral("month title"));
    m_previous->setAccessibleName(prefix + QStringLiteral("previous month"));
    m_today->setAccessibleName(prefix + QStringLiteral("today"));
    m_next->setAccessibleName(prefix + QStringLiteral("next month"));
    m_month->setAccessibleName(prefix + QStringLiteral("month"));
    m_day->setAccessibleName(prefix + QStringLiteral("day"));
    m_year->setAccessibleName(prefix + QStringLiteral("year"));
    m_spin->setAccessibleName(prefix + QStringLiteral("year spin"));
    m_dayOfYear->setAccessibleName(prefix + QStringLiteral("day of year"));
    m_week->setAccessibleName(prefix + QStringLiteral("week number"));

    // The view is painted by the dialog; this child takes the keys and speaks for it.
    QWidget* surface = m_window.surface;
    m_access = new CalendarView(prefix + QStringLiteral("calendar"), surface);
    m_access->setObjectName(prefix.trimmed() + QStringLiteral("Calendar"));
    m_access->placeOver(m_rect);
    QWidget::setTabOrder(m_today, m_access);

    // The spin is only its two arrows: the value returns to the middle after every step.
    m_spin->setRange(0, 2);
    m_spin->setValue(1);
    m_spin->setPageStep(1);

    QObject::connect(m_previous, &QPushButton::clicked, surface, [this] { previousMonth(); });
    QObject::connect(m_previous, &RepeatButton::repeated, surface, [this] { previousMonth(); });
    QObject::connect(m_next, &QPushButton::clicked, surface, [this] { nextMonth(); });
    QObject::connect(m_next, &RepeatButton::repeated, surface, [this] { nextMonth(); });
    QObject::connect(m_today, &QPushButton::clicked, surface,
                     [this] { m_window.todayPressed(m_side); });
    QObject::connect(m_month, &QComboBox::activated, surface, [this](int i) { monthChosen(i); });
    QObject::connect(m_day, &QComboBox::activated, surface, [this](int i) { dayChosen(i); });
    // textEdited reports only the user's changes, so the program's own writes never re-enter.
    QObject::connect(m_year, &QLineEdit::textEdited, surface,
                     [this](const QString& t) { yearEdited(t); });
    QObject::connect(m_dayOfYear, &QLineEdit::textEdited, surface,
                     [this](const QString& t) { dayOfYearEdited(t); });
    QObject::connect(m_spin, &QScrollBar::actionTriggered, surface,
                     [this](int action) { yearSpun(action); });
    QObject::connect(m_access, &CalendarView::keyStep, surface,
                     [this](CalendarKey key) { calendarKey(key); });
}

void SidePanel::initialise(TDate shown) {
    m_model = CalendarSide(shown);
    showAgain();
}

void SidePanel::showAgain() {
    m_month->clear();
    for (const char* name : MonthAbbrevs)
        m_month->addItem(QString::fromLatin1(name));
    refresh();
}

std::array<QWidget*, 8> SidePanel::inputs() const {
    return {m_previous, m_today, m_next, m_month, m_day, m_year, m_dayOfYear, m_spin};
}

void SidePanel::rebuildView() {
    const CalendarSide& m = m_model;
    const TDate today = m_window.today();
    CalendarWindow::Month month;
    month.firstColumn = weekColumn(m.month(), UserConventions::current().weekStart);
    month.daysInMonth = m.daysInMonth();
    month.todayMarkerDay =
        m.year() == today.year() && m.monthNumber() == today.month() ? today.day() : -1;
    month.firstSelectableDay = m.firstSelectableDay();
    month.selectedDay = m.hasSelectedDay() ? m.selectedDay() : -1;
    m_view = std::make_unique<CalendarWindow>(
        m_window.hint, CalendarWindow::Layout{m_rect.topLeft(), m_rect.width(), m_rect.height()},
        month);
    applyHolidays(*m_window.holidays, m.year(), m.monthNumber(), *m_view);
    m_window.surface->update(m_rect);
}

void SidePanel::draw(QPainter& painter, const CalendarPalette& palette) const {
    if (m_view)
        m_view->DrawAll(painter, palette);
}

void SidePanel::reflag() {
    m_view->ClearHolidays();
    applyHolidays(*m_window.holidays, m_model.year(), m_model.monthNumber(), *m_view);
    m_window.surface->update(m_rect);
    updateAccess(); // the selected day may have become a holiday, or stopped being one
}

void SidePanel::fillDayList() {
    const int days = m_model.daysInMonth();
    if (m_day->count() != days) {
        m_day->clear();
        for (int d = 1; d <= days; ++d)
            m_day->addItem(QString::number(d));
    }
    m_day->setCurrentIndex(m_model.hasSelectedDay() ? m_model.selectedDay() - 1 : -1);
}

void SidePanel::refresh(unsigned keep) {
    const CalendarSide& m = m_model;
    rebuildView();
    const WeekStart start = UserConventions::current().weekStart;
    for (std::size_t column = 0; column < m_headings.size(); ++column) {
        // The template named each label after its first letter; both follow the week start.
        const QString letter = headingLetter(static_cast<int>(column), start);
        m_headings[column]->setText(letter);
        m_headings[column]->setAccessibleName(letter);
    }
    m_title->setText(QStringLiteral("%1, %2")
                         .arg(QString::fromLatin1(MonthNames[m.monthNumber() - 1]))
                         .arg(m.year()));
    if (!(keep & KeepMonthList))
        m_month->setCurrentIndex(m.monthNumber() - 1);
    if (!(keep & KeepYear))
        m_year->setText(QString::number(m.year()));
    fillDayList();
    if (m.hasSelectedDay()) {
        if (!(keep & KeepDayOfYear))
            m_dayOfYear->setText(dayOfYearText(m.selectedDate()));
        setResultText(m_week, weekText(m.selectedDate()));
    } else {
        if (!(keep & KeepDayOfYear))
            m_dayOfYear->clear();
        setResultText(m_week, QString());
    }
    m_window.selectionChanged(m_side);
    updateAccess();
}

QString SidePanel::description() const {
    return QString::fromStdString(spokenViewDescription(m_model, selectedHoliday()));
}

std::optional<std::string> SidePanel::selectedHoliday() const {
    if (!m_model.hasSelectedDay())
        return std::nullopt;
    return m_window.holidays->HolidayDescription(m_model.year(), m_model.monthNumber(),
                                                 m_model.selectedDay());
}

void SidePanel::updateAccess() {
    m_access->setSpoken(
        QString::fromStdString(spokenSelectedDay(m_model.selectedDate(), selectedHoliday())),
        description());
}

void SidePanel::showDate(TDate date) {
    m_model.select(date);
    refresh(); // as if navigated there and the day clicked
}

void SidePanel::showToday(TDate today) {
    m_model.showToday(today);
    refresh();
}

void SidePanel::keepMonthAfterToday() {
    // Rebuilt, the view's today mark follows the new date.
    monthChosen(m_model.monthNumber() - 1);
}

void SidePanel::clickDay(int day) {
    m_model.clickDay(day);
    m_day->setCurrentIndex(day - 1);
    m_year->setText(QString::number(m_model.year()));
    const TDate date = m_model.selectedDate();
    m_dayOfYear->setText(dayOfYearText(date));
    setResultText(m_week, weekText(date));
    m_window.selectionChanged(m_side);
    updateAccess();
    m_window.surface->update(m_rect);
}

void SidePanel::previousMonth() {
    m_window.hint->KillHint();
    const MessageScope oneChoice;
    if (showMessages(m_model.previousMonth()) == CalendarSide::Outcome::Moved)
        refresh();
}

void SidePanel::nextMonth() {
    m_window.hint->KillHint();
    const MessageScope oneChoice;
    if (showMessages(m_model.nextMonth()) == CalendarSide::Outcome::Moved)
        refresh();
}

void SidePanel::monthChosen(int index) {
    m_window.hint->KillHint();
    const MessageScope oneChoice;
    int corrected = index + 1;
    showMessages(m_model.chooseMonth(index + 1, corrected));
    if (corrected != index + 1)
        m_month->setCurrentIndex(corrected - 1);
    refresh(KeepMonthList);
}

void SidePanel::dayChosen(int index) {
    m_window.hint->KillHint();
    const MessageScope oneChoice;
    showMessages(m_model.chooseDay(index + 1));
    refresh();
}

void SidePanel::yearEdited(const QString& text) {
    m_window.hint->KillHint();
    const MessageScope oneChoice;
    switch (showMessages(m_model.typeYear(text.toStdString()))) {
    case CalendarSide::Outcome::Moved:
        refresh(KeepYear);
        break;
    case CalendarSide::Outcome::RefusedSelect:
        selectAllLater(m_year);
        break;
    default:
        break;
    }
}

void SidePanel::yearSpun(int action) {
    // The upper arrow (a step toward the minimum) adds a year, the lower one takes one away.
    const int delta = action == QAbstractSlider::SliderSingleStepSub   ? 1
                      : action == QAbstractSlider::SliderSingleStepAdd ? -1
                                                                       : 0;
    QTimer::singleShot(0, m_spin, [spin = m_spin] { spin->setValue(1); });
    if (delta == 0 || m_spinTelling)
        return; // the bar's own repeat after our box: that press has had its answer
    m_window.hint->KillHint();
    const MessageScope onePress;
    m_spinTelling = true;
    showMessages(m_model.spinYear(delta));
    refresh();
    if (!onePress.anyShown()) {
        m_spinTelling = false;
        return;
    }
    // Released once the press handler that started the repeat has returned.
    QTimer::singleShot(0, m_spin, [this] {
        releaseSpin(m_spin);
        m_spinTelling = false;
    });
}

void SidePanel::dayOfYearEdited(const QString& text) {
    m_window.hint->KillHint();
    const MessageScope oneChoice;
    const CalendarSide before = m_model;
    const char* replacement = nullptr;
    const auto outcome = showMessages(m_model.typeDayOfYear(text.toStdString(), replacement));
    if (outcome == CalendarSide::Outcome::Beep) {
        QApplication::beep();
        return;
    }
    if (replacement)
        m_dayOfYear->setText(QString::fromLatin1(replacement));
    const bool changed =
        before.month() != m_model.month() || before.selectedDay() != m_model.selectedDay();
    if (changed || outcome == CalendarSide::Outcome::Moved)
        refresh(KeepDayOfYear);
    if (outcome == CalendarSide::Outcome::RefusedSelect)
        selectAllLater(m_dayOfYear);
}

void SidePanel::calendarKey(CalendarKey key) {
    if (m_window.busy && m_window.busy()) {
        QApplication::beep(); // as a click: a calculation or a load is running
        return;
    }
    m_window.hint->KillHint();
    const MessageScope onePress;
    if (showMessages(m_model.pressKey(key)) == CalendarSide::Outcome::Moved)
        refresh();
}

} // namespace quorvel
