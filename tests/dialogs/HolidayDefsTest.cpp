#include "dialogs/HolidayDefs.h"

#include "ScriptedMessageBox.h"
#include "WhenShown.h"
#include "WindowFixture.h"
#include "holidays/storage/HolidayStore.h"
#include "platform/qt/ScreenMetrics.h"
#include "settings/Settings.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <fstream>
#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::ScriptedMessageBox;
using testing::whenShown;

class HolidayDefsTest : public testing::WindowFixture {
protected:
    ~HolidayDefsTest() override { setScreenDpi(96); }

    void add(const HolidayRow& row) {
        ASSERT_EQ(m_db.insert(row).outcome, HolidayStore::Insert::Stored);
    }
    std::unique_ptr<HolidayDefs> open() {
        auto dialog = std::make_unique<HolidayDefs>(nullptr, m_db, m_userSettings);
        dialog->show();
        settle();
        return dialog;
    }
    static std::vector<int> widths(const HolidayDefs& dialog) {
        std::vector<int> all;
        for (int column = 0; column < dialog.list()->columnCount(); ++column)
            all.push_back(dialog.list()->header()->sectionSize(column));
        return all;
    }
    static std::vector<std::string> rowTexts(const HolidayDefs& dialog) {
        std::vector<std::string> rows;
        QTreeWidget* list = dialog.list();
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            std::string line;
            for (int column = 0; column < list->columnCount(); ++column) {
                if (column > 0)
                    line += '|';
                line += list->topLevelItem(i)->text(column).toStdString();
            }
            rows.push_back(line);
        }
        return rows;
    }

    ScriptedMessageBox m_boxes;
    std::unique_ptr<HolidayStore> m_store = openTable();
    HolidayStore& m_db = *m_store;
    Settings m_userSettings;
};

