#pragma once

#include "date/CountCriteria.h"
#include "dialogs/DialogHelp.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "print/LastAction.h"
#include "print/PrintController.h"
#include "settings/MainDialogSettings.h"
#include "ui/BusyGate.h"
#include "ui/CalculationPanel.h"
#include "ui/CalendarPalette.h"
#include "ui/CalendarSide.h"
#include "ui/CalendarWindow.h"
#include "ui/CautionPrompts.h"
#include "ui/CommandEnabling.h"
#include "ui/CountsPresenter.h"
#include "ui/EditCommands.h"
#include "ui/HolidayActions.h"
#include "ui/HoverHint.h"
#include "ui/SidePanel.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace quorvel {

class CalendarView;
class CountingSemaphore;
class HolidayStore;
class Settings;
class StatusSink;
class TemplateControls;

// The main dialog: both calendar sides, the calculation inputs and the two result fields, each
// bound by its own panel; the dialog ties them to the settings and the holiday calendar, carries
// out the menu commands and draws both month views on its own surface.
class QuorvelDlg : public QWidget {
    Q_OBJECT
public:
    // Opens the holiday table of `env`. Null when it cannot be opened: the table's error has
    // been shown and `failure` tells why start-up ends.
    static std::unique_ptr<QuorvelDlg> create(CountingSemaphore* semaphore,
                                              const std::string& dbDir, std::string& failure);
    ~QuorvelDlg() override;

    void setStatusSink(StatusSink* sink);
    void setSettingsStore(Settings* reg);
    // Reads the settings and shows both sides; the result fields stay empty until the holidays
    // are loaded.
    void setUp();
    // Lays the template out again at the current zoom, every choice and selection kept.
    void rebuildTemplate();
    // The start-up load with its blinking status text; `closeSplash` runs before the counts show.
    void initialHolidayLoad(const std::function<void()>& closeSplash);
    // Asked before the window closes; saves the window selections when it agrees.
    bool closeRequest(bool sessionEnding);

    // For the frame.
    QSize templateSize() const { return m_templateSize; }
    QRect compactRect() const { return m_compactRect; }
    QRect viewRect(Side side) const { return panel(side).rect(); }
    CountCriteria& countCriteria() { return m_criteria; }
    // Where a calculation's result that is no working day moves, or none (the skip rule holds).
    std::optional<RollConvention> windowRoll() const { return m_windowRoll; }
    std::string TodayText() const;
    bool isBusy() const { return m_busy.isBusy(); }

    void UpdateCounts();
    // A menu command for the dialog; false when the id is not one of its own.
    bool command(int id);
    // The rules' inputs as they stand now (the clipboard read afresh).
    EnablingState enablingState() const;
    // The right view lies entirely inside the window's client area.
    bool rightViewVisible() const;
    bool startWithToggles() const { return m_toggleStartWith; }

    // What the dialogs' Help buttons and control pop-ups call.
    void setDialogHelp(DialogHelp help) { m_dialogHelp = std::move(help); }
    const DialogHelp& dialogHelp() const { return m_dialogHelp; }
    CountingSemaphore* semaphore() const { return m_semaphore; }

    const CalendarSide& side(Side side) const { return panel(side).model(); }
    const CalendarWindow& view(Side side) const { return panel(side).view(); }
    const LastAction& lastAction() const { return m_lastAction; }
    const HolidayCalendar& holidays() const { return m_holidays; }
    TDate currentDate() const { return m_today; }
    const MainDialogSettings& settings() const { return m_settings; }
    HoverHint& hoverHint() { return m_hover; }
    // Both views forget the cell they last hinted.
    void resetHover();
    QWidget* control(int id) const;
    // The accessible description of a view: "July 2024, selected Monday 1 July 2024, 2024-07-01".
    QString viewDescription(Side side) const { return panel(side).description(); }
    // The focusable face of a side's view, which speaks for it to assistive tools.
    CalendarView* calendarView(Side side) const { return panel(side).calendarView(); }

signals:
    // A right click on a view asks for its context menu at `globalPos`.
    void contextMenuRequested(Side side, QPoint globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QuorvelDlg(CountingSemaphore* semaphore, std::unique_ptr<HolidayStore> store);
    static std::size_t index(Side side) { return side == Side::Left ? 0 : 1; }
    SidePanel& panel(Side side) { return *m_sides[index(side)]; }
    const SidePanel& panel(Side side) const { return *m_sides[index(side)]; }

    void buildControls();
    // After a side's selection changed: the counts, or empty fields when it has none.
    void selectionChanged(Side side);
    void todayPressed(Side side);
    // Both views flagged anew from the marked dates, then the counts.
    void reflagViews();

    void saveWindowSelections();
    // CmdWeekStartsMonday or CmdIsoWeekNumbers: the other choice, stored, in both calendars.
    void toggleWeekConvention(int id);

    void printLastAction(PrintMode mode);
    void countCriteriaDialog();
    Side sideAt(QPoint point, bool& inside) const;

    CountingSemaphore* m_semaphore;
    std::unique_ptr<HolidayStore> m_store;
    HolidayCalendar m_holidays;
    StatusSink* m_status = nullptr;
    Settings* m_userSettings = nullptr;
    std::unique_ptr<TemplateControls> m_controls;
    std::array<std::unique_ptr<SidePanel>, 2> m_sides;
    QSize m_templateSize;
    QRect m_compactRect;

    CalendarPalette m_palette;
    TDate m_today;
    CountCriteria m_criteria;
    std::optional<RollConvention> m_windowRoll; // chosen in the Count dialog, none by default
    MainDialogSettings m_settings;
    LastAction m_lastAction;
    bool m_toggleStartWith = false;

    DialogHelp m_dialogHelp;
    BusyGate m_busy;
    HoverHint m_hover;
    CautionPrompts m_cautions{this};
    std::unique_ptr<CalculationPanel> m_calc;
    std::unique_ptr<CountsPresenter> m_counts;
    std::unique_ptr<HolidayActions> m_holidayActions;
    std::unique_ptr<EditCommands> m_edit;
    PrintController m_print; // keeps the printer chosen last for the run
};

} // namespace quorvel
