/*
 * Turns word lists into an argv, hands it to windowOptions and compares the settings that come
 * back. Words that do not form a window command line must yield an empty optional.
 */
#include "app/QuorvelApp.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel {
namespace {

std::optional<WindowOptions> parsed(std::vector<std::string> words) {
    words.insert(words.begin(), "quorvel");
    std::vector<char*> argv;
    // argv holds pointers into the strings' own buffers, so the program name is inserted before
    // this loop: a later insertion could move the strings and leave the pointers dangling.
    for (std::string& word : words)
        argv.push_back(word.data());
    return windowOptions(static_cast<int>(argv.size()), argv.data());
}

TEST(WindowOptions, TheWeekAndDateChoicesBesideTheFolders) {
    const auto options = parsed({"--week-start", "monday", "--db-dir", "d", "--week-numbers", "iso",
                                 "--date-order", "ymd"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->dbDir, "d");
    EXPECT_EQ(options->conventions.weekStart, WeekStart::Monday);
    EXPECT_EQ(options->conventions.weekNumbering, WeekNumbering::Iso);
    EXPECT_EQ(options->conventions.dateOrder, DateOrder::Ymd);
    EXPECT_FALSE(parsed({})->conventions.weekStart);

    // Anything else is no window: the command line then names the problem.
    for (const std::vector<std::string>& words :
         {std::vector<std::string>{"--week-start", "tuesday"},
          {"--week-numbers", "spec"},
          {"--date-order"},
          {"--week-start", ""},
          {"week", "2000-01-01"}})
        EXPECT_FALSE(parsed(words)) << words.front();
}

} // namespace
} // namespace quorvel
