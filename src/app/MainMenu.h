#pragma once

#include <QString>
#include <map>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quorvel {

// Command ids of the menus.
enum MenuCommand : int {
    CmdViewHolidayDefinitions = 601,
    CmdPageSetup = 602,
    CmdPrint = 603,
    CmdPrintNow = 604,
    CmdMarkSubmenu = 606,
    CmdMarkLeft = 607,
    CmdMarkRight = 608,
    CmdUnmarkSubmenu = 609,
    CmdUnmarkLeft = 610,
    CmdUnmarkRight = 611,
    CmdCopySubmenu = 612,
    CmdCopyLeft = 613,
    CmdCopyRight = 614,
    CmdCopySpecialSubmenu = 615,
    CmdCopySpecialLeft = 616,
    CmdCopySpecialRight = 617,
    CmdPasteSubmenu = 618,
    CmdPasteLeft = 619,
    CmdPasteRight = 620,
    CmdGoToSubmenu = 621,
    CmdGoToLeft = 622,
    CmdGoToRight = 623,
    CmdToggleStartWith = 626,
    CmdReturnToSystray = 628,
    CmdCount = 631,
    CmdOther = 632,
    CmdHelp = 634,
    CmdAbout = 635,
    CmdRestore = 636,
    CmdExit = 24310,
};

// The main menu (File, Edit with its six left/right submenus, Options, Help), its actions by
// command id and the submenus by the id before their first item.
class MainMenu {
public:
    explicit MainMenu(QMenuBar& bar);

    QAction* action(int id) const;
    QMenu* submenu(int id) const;
    // The four top-level menus in order.
    const std::map<int, QMenu*>& topMenus() const { return m_top; }

private:
    QAction* add(QMenu& menu, int id, const QString& text, const QString& shortcutText = {});
    void addSideSubmenu(QMenu& edit, int submenuId, const QString& title);

    std::map<int, QAction*> m_actions;
    std::map<int, QMenu*> m_submenus;
    std::map<int, QMenu*> m_top; // by position
};

} // namespace quorvel
