#pragma once

#include "res/CommandIds.h"
#include "res/Side.h"

#include <QString>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quorvel {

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
    QMenu* contextMenu(Side side) const {
        return side == Side::Left ? m_leftContext : m_rightContext;
    }
    QMenu* zoomMenu() const { return m_zoom; }
    QMenu* trayMenu() const { return m_tray; }
    // Every menu, for the enabling pass when one opens.
    std::vector<QMenu*> allMenus() const;

private:
    QAction* add(QMenu& menu, int id, const QString& text, const QString& shortcutText = {});
    void addSideSubmenu(QMenu& edit, int submenuId, const QString& title);
    // The five levels as a choice of one, then the steps.
    void addZoomSubmenu(QMenu& options);
    QMenu* sideContextMenu(QWidget* owner, Side side);

    std::map<int, QAction*> m_actions;
    QMenu* m_zoom = nullptr;
    std::map<int, QMenu*> m_submenus;
    std::map<int, QMenu*> m_top; // by position
    QMenu* m_leftContext = nullptr;
    QMenu* m_rightContext = nullptr;
    QMenu* m_tray = nullptr;
};

} // namespace quorvel
