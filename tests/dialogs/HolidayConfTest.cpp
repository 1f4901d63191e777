#include "dialogs/HolidayConf.h"

#include "ScriptedMessageBox.h"
#include "WhenShown.h"
#include "WindowFixture.h"
#include "dialogs/HolidayDefs.h"
#include "holidays/ConflictList.h"
#include "holidays/HolidayDB.h"
#include "settings/RegCtl.h"

#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::ScriptedMessageBox;
using testing::whenShown;

std::string conflict(int year) {
    return std::to_string(year) + "-12-25 already defined as Xmas by base date 2000-12-25 - " +
           "Christmas defined by base date " + std::to_string(year) + "-12-25 ignored";
}

class HolidayConfTest : public testing::WindowFixture {
protected:
    ScriptedMessageBox m_boxes;
    HolidayDB m_db{m_env};
    RegCtl m_reg;
    ConflictList m_conflicts;
};

TEST_F(HolidayConfTest, ListsTheConflictsInOrderAcrossAnExtentOf800Pixels) {
    m_conflicts.assign({conflict(2025), conflict(2024)});
    HolidayConf dialog(nullptr, m_conflicts, m_db, m_reg);
    dialog.show();
    settle();
    EXPECT_EQ(dialog.windowTitle(), "Holiday Conflicts");
    QAbstractItemModel* rows = dialog.list()->model();
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->index(0, 0).data().toString().toStdString(), conflict(2024));
    EXPECT_EQ(rows->index(1, 0).data().toString().toStdString(), conflict(2025));
    const QScrollBar* across = dialog.list()->horizontalScrollBar();
    EXPECT_EQ(across->maximum() + dialog.list()->viewport()->width(), 800);
}

TEST_F(HolidayConfTest, AHugeListOpensWithEveryRowReachable) {
    std::vector<std::string> texts;
    for (int i = 0; i < 200000; ++i)
        texts.push_back(conflict(1800 + i % 2000) + " " + std::to_string(i));
    m_conflicts.assign(std::move(texts));
    HolidayConf dialog(nullptr, m_conflicts, m_db, m_reg);
    dialog.show();
    settle();
    QListView* list = dialog.list();
    ASSERT_EQ(list->model()->rowCount(), 200000);
    list->scrollToBottom();
    const QModelIndex last = list->model()->index(199999, 0);
    EXPECT_TRUE(list->viewport()->rect().intersects(list->visualRect(last)));
    EXPECT_EQ(last.data().toString().toStdString(), m_conflicts[199999]);
}

TEST_F(HolidayConfTest, EachPressOpensOneMoreDefinitionsWindowAndAllCloseWithTheDialog) {
    m_conflicts.assign({conflict(2024)});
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
        }
        EXPECT_EQ(QApplication::activeModalWidget(), &dialog); // the conflicts stay modal
        dialog.closeButton()->click();
    });
    HolidayConf::showConflicts(nullptr, m_conflicts, m_db, m_reg);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_TRUE(opened[0].isNull() && opened[1].isNull());
}

TEST_F(HolidayConfTest, AClosedDefinitionsWindowIsGoneAndHelpAsksForTheTopic) {
    m_conflicts.assign({conflict(2024)});
    HolidayConf dialog(nullptr, m_conflicts, m_db, m_reg);
    int asked = 0;
    dialog.setHelpRequest([&](int context) { asked = context; });
    dialog.show();
    QTest::mouseClick(dialog.helpButton(), Qt::LeftButton);
    EXPECT_EQ(asked, 259);

    QTest::mouseClick(dialog.viewDefinitionsButton(), Qt::LeftButton);
    QPointer<HolidayDefs> definitions = dialog.findChild<HolidayDefs*>();
    ASSERT_TRUE(definitions);
    definitions->closeButton()->click();
    settle();
    EXPECT_TRUE(definitions.isNull());
    EXPECT_TRUE(dialog.isVisible());
}

} // namespace
} // namespace quorvel
