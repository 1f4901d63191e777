#include "DialogDriver.h"
#include "locale/UserConventions.h"
#include "res/CommandIds.h"
#include "settings/ConventionSettings.h"
#include "ui/QuorvelTemplate.h"

#include <QLabel>
#include <string>

namespace quorvel::testing {
namespace {

// The window as a user in Germany sees it, then switched back through Other Options' commands.
class WeekConventionsTest : public DialogFixture {
protected:
    ~WeekConventionsTest() override { UserConventions::setCurrent({}); }

    std::string headings(Side side) {
        const int first = side == Side::Left ? IdLeftHeading : IdRightHeading;
        std::string letters;
        for (int column = 0; column < 7; ++column)
            letters += get<QLabel>(first + column)->text().toStdString();
        return letters;
    }
    // The day in each cell of the view's first row, 0 for a blank one.
    std::vector<int> firstRow(Side side) {
        std::vector<int> days;
        for (std::size_t i = 0; i < 7; ++i)
            days.push_back(m_dlg->view(side).cells()[i]->day);
        return days;
    }
};

TEST_F(WeekConventionsTest, MondayFirstCalendarsWithIsoWeekNumbers) {
    UserConventions::setCurrent(localeConventions(std::string_view("de_DE.UTF-8")));
    open(); // today is Thursday 4 July 2024
    EXPECT_EQ(headings(Side::Left), "MTWTFSS");
    EXPECT_EQ(headings(Side::Right), "MTWTFSS");
    // 1 July 2024 is a Monday: the first column.
    EXPECT_EQ(firstRow(Side::Left), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Clicks land on the day drawn there: the fifth column of the first row is the 5th.
    QTest::mouseClick(m_dlg.get(), Qt::LeftButton, {}, cellOf(Side::Left, 5));
    EXPECT_EQ(text(IdLeftDay), "5");
    type(IdLeftDayOfYear, "365"); // 30 December 2024: week 1 of 2025
    EXPECT_EQ(text(IdLeftWeek), "01");
    EXPECT_EQ(firstRow(Side::Left), (std::vector<int>{0, 0, 0, 0, 0, 0, 1})); // a Sunday

    m_dlg->command(CmdWeekStartsMonday);
    EXPECT_EQ(headings(Side::Left), "SMTWTFS");
    EXPECT_EQ(firstRow(Side::Left), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(text(IdLeftWeek), "01"); // still ISO
    m_dlg->command(CmdIsoWeekNumbers);
    EXPECT_EQ(text(IdLeftWeek), "53");
    EXPECT_EQ(readWeekStart(m_userSettings), WeekStart::Sunday);
    EXPECT_EQ(readWeekNumbering(m_userSettings), WeekNumbering::Us);
    EXPECT_TRUE(messages().empty());
}

TEST_F(WeekConventionsTest, TheUsDefaultIsUnchanged) {
    open();
    EXPECT_EQ(headings(Side::Left), "SMTWTFS");
    EXPECT_EQ(firstRow(Side::Right), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    type(IdLeftDayOfYear, "365");
    EXPECT_EQ(text(IdLeftWeek), "53");
}

} // namespace
} // namespace quorvel::testing
