#include "text/CopyFormatChoice.h"

#include "ScriptedMessageBox.h"
#include "TempDir.h"
#include "settings/RegCtl.h"
#include "settings/SettingsKeys.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>

namespace quorvel::testing {
namespace {

// The raw `format` under Copy, nothing when the key or value is missing.
std::optional<std::int32_t> storedFormat(RegCtl& reg) {
    if (reg.OpenKey(HKEY_CURRENT_USER, CopyGroup.key, KEY_READ) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD value = 0;
    const LONG status = reg.QueryDwordValue("format", &value, 0);
    reg.CloseKey();
    return status == ERROR_SUCCESS ? std::optional(static_cast<std::int32_t>(value)) : std::nullopt;
}

TEST(CopyFormatChoice, StoredOnlyWhenTheChoiceChanged) {
    TempDir dir;
    ScriptedMessageBox boxes;
    RegCtl reg(dir.path() / "settings.db");

    EXPECT_TRUE(storeCopyFormatIfChanged(reg, 0, 0));
    EXPECT_EQ(storedFormat(reg), std::nullopt); // the key was not even made
    EXPECT_TRUE(storeCopyFormatIfChanged(reg, 0, 6));
    EXPECT_EQ(storedFormat(reg), 6);
    EXPECT_TRUE(storeCopyFormatIfChanged(reg, 12, -1)); // OK with no line selected
    EXPECT_EQ(storedFormat(reg), -1);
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
    EXPECT_EQ(boxes.shown()[0].text, "Couldn't create registry key - Copy");
    EXPECT_EQ(boxes.shown()[0].caption, "Registry Error");
    EXPECT_EQ(boxes.shown()[0].flags, 0u);
}

} // namespace
} // namespace quorvel::testing
