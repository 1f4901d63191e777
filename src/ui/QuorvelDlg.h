#pragma once

#include "date/CountCriteria.h"
#include "dialogs/DialogHelp.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/marking/HolidayCommands.h"
#include "print/LastAction.h"
#include "print/PrintController.h"
#include "settings/MainDialogSettings.h"
#include "ui/CalculateFlow.h"
#include "ui/CalendarPalette.h"
#include "ui/CalendarSide.h"
#include "ui/CalendarWindow.h"
#include "ui/CommandEnabling.h"

#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace quorvel {

class CountingSemaphore;
class EscapeEdit;
class HolidayDB;
class MyHint;
class Settings;
class RepeatButton;
class StatusSink;
class TemplateControls;
struct DbEnvironment;

// The main dialog: both calendar sides, the calculation inputs and the two result fields. It
// binds the template's controls to CalendarSide, the engines and the holiday calendar, and
// draws both month views on its own surface.
class QuorvelDlg : public QWidget,
                   public HintOwner,
                   public HolidayCommandHost,
                   public CalculateHost {
    Q_OBJECT
public:
    enum StatusMode : int { StatusWorking = 1, StatusLoading = 2, StatusInitializing = 3 };
    static constexpr int BusyTimerMs = 500;
    static constexpr int HintTimerMs = 500;
    static constexpr int HintLastTick = 20;

    // Opens the holiday table of `env`. Null when it cannot be opened: the table's error has
    // been shown and `failure` tells why start-up ends.
    static std::unique_ptr<QuorvelDlg> create(CountingSemaphore* semaphore, DbEnvironment& env,
                                              std::string& failure);
    ~QuorvelDlg() override;

    void setStatusSink(StatusSink* sink) { m_status = sink; }
    void setSettingsStore(Settings* reg) { m_store = reg; }
    // Reads the settings and shows both sides; the result fields stay empty until the holidays
    // are loaded.
    void setUp();
    // The start-up load with its blinking status text; `closeSplash` runs before the counts show.
    void initialHolidayLoad(const std::function<void()>& closeSplash);
    // Asked before the window closes; saves the window selections when it agrees.
    bool closeRequest(bool sessionEnding);

    // For the frame.
    QSize templateSize() const { return m_templateSize; }
    QRect compactRect() const { return m_compactRect; }
    QRect viewRect(Side side) const { return m_sides[index(side)].rect; }
    CountCriteria& countCriteria() { return m_criteria; }
    std::string TodayText() const;
    bool isBusy() const { return m_busy; }

    // The operations of the main dialog.
    void RebuildView(Side side);
    void UpdateCounts();
    void ApplyHolidays(int year, int month, CalendarWindow& view) const;
    void StartHint(int side, int day, const Item::Bounds& bounds) override;
    void KillHint() override;
    void hintTimerTick();
    void busyTimerTick();
    void calculate();
    // Whether caution `tip` is due (it then becomes the pending one).
    bool IsTipEnabled(int tip);
    // Runs the pending caution under caption `captionId`; true for Yes or Close.
    bool RunTip(int captionId, bool yesNo);
    // CmdToggleStartWith.
    void toggleStartWithAfterCalculation();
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
    // HolidayCommandHost: what marking and unmarking ask of the dialog.
    std::optional<HolidayEntry> askHolidayEntry(TDate date) override;
    void setWaitCursor(bool on) override;
    void beginReload() override;
    void endReload() override;
    void holidaysChanged() override;
    void showConflicts() override;

    const CalendarSide& side(Side side) const { return m_sides[index(side)].model; }
    const CalendarWindow& view(Side side) const { return *m_sides[index(side)].view; }
    const LastAction& lastAction() const { return m_lastAction; }
    const HolidayCalendar& holidays() const { return m_holidays; }
    TDate currentDate() const { return m_today; }
    const MainDialogSettings& settings() const { return m_settings; }
    MyHint* hint() const { return m_hint.get(); }
    bool hintTimerRunning() const { return m_hintTimer.isActive(); }
    // Both views forget the cell they last hinted.
    void resetHover();
    QWidget* control(int id) const;
    // The accessible description of a view: "July 2024, selected Monday 1 July 2024, 2024-07-01".
    QString viewDescription(Side side) const;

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
    struct SideState {
        CalendarSide model{EarliestDate};
        std::unique_ptr<CalendarWindow> view;
        QRect rect;
        QLabel* title = nullptr;
        RepeatButton* previous = nullptr;
        QPushButton* today = nullptr;
        RepeatButton* next = nullptr;
        QComboBox* month = nullptr;
        QComboBox* day = nullptr;
        EscapeEdit* year = nullptr;
        QScrollBar* spin = nullptr;
        EscapeEdit* dayOfYear = nullptr;
        QLabel* week = nullptr;
        QWidget* access = nullptr; // carries the view's accessible name and description
    };

    // What a refresh leaves as the user typed or chose it.
    enum Keep : unsigned { KeepNone = 0, KeepYear = 1, KeepDayOfYear = 2, KeepMonthList = 4 };

    QuorvelDlg(CountingSemaphore* semaphore, std::unique_ptr<HolidayDB> db);
    static std::size_t index(Side side) { return side == Side::Left ? 0 : 1; }
    SideState& state(Side side) { return m_sides[index(side)]; }

    void buildControls();
    void bindSide(Side side);
    void initialiseSide(Side side, TDate shown);

    // The common ending of a navigation.
    void refreshSide(Side side, unsigned keep = KeepNone);
    void fillDayList(Side side);
    void setResult(QLabel* label, const QString& text);
    void clearResults();
    void updateAccess(Side side);

    // Navigation handlers.
    void previousMonth(Side side);
    void nextMonth(Side side);
    void today(Side side);
    void monthChosen(Side side, int index);
    void dayChosen(Side side, int index);
    void yearEdited(Side side, const QString& text);
    void yearSpun(Side side, int action);
    void dayOfYearEdited(Side side, const QString& text);
    void amountChanged(const QString& text);
    void daySelectedByClick(Side side, int day);

    // Calculation: CalculateFlow decides, these show.
    void showRefusal(const CalcCheck& check) override;
    bool cautionWanted(int tip) override;
    void showCaution(int tip) override;
    void setCalculating(bool on) override;
    void showResult(Side target, TDate date) override;
    void showFailure(const CalcResult& result) override;
    void updateCounts() override { UpdateCounts(); }
    void focusAmount() override;
    void setBusy(bool busy, int mode);
    void showCalcResult(Side target, TDate result);
    void recordCalculation();

    void saveWindowSelections();

    // The edit commands of a side, after the right view's caution.
    void editCommand(int id, Side side);
    void markHoliday(Side side);
    void unmarkHoliday(Side side);
    void copyDate(Side side);
    void copyDateSpecial(Side side);
    void pasteDate(Side side);
    void goTo(Side side);
    // Shows `date` on a side with its day selected (go to, paste).
    void showDate(Side side, TDate date);
    void printLastAction(PrintMode mode);
    // The iCalendar exchange of the File menu and the ready-made holiday sets.
    void importHolidays();
    void exportHolidays();
    void addHolidaySet();
    // Loads the definitions again after a change of many at once, then refreshes and offers
    // the conflicts, as marking does.
    void reloadAfterChange();
    void countCriteriaDialog();
    Side sideAt(QPoint point, bool& inside) const;

    CountingSemaphore* m_semaphore;
    std::unique_ptr<HolidayDB> m_db;
    HolidayCalendar m_holidays;
    StatusSink* m_status = nullptr;
    Settings* m_store = nullptr;
    std::unique_ptr<TemplateControls> m_controls;
    std::array<SideState, 2> m_sides;
    QSize m_templateSize;
    QRect m_compactRect;

    QRadioButton* m_startLeft = nullptr;
    QRadioButton* m_startRight = nullptr;
    QRadioButton* m_plus = nullptr;
    QRadioButton* m_minus = nullptr;
    QComboBox* m_unit = nullptr;
    EscapeEdit* m_amount = nullptr;
    QPushButton* m_calculate = nullptr;
    QComboBox* m_actualUnit = nullptr;
    QLabel* m_countable = nullptr;
    QLabel* m_actual = nullptr;

    CalendarPalette m_palette;
    TDate m_today;
    CountCriteria m_criteria;
    MainDialogSettings m_settings;
    LastAction m_lastAction;
    bool m_toggleStartWith = false;
    bool m_firstLoad = true;
    bool m_countsShown = false; // set once the first holiday load has finished

    // Busy state: timer 1 blinks the status text.
    QTimer m_busyTimer;
    bool m_busy = false;
    bool m_spinTelling = false; // a year spin's message box is on screen
    bool m_blinkShow = true;
    int m_statusMode = 0;
    int m_pendingTip = -1;

    // The hover hint: timer 2 and the popup.
    struct HintRequest {
        int side = 1;
        int day = 0;
        int left = 0, top = 0, right = 0;
        int ticks = 0;
        QPoint anchor;
    } m_hintRequest;
    QTimer m_hintTimer;
    std::unique_ptr<MyHint> m_hint;

    std::unique_ptr<HolidayCommands> m_holidayCommands;
    PrintController m_print; // keeps the printer chosen last for the run
    DialogHelp m_dialogHelp;
};

} // namespace quorvel
