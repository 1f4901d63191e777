#pragma once

#include "dialogs/DialogHelp.h"
#include "ui/HolidayCommands.h"

#include <functional>
#include <memory>

class QWidget;

namespace quorvel {

class BusyGate;
class CountingSemaphore;
class HolidayCalendar;
class HolidayStore;
class Settings;

// The holiday commands of the main window (marking and unmarking a day, the iCalendar exchange,
// the ready-made sets, the definitions and conflicts lists) and what they ask of it: the busy
// state around a reload, the views flagged anew after a change.
class HolidayActions : public HolidayCommandHost {
public:
    struct Parts {
        QWidget* window = nullptr; // owns the dialogs and boxes these open
        HolidayStore* store = nullptr;
        HolidayCalendar* holidays = nullptr;
        CountingSemaphore* semaphore = nullptr;
        BusyGate* busy = nullptr;
        const DialogHelp* help = nullptr;
        // After every change: both views flagged anew, the counts, the last action.
        std::function<void()> refreshViews;
    };

    explicit HolidayActions(const Parts& parts);
    ~HolidayActions() override;

    void setSettingsStore(Settings* reg) { m_userSettings = reg; }

    void markHoliday(TDate date);
    void unmarkHoliday(TDate date);
    void importHolidays();
    void exportHolidays();
    void addHolidaySet();
    void viewDefinitions();

    // HolidayCommandHost.
    std::optional<HolidayEntry> askHolidayEntry(TDate date) override;
    void setWaitCursor(bool on) override;
    void beginReload() override;
    void endReload() override;
    void holidaysChanged() override;
    void showConflicts() override;

private:
    // Loads the definitions again after a change of many at once, then refreshes.
    void reloadAfterChange();

    Parts m_parts;
    Settings* m_userSettings = nullptr;
    std::unique_ptr<HolidayCommands> m_commands;
};

} // namespace quorvel
