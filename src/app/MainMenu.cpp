#include "app/MainMenu.h"

#include "res/StringTable.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <utility>

namespace quorvel {

MainMenu::MainMenu(QMenuBar& bar, QWidget* owner) {
    QMenu* file = bar.addMenu(QStringLiteral("&File"));
    add(*file, CmdViewHolidayDefinitions, QStringLiteral("&View Holiday Definitions"));
    // The holiday exchange sits with the holiday list, so Exit stays the last item.
    add(*file, CmdImportHolidays, QStringLiteral("&Import Holidays..."));
    add(*file, CmdExportHolidays, QStringLiteral("Export &Holidays..."));
    add(*file, CmdAddHolidaySet, QStringLiteral("&Add Holiday Set..."));
    file->addSeparator();
    add(*file, CmdPageSetup, QStringLiteral("Page &Setup..."));
    add(*file, CmdPrint, QStringLiteral("&Print..."), QStringLiteral("Ctrl+P"));
    file->addSeparator();
    add(*file, CmdExit, QStringLiteral("&Exit"));

    QMenu* edit = bar.addMenu(QStringLiteral("&Edit"));
    addSideSubmenu(*edit, CmdMarkSubmenu, QStringLiteral("&Mark as Holiday"));
    addSideSubmenu(*edit, CmdUnmarkSubmenu, QStringLiteral("&Unmark as Holiday"));
    edit->addSeparator();
    addSideSubmenu(*edit, CmdCopySubmenu, QStringLiteral("&Copy Date"));
    addSideSubmenu(*edit, CmdCopySpecialSubmenu, QStringLiteral("Copy Date &Special..."));
    addSideSubmenu(*edit, CmdPasteSubmenu, QStringLiteral("&Paste Date"));
    edit->addSeparator();
    addSideSubmenu(*edit, CmdGoToSubmenu, QStringLiteral("&Go To..."));

    QMenu* options = bar.addMenu(QStringLiteral("&Options"));
    add(*options, CmdToggleStartWith, QStringLiteral("&Toggle 'Start With' After Calculation"))
        ->setCheckable(true);
    add(*options, CmdReturnToSystray, QStringLiteral("&Return to Systray"),
        QStringLiteral("Ctrl+Z"));
    options->addSeparator();
    add(*options, CmdCount, QStringLiteral("&Count..."));
    add(*options, CmdOther, QStringLiteral("&Other..."));
    options->addSeparator();
    addZoomSubmenu(*options);

    QMenu* help = bar.addMenu(QStringLiteral("&Help"));
    add(*help, CmdHelp, QStringLiteral("&Help"), QStringLiteral("F1"));
    help->addSeparator();
    add(*help, CmdAbout, QStringLiteral("&About..."));

    m_top = {{0, file}, {1, edit}, {2, options}, {3, help}};

    m_leftContext = sideContextMenu(owner, Side::Left);
    m_rightContext = sideContextMenu(owner, Side::Right);
    m_tray = new QMenu(owner);
    m_tray->setAccessibleName(QStringLiteral("Quorvel"));
    const std::pair<int, const char*> trayItems[] = {
        {CmdRestore, "&Restore"}, {CmdAbout, "&About..."}, {0, ""}, {CmdExit, "&Exit"}};
    for (const auto& [id, text] : trayItems) {
        if (id == 0) {
            m_tray->addSeparator();
            continue;
        }
        QAction* item = m_tray->addAction(QString::fromLatin1(text));
        item->setData(id);
    }
}

QMenu* MainMenu::sideContextMenu(QWidget* owner, Side side) {
    auto* menu = new QMenu(owner);
    menu->setAccessibleName(side == Side::Left ? QStringLiteral("Left calendar menu")
                                               : QStringLiteral("Right calendar menu"));
    const std::pair<int, const char*> items[] = {
        {CmdMarkSubmenu, "&Mark as Holiday"}, {CmdUnmarkSubmenu, "&Unmark as Holiday"},
        {CmdCopySubmenu, "&Copy Date"},       {CmdCopySpecialSubmenu, "Copy Date &Special..."},
        {CmdPasteSubmenu, "&Paste Date"},     {CmdGoToSubmenu, "&Go To..."},
    };
    for (const auto& [submenuId, text] : items) {
        QAction* item = menu->addAction(QString::fromLatin1(text));
        item->setData(submenuId + static_cast<int>(side)); // the submenu's left or right item
    }
    return menu;
}

std::vector<QMenu*> MainMenu::allMenus() const {
    std::vector<QMenu*> menus{m_leftContext, m_rightContext, m_tray, m_zoom};
    for (const auto& [position, menu] : m_top)
        menus.push_back(menu);
    for (const auto& [id, menu] : m_submenus)
        menus.push_back(menu);
    return menus;
}

QAction* MainMenu::add(QMenu& menu, int id, const QString& text, const QString& shortcutText) {
    // The shortcut text shows right-aligned; the keys themselves are the accelerators'.
    QAction* action = menu.addAction(shortcutText.isEmpty() ? text : text + u'\t' + shortcutText);
    action->setData(id);
    action->setObjectName(QStringLiteral("cmd%1").arg(id));
    m_actions[id] = action;
    return action;
}

void MainMenu::addZoomSubmenu(QMenu& options) {
    const auto text = [](int id) { return QString::fromUtf8(stringById(id)); };
    QMenu* zoom = options.addMenu(text(IdsMenuZoom));
    m_zoom = zoom;
    auto* levels = new QActionGroup(zoom);
    const std::pair<int, int> items[] = {{CmdZoom100, IdsMenuZoom100},
                                         {CmdZoom125, IdsMenuZoom125},
                                         {CmdZoom150, IdsMenuZoom150},
                                         {CmdZoom200, IdsMenuZoom200},
                                         {CmdZoomFollowDesktop, IdsMenuZoomFollowDesktop}};
    for (const auto& [id, textId] : items) {
        QAction* level =
            add(*zoom, id, text(textId), id == CmdZoom100 ? QStringLiteral("Ctrl+0") : QString());
        level->setCheckable(true);
        levels->addAction(level);
    }
    zoom->addSeparator();
    add(*zoom, CmdZoomIn, text(IdsMenuZoomIn), QStringLiteral("Ctrl++"));
    add(*zoom, CmdZoomOut, text(IdsMenuZoomOut), QStringLiteral("Ctrl+-"));
}

void MainMenu::addSideSubmenu(QMenu& edit, int submenuId, const QString& title) {
    QMenu* submenu = edit.addMenu(title);
    submenu->menuAction()->setData(submenuId);
    add(*submenu, submenuId + 1, QStringLiteral("&Left Calendar View"));
    add(*submenu, submenuId + 2, QStringLiteral("&Right Calendar View"));
    m_submenus[submenuId] = submenu;
}

QAction* MainMenu::action(int id) const {
    const auto it = m_actions.find(id);
    return it != m_actions.end() ? it->second : nullptr;
}

QMenu* MainMenu::submenu(int id) const {
    const auto it = m_submenus.find(id);
    return it != m_submenus.end() ? it->second : nullptr;
}

} // namespace quorvel
