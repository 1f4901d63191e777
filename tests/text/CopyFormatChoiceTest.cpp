#include "text/CopyFormatChoice.h"

#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "settings/RegCtl.h"
#include "settings/SelectionSettings.h"
#include "settings/SettingsKeys.h"

#include <fstream>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

TEST(CopyFormatChoice, StoredOnlyWhenTheChoiceChanged) {
    TempDir dir;
    ScriptedMessageBox boxes;
    RegCtl reg(dir.path() / "settings.db");

    EXPECT_TRUE(storeCopyFormatIfChanged(reg, 0, 0));
    EXPECT_NE(reg.OpenKey(HKEY_CURRENT_USER, CopyGroup.key, KEY_READ), ERROR_SUCCESS); // not made
    EXPECT_TRUE(storeCopyFormatIfChanged(reg, 0, 6));
    EXPECT_EQ(readCopy(reg).format, 6);
    // OK with no line selected stores -1, which the next run reads back as it is, so that
    // Copy Date Special opens with nothing selected again.
    EXPECT_TRUE(storeCopyFormatIfChanged(reg, 12, -1));
    EXPECT_EQ(readCopy(reg).format, -1);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(CopyFormatChoice, AKeyThatCannotBeMadeSaysSo) {
    TempDir dir;
    ScriptedMessageBox boxes;
    std::ofstream(dir.file("blocker")) << "x"; // a file where the store's folder should be
    RegCtl reg(dir.path() / "blocker" / "settings.db");

    EXPECT_TRUE(storeCopyFormatIfChanged(reg, 3, 3));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(storeCopyFormatIfChanged(reg, 3, 4));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text,
              dir.file("blocker") + ": Not a directory\nCouldn't create registry key - Copy");
    EXPECT_EQ(boxes.shown()[0].caption, "Registry Error");
    EXPECT_EQ(boxes.shown()[0].flags, 0u);
}

} // namespace
} // namespace quorvel::testing
