#pragma once

#include "dialogs/DialogHelp.h"

#include <QDialog>
#include <QPointer>

class QListView;
class QPushButton;

namespace quorvel {

class ConflictList;
class HolidayDefs;
class HolidayRows;
class Settings;

// "Holiday Conflicts": the occurrences the last load dropped, and a way to the definitions
// behind them. Its Help button asks for topic 259; its controls have no pop-ups. Each press of
// "View Holiday Definitions" opens one more definitions window beside it; they all close with this
// dialog.
class HolidayConf : public QDialog {
    Q_OBJECT
public:
    static constexpr int HelpTopic = 259;
    static constexpr int HorizontalExtent = 800; // pixels the list scrolls across

    // Shows the conflicts modally; the references are lent, not kept beyond the dialog.
    static void showConflicts(QWidget* parent, const ConflictList& conflicts, HolidayRows& rows,
                              Settings& reg, const DialogHelp& help = {});

    HolidayConf(QWidget* parent, const ConflictList& conflicts, HolidayRows& rows, Settings& reg,
                const DialogHelp& help = {});

    QListView* list() const { return m_list; }
    QPushButton* viewDefinitionsButton() const { return m_viewDefinitions; }
    QPushButton* closeButton() const { return m_close; }
    QPushButton* helpButton() const { return m_helpButton; }

private:
    void viewDefinitions();

    HolidayRows& m_rows;
    Settings& m_userSettings;
    QListView* m_list = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_viewDefinitions = nullptr;
    QPushButton* m_helpButton = nullptr;
    QPointer<HolidayDefs> m_lastDefinitions; // the newest still open
};

} // namespace quorvel
