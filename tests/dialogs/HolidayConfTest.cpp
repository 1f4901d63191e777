#include "dialogs/HolidayConf.h"

#include "ScriptedMessageBox.h"
#include "WhenShown.h"
#include "WindowFixture.h"
#include "dialogs/HolidayDefs.h"
#include "holidays/expansion/HolidayCalendar.h"
#include "holidays/storage/HolidayStore.h"
#include "settings/Settings.h"

#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::ScriptedMessageBox;
using testing::whenShown;

class HolidayConfTest : public testing::WindowFixture {
protected:
    // 25 December of `year`; recurring on the same date when `from` is given.
    void add(int year, std::string description, int from = 0, int thru = 0) {
        ASSERT_EQ(m_db.insert({"1", year, 12, 25, std::move(description), from, thru,
                               from != 0 ? "1" : "", ""})
                      .outcome,
                  HolidayStore::Insert::Stored);
    }
    // Christmas 2024 and 2025 stored on their own and by a recurring Xmas: two conflicts.
    const ConflictList& twoConflicts() {
        add(2000, "Xmas", 2000, 2030);
        add(2024, "Christmas");
        add(2025, "Christmas");
        return load();
    }
    const ConflictList& load() {
        EXPECT_FALSE(m_calendar.LoadHolidays(m_db));
        return m_calendar.conflicts();
    }

    ScriptedMessageBox m_boxes;
    std::unique_ptr<HolidayStore> m_store = openTable();
    HolidayStore& m_db = *m_store;
    Settings m_userSettings;
    HolidayCalendar m_calendar;
};

TEST_F(HolidayConfTest, ListsTheConflictsInOrderAcrossAnExtentOf800Pixels) {
    const ConflictList& conflicts = twoConflicts();
    ASSERT_EQ(conflicts.count(), 2u);
    HolidayConf dialog(nullptr, conflicts, m_db, m_userSettings);
    dialog.show();
    settle();
    EXPECT_EQ(dialog.windowTitle(), "Holiday Conflicts");
    QAbstractItemModel* rows = dialog.list()->model();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->index(0, 0).data().toString().toStdString(),
              "2024-12-25 already defined as Xmas by base date 2000-12-25 - Christmas defined by "
              "base date 2024-12-25 ignored");
    EXPECT_EQ(rows->index(1, 0).data().toString().toStdString(), conflicts.text(1));
    const QScrollBar* across = dialog.list()->horizontalScrollBar();
    EXPECT_EQ(across->maximum() + dialog.list()->viewport()->width(), 800);
}

TEST_F(HolidayConfTest, AHugeListOpensWithEveryRowReachable) {
    // A hundred definitions of the same day every year: 99 texts a year, over 220,000 in all.
    for (int base = 1800; base < 1900; ++base)
        add(base, "Same", 1753, 3999);
    const ConflictList& conflicts = load();
    ASSERT_GT(conflicts.count(), 220000u);
    HolidayConf dialog(nullptr, conflicts, m_db, m_userSettings);
    dialog.show();
    settle();
    QListView* list = dialog.list();
    const int last = list->model()->rowCount() - 1;
    ASSERT_EQ(static_cast<std::size_t>(last) + 1, conflicts.count());
    list->scrollToBottom();
    const QModelIndex bottom = list->model()->index(last, 0);
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(bottom)));
    EXPECT_EQ(bottom.data().toString().toStdString(), conflicts.text(conflicts.count() - 1));
}

TEST_F(HolidayConfTest, EachDefinitionsWindowOpensATitleBarDownAndRightOfTheLast) {
    const ConflictList& conflicts = twoConflicts();
    whenShown<HolidayConf>([&](HolidayConf& dialog) {
        const QPoint pressed = dialog.viewDefinitionsButton()->mapToGlobal(
            dialog.viewDefinitionsButton()->rect().center());
        const QPoint alone = HolidayDefs(nullptr, m_db, m_userSettings).pos();
        QTest::mouseClick(dialog.viewDefinitionsButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.viewDefinitionsButton(), Qt::LeftButton);
        const QList<HolidayDefs*> opened = dialog.findChildren<HolidayDefs*>();
        ASSERT_EQ(opened.size(), 2);
        const int step = opened[0]->pos().x() - alone.x();
        EXPECT_GT(step, 0);
        EXPECT_EQ(opened[0]->pos(), alone + QPoint(step, step));
        EXPECT_EQ(opened[1]->pos(), opened[0]->pos() + QPoint(step, step));
        for (HolidayDefs* definitions : opened) {
            QPushButton* close = definitions->closeButton();
            EXPECT_FALSE(QRect(close->mapToGlobal(QPoint()), close->size()).contains(pressed))
                << "a second press would close the window it opened";
        }
        dialog.closeButton()->click();
    });
    HolidayConf::showConflicts(nullptr, conflicts, m_db, m_userSettings);
}

TEST_F(HolidayConfTest, EachPressOpensOneMoreDefinitionsWindowAndAllCloseWithTheDialog) {
    const ConflictList& conflicts = twoConflicts();
    std::vector<QPointer<HolidayDefs>> opened;
    whenShown<HolidayConf>([&](HolidayConf& dialog) {
        QTest::mouseClick(dialog.viewDefinitionsButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.viewDefinitionsButton(), Qt::LeftButton);
        for (HolidayDefs* definitions : dialog.findChildren<HolidayDefs*>())
            opened.emplace_back(definitions);
        ASSERT_EQ(opened.size(), 2u);
        for (const auto& definitions : opened) {
            EXPECT_TRUE(definitions->isVisible());
            EXPECT_FALSE(definitions->isModal());
            EXPECT_EQ(definitions->list()->topLevelItemCount(), 3);
        }
        // A click through the window system, which the modal conflicts dialog would block for
        // any window not its own: the first list closes, the dialog stays.
        QPushButton* close = opened[0]->closeButton();
        QTest::mouseClick(opened[0]->windowHandle(), Qt::LeftButton, {},
                          close->mapTo(opened[0], close->rect().center()));
        settle();
        EXPECT_TRUE(opened[0].isNull());
        EXPECT_TRUE(opened[1]->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
        dialog.closeButton()->click();
    });
    HolidayConf::showConflicts(nullptr, conflicts, m_db, m_userSettings);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[1].isNull());
}

TEST_F(HolidayConfTest, HelpAsksForTheConflictsTopic) {
    int asked = 0;
    DialogHelp help;
    help.topic = [&](int context) { asked = context; };
    HolidayConf dialog(nullptr, twoConflicts(), m_db, m_userSettings, help);
    dialog.show();
    QTest::mouseClick(dialog.helpButton(), Qt::LeftButton);
    EXPECT_EQ(asked, 259);
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace quorvel
