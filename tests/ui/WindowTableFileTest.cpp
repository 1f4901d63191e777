// The window opens its holiday table as the command line does: a table file that is not the
// folder's own plain file is refused with its path, and nothing is made through it.
#include "DialogDriver.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace quorvel::testing {
namespace {

class WindowTableFile : public DialogFixture {};

TEST_F(WindowTableFile, ALinkedTableIsRefusedWithItsPathAndItsTargetIsNeverMade) {
    const std::filesystem::path outside = m_dir.path() / "outside";
    std::filesystem::create_directories(outside);
    const std::filesystem::path table = std::filesystem::path(m_dbDir) / "HOLIDAY.db";
    ASSERT_EQ(symlink((outside / "made").c_str(), table.c_str()), 0);

    std::string failure;
    EXPECT_FALSE(QuorvelDlg::create(nullptr, m_dbDir, failure));
    EXPECT_EQ(failure, "Unable to open HolidayDB");
    ASSERT_EQ(m_boxes.shown().size(), 1u);
    EXPECT_EQ(m_boxes.shown()[0].text, table.string() + ": a symbolic link");
    EXPECT_EQ(m_boxes.shown()[0].caption, "BDE Error");
    EXPECT_FALSE(std::filesystem::exists(outside / "made"));
}

} // namespace
} // namespace quorvel::testing
