#include "text/CopyFormatChoice.h"

#include "TempDir.h"
#include "settings/SelectionSettings.h"
#include "settings/Settings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace quorvel::testing {
namespace {

TEST(CopyFormatChoice, StoredOnlyWhenTheChoiceChanged) {
    TempDir dir;
    Settings settings(dir.path() / "settings.db");

    EXPECT_FALSE(storeCopyFormatIfChanged(settings, 0, 0).failed());
    EXPECT_FALSE(std::filesystem::exists(dir.file("settings.db"))); // nothing written
    EXPECT_FALSE(storeCopyFormatIfChanged(settings, 0, 6).failed());
    EXPECT_EQ(readCopy(settings).format, 6);
    // OK with no line selected stores -1, which the next run reads back as it is, so that
    // Copy Date Special opens with nothing selected again.
    EXPECT_FALSE(storeCopyFormatIfChanged(settings, 12, -1).failed());
    EXPECT_EQ(readCopy(settings).format, -1);
}

TEST(CopyFormatChoice, AGroupThatCannotBeMadeSaysWhy) {
    TempDir dir;
    std::ofstream(dir.file("blocker")) << "x"; // a file where the store's folder should be
    Settings settings(dir.path() / "blocker" / "settings.db");

    EXPECT_FALSE(storeCopyFormatIfChanged(settings, 3, 3).failed());
    const SettingsWrite write = storeCopyFormatIfChanged(settings, 3, 4);
    EXPECT_TRUE(write.failed());
    EXPECT_EQ(failureText(write),
              dir.file("blocker") + ": Not a directory\nCouldn't create registry key - Copy");
}

} // namespace
} // namespace quorvel::testing