TEST_F(HolidayDefsTest, ListsEveryDefinitionInTableOrderUnderTheSevenHeadings) {
    auto empty = open();
    EXPECT_EQ(empty->windowTitle(), "View Holiday Definitions");
    QStringList headings;
    for (int column = 0; column < empty->list()->columnCount(); ++column)
        headings << empty->list()->headerItem()->text(column);
    EXPECT_EQ(headings, (QStringList{"Description", "Recur", "Base Date", "From Yr", "Thru Yr",
                                     "Recur Type", "Recur Rules"}));
    EXPECT_EQ(empty->list()->topLevelItemCount(), 0);
    EXPECT_EQ(widths(*empty), (std::vector<int>{136, 42, 70, 49, 49, 83, 200}));

    // Type, year, month, day, description, from, thru, rule, option: as the table holds them.
    add({"1", 2024, 12, 25, "Christmas", 1990, 2030, "1", "1"});
    add({"1", 2024, 12, 24, "Eve", 0, 0, "", ""});
    add({"1", 2019, 11, 28, "Thanksgiving", 2000, 2040, "2", ""});
    EXPECT_EQ(rowTexts(*open()),
              (std::vector<std::string>{
                  "Thanksgiving|Yes|2019/11/28|2000|2040|Same Wk/Day|",
                  "Eve|No|2024/12/24||||",
                  "Christmas|Yes|2024/12/25|1990|2030|Same Date|Falls on: Sat, mrk Fri .. Sun, "
                  "mrk Mon",
              }));
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(HolidayDefsTest, CloseKeepsTheLayoutForTheNextOpeningAndEscapeDoesNot) {
    const std::vector<int> chosen{150, 40, 80, 50, 50, 90, 150};
    QPoint place;
    int width = 0;
    {
        auto dialog = open();
        for (int column = 0; column < 7; ++column)
            dialog->list()->header()->resizeSection(column,
                                                    chosen[static_cast<std::size_t>(column)]);
        dialog->move(101, 87);
        dialog->resize(dialog->width() - 30, dialog->height());
        settle();
        place = dialog->pos();
        width = dialog->width();
        QTest::mouseClick(dialog->closeButton(), Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    }
    ASSERT_EQ(place, QPoint(101, 87));
    {
        auto dialog = open();
        EXPECT_EQ(widths(*dialog), chosen);
        EXPECT_EQ(dialog->pos(), place);
        EXPECT_EQ(dialog->width(), width);

        dialog->list()->header()->resizeSection(0, 60);
        dialog->move(300, 300);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
    }
    {
        auto dialog = open();
        EXPECT_EQ(widths(*dialog), chosen);
        EXPECT_EQ(dialog->pos(), place);
        dialog->list()->header()->resizeSection(0, 60);
        dialog->close(); // the close box stores nothing either
    }
    EXPECT_EQ(widths(*open()), chosen);
    EXPECT_TRUE(m_boxes.shown().empty());
}

TEST_F(HolidayDefsTest, AnotherResolutionGetsScaledDefaultsAndACentredWindow) {
    setScreenDpi(120);
    auto fresh = open();
    EXPECT_EQ(widths(*fresh), (std::vector<int>{170, 52, 87, 61, 61, 103, 250}));
    const QRect screen = fresh->screen()->geometry();
    // Centred as placed before showing, when the frame's size is not known yet.
    EXPECT_EQ(fresh->pos().x(), (screen.width() - fresh->width()) / 2);
    EXPECT_EQ(fresh->pos().y(), (screen.height() - fresh->height()) / 2);

    fresh->move(40, 50);
    QTest::mouseClick(fresh->closeButton(), Qt::LeftButton); // stored at 120 dpi
    setScreenDpi(96);
    auto other = open();
    EXPECT_EQ(widths(*other)[0], 136);
    EXPECT_NE(other->pos(), QPoint(40, 50));
}

TEST_F(HolidayDefsTest, APlaceSavedLowOnALargerScreenIsCentredOnASmallerOne) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    HolDefsSettings saved;
    saved.x = 100;
    saved.y = screen.bottom() - 4; // on screen, but the title bar is not
    ASSERT_FALSE(writeHolDefs(m_userSettings, saved, 96).failed());
    auto dialog = open();
    EXPECT_EQ(dialog->pos(), QPoint((screen.width() - dialog->width()) / 2,
                                    (screen.height() - dialog->height()) / 2));
}

TEST_F(HolidayDefsTest, SizesHorizontallyBetweenItsColumnsAndItsList) {
    auto dialog = open();
    const int listWidth = dialog->list()->width();
    EXPECT_EQ(dialog->maximumWidth(), listWidth);
    EXPECT_EQ(dialog->minimumWidth(), std::min(listWidth, 629));
    EXPECT_EQ(dialog->minimumHeight(), dialog->height());
    EXPECT_EQ(dialog->maximumHeight(), dialog->height());

    dialog->list()->header()->resizeSection(6, 100); // the columns now sum to 529
    EXPECT_EQ(dialog->minimumWidth(), 529);
    dialog->resize(300, dialog->height());
    EXPECT_EQ(dialog->width(), 529);
    EXPECT_EQ(dialog->list()->width(), listWidth); // the list keeps its size
    const QRect close = dialog->closeButton()->geometry();
    EXPECT_EQ(close.left(), (529 - close.width()) / 2); // but Close stays in sight
}

TEST_F(HolidayDefsTest, ASettingsFailureOnCloseIsShownAndTheWindowStillCloses) {
    const std::filesystem::path broken = m_dir.path() / "broken.db";
    std::ofstream(broken, std::ios::binary) << std::string(4096, 'x');
    Settings reg(broken);
    HolidayDefs dialog(nullptr, m_db, reg);
    dialog.show();
    QTest::mouseClick(dialog.closeButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, broken.string() +
                                           ": file is not a database\n"
                                           "Couldn't create registry key - HolDefColWidth");
    EXPECT_EQ(m_boxes.shown()[0].caption, "Registry Error");
    EXPECT_EQ(m_boxes.shown()[0].flags, MbOk);
}

TEST_F(HolidayDefsTest, TheViewCommandShowsTheListModally) {
    bool modal = false;
    whenShown<HolidayDefs>([&](HolidayDefs& dialog) {
        modal = dialog.isModal();
        dialog.closeButton()->click();
    });
    HolidayDefs::showDefinitions(nullptr, m_db, m_userSettings);
    EXPECT_TRUE(modal);
}

} // namespace
} // namespace quorvel
