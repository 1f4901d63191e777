#include "platform/DesktopEntry.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace quorvel::desktop_entry {
namespace {

TEST(DesktopEntry, ExecArgumentsAreQuotedThenEscaped) {
    struct Case {
        const char* path;
        std::optional<std::string> exec;
    };
    // clang-format off
    const Case cases[] = {
        {"/usr/bin/quorvel",       R"("/usr/bin/quorvel")"},
        {"/opt/My Apps/quorvel",   R"("/opt/My Apps/quorvel")"},
        {R"(/a/"q"/b)",            R"("/a/\\"q\\"/b")"},
        {"/a/$HOME/b",             R"("/a/\\$HOME/b")"},
        {R"(/a\b)",                R"("/a\\\\b")"},
        {"/a/`x`",                 R"("/a/\\`x\\`")"},
        {"/a/100%/b",              R"("/a/100%%/b")"},
        {"/a/it's;&|<>~*?#()/b",   R"("/a/it's;&|<>~*?#()/b")"},
        {"/a\tb",                  R"("/a\tb")"},
        {"/home/zo\xc3\xab/q",     "\"/home/zo\xc3\xab/q\""},
        {"/a/\x01",                std::nullopt},  // a control character
        {"/a/\xff",                std::nullopt},  // not UTF-8
        {"/a/\xc0\xaf",            std::nullopt},  // overlong '/'
        {"/a/\xed\xa0\x80",        std::nullopt},  // a surrogate
        {"/a/\xe2\x82",            std::nullopt},  // cut short
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(execArgument(c.path), c.exec) << c.path;
}

TEST(DesktopEntry, LauncherNeedsWritableValues) {
    Launcher launcher{"Quorvel v2.5", "A comment", "/opt/q b/quorvel", "/opt/q b", {}};
    const auto text = launcherText(launcher);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\nExec=\"/opt/q b/quorvel\"\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("\nTryExec=/opt/q b/quorvel\n"), std::string::npos) << *text;
    EXPECT_NE(text->find("\nPath=/opt/q b\n"), std::string::npos) << *text;
    EXPECT_EQ(text->rfind("[Desktop Entry]\n", 0), 0u);

    launcher.workingDir.clear();
    EXPECT_EQ(launcherText(launcher)->find("Path="), std::string::npos);
    EXPECT_EQ(launcherText(launcher)->find("Icon="), std::string::npos);
    launcher.icon = "example.quorvel.Quorvel";
    EXPECT_NE(launcherText(launcher)->find("\nIcon=example.quorvel.Quorvel\n"), std::string::npos);
    launcher.icon = "bad\x03";
    EXPECT_EQ(launcherText(launcher), std::nullopt);
    launcher.icon.clear();
    launcher.workingDir = "/opt/\x02";
    EXPECT_EQ(launcherText(launcher), std::nullopt);
    launcher.workingDir.clear();
    launcher.program.clear();
    EXPECT_EQ(launcherText(launcher), std::nullopt);
}

} // namespace
} // namespace quorvel::desktop_entry
