#pragma once

#include <QString>
#include <map>
#include <vector>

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
    CmdAlwaysOnTop = 625,
    CmdToggleStartWith = 626,
    CmdPlaceInSystray = 627,
    CmdReturnToSystray = 628,
    CmdRunAtStartup = 629,
    CmdDesktopShortcut = 630,
    CmdCount = 631,
    CmdOther = 632,
    CmdHelp = 634,
    CmdAbout = 635,
    CmdRestore = 636,
    CmdRetainWindowSelections = 637,
    CmdCurrentDateLeft = 638,
    CmdCurrentDateRight = 639,
    CmdPromptBeforeClosing = 640,
    CmdSplashMinimum = 641,
    CmdReturnToSystrayOnMinimise = 642,
    CmdImportHolidays = 643,
    CmdExportHolidays = 644,
    CmdAddHolidaySet = 645,
    CmdExit = 24310,
};

// The menus: the main menu (File, Edit with its six left/right submenus, Options, Help), the
// left and right calendar views' context menus and the tray menu. Every item carries its
// command id as its data; the main menu's submenus carry the id before their first item.
class MainMenu {
public:
    MainMenu(QMenuBar& bar, QWidget* owner);

    QAction* action(int id) const;
    QMenu* submenu(int id) const;
    // The four top-level menus in order.
    const std::map<int, QMenu*>& topMenus() const { return m_top; }
    // The context menu of a side: 1 left, 2 right.
    QMenu* contextMenu(int side) const { return side == 1 ? m_leftContext : m_rightContext; }
    QMenu* trayMenu() const { return m_tray; }
    // Every menu, for the enabling pass when one opens.
    std::vector<QMenu*> allMenus() const;

private:
    QAction* add(QMenu& menu, int id, const QString& text, const QString& shortcutText = {});
    void addSideSubmenu(QMenu& edit, int submenuId, const QString& title);
    QMenu* sideContextMenu(QWidget* owner, int side);

    std::map<int, QAction*> m_actions;
    std::map<int, QMenu*> m_submenus;
    std::map<int, QMenu*> m_top; // by position
    QMenu* m_leftContext = nullptr;
    QMenu* m_rightContext = nullptr;
    QMenu* m_tray = nullptr;
};

} // namespace quorvel
