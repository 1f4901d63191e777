#pragma once

#include "res/Side.h"
#include "ui/CalendarSide.h"
#include "ui/CalendarWindow.h"

#include <QRect>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class QComboBox;
class QPainter;
class QLabel;
class QPushButton;
class QScrollBar;
class QWidget;

namespace quorvel {

class CalendarView;
class EscapeEdit;
class HolidayCalendar;
class RepeatButton;
class TemplateControls;

// One calendar side of the main dialog: its navigation controls bound to its CalendarSide, and
// its month view. Each handler asks the side's rules, shows their messages and refreshes what
// they changed; what reaches beyond the side goes back to the dialog through Window.
class SidePanel {
public:
    // What a side needs of the dialog around it.
    struct Window {
        QWidget* surface = nullptr; // paints the views and owns the controls
        HintOwner* hint = nullptr;  // the views' hover hint
        const HolidayCalendar* holidays = nullptr;
        std::function<TDate()> today; // the date the today mark follows
        // The side's selection changed: the counts follow (or empty) and the last action is
        // Selected Dates again.
        std::function<void(Side)> selectionChanged;
        std::function<void(Side)> todayPressed;
        std::function<bool()> busy; // a calculation or a load runs: the view's keys only beep
    };

    // What a refresh leaves as the user typed or chose it.
    enum Keep : unsigned { KeepNone = 0, KeepYear = 1, KeepDayOfYear = 2, KeepMonthList = 4 };

    SidePanel(Side side, Window window);
    ~SidePanel();

    // Takes the side's controls from the template and connects them.
    void bind(const TemplateControls& controls);
    // The month list and `shown` with its day selected.
    void initialise(TDate shown);
    // The month list and the side as it stands, on freshly bound controls.
    void showAgain();

    Side side() const { return m_side; }
    const CalendarSide& model() const { return m_model; }
    const CalendarWindow& view() const { return *m_view; }
    CalendarWindow& view() { return *m_view; }
    QRect rect() const { return m_rect; }
    // The focusable face of the view: its keys, its focus frame, its accessible value.
    CalendarView* calendarView() const { return m_access; }
    // The controls that are off while the dialog is busy.
    std::array<QWidget*, 8> inputs() const;

    // The common ending of a navigation: the view rebuilt and every field shown anew.
    void refresh(unsigned keep = KeepNone);
    // Shows `date` with its day selected (go to, paste, a calculation's result).
    void showDate(TDate date);
    // The view and the fields after Today pressed on either side, the list's month kept.
    void showToday(TDate today);
    void keepMonthAfterToday();
    // A left click on `day` of the view.
    void clickDay(int day);
    // Nothing before the first month is shown.
    void draw(QPainter& painter, const CalendarPalette& palette) const;
    // The marked holidays of the shown month flagged anew on the view.
    void reflag();
    // "July 2024, selected Monday 1 July 2024, 2024-07-01", with ", holiday: …" after the day
    // when it is a marked holiday.
    QString description() const;

private:
    void rebuildView();
    void fillDayList();
    void updateAccess();

    void previousMonth();
    void nextMonth();
    void monthChosen(int index);
    void dayChosen(int index);
    void yearEdited(const QString& text);
    void yearSpun(int action);
    void dayOfYearEdited(const QString& text);
    void calendarKey(CalendarKey key);
    // The selected day's description when it is a marked holiday.
    std::optional<std::string> selectedHoliday() const;

    Side m_side;
    Window m_window;
    CalendarSide m_model{EarliestDate};
    std::unique_ptr<CalendarWindow> m_view;
    QRect m_rect;
    QLabel* m_title = nullptr;
    RepeatButton* m_previous = nullptr;
    QPushButton* m_today = nullptr;
    RepeatButton* m_next = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_day = nullptr;
    EscapeEdit* m_year = nullptr;
    QScrollBar* m_spin = nullptr;
    EscapeEdit* m_dayOfYear = nullptr;
    QLabel* m_week = nullptr;
    std::array<QLabel*, 7> m_headings{}; // the weekday letters, column by column
    CalendarView* m_access = nullptr;
    bool m_spinTelling = false; // a year spin's message box is on screen
};

// Flags the marked holidays of `month`/`year` on a view whose flags are all clear.
void applyHolidays(const HolidayCalendar& holidays, int year, int month, CalendarWindow& view);

} // namespace quorvel
