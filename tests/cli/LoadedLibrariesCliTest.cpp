#include "QuorvelProcess.h"
#include "TempDir.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// The shared objects a run of the program loaded, as the dynamic loader reports them.
std::vector<std::string> loadedFiles(const std::string& loaderLog) {
    static const std::regex loaded(R"(file=(\S+) \[)");
    std::vector<std::string> files;
    for (std::sregex_iterator it(loaderLog.begin(), loaderLog.end(), loaded), end; it != end; ++it)
        files.push_back((*it)[1].str());
    return files;
}

bool isGuiLibrary(const std::string& file) {
    static const std::regex gui(
        R"((^|/)lib(Qt6\w+|xcb|X11|xkbcommon|dbus-1|EGL|GL|OpenGL|fontconfig|freetype|harfbuzz|quorvel-window)[.-])");
    return std::regex_search(file, gui);
}

// A command that draws nothing starts without the GUI libraries; the report draws its page with
// them, through the window's library.
TEST(LoadedLibrariesCli, OnlyTheReportLoadsTheGuiLibraries) {
    TempDir home;
    struct Row {
        std::vector<std::string> args;
        bool drawn;
    };
    const std::string pdf = home.file("report.pdf");
    // clang-format off
    const Row rows[] = {
        {{"count", "--from", "2027-03-01", "--to", "2027-03-31"},                       false},
        {{"calc", "--start", "2027-03-01", "--plus", "5", "--unit", "days"},           false},
        {{"count", "--batch", "--json"},                                                false},
        {{"holidays", "export", "--ics", "-"},                                          false},
        {{"settings", "list"},                                                          false},
        {{"--help"},                                                                    false},
        {{"report", "--pdf", pdf, "count", "--from", "2027-03-01", "--to", "2027-03-31"}, true},
    };
    // clang-format on
    for (const Row& row : rows) {
        const ProcessOutcome outcome =
            runQuorvel(home.path(), row.args, "2027-03-01 2027-03-31\n", {{"LD_DEBUG", "files"}});
        std::ostringstream name;
        for (const std::string& arg : row.args)
            name << arg << ' ';
        ASSERT_EQ(outcome.status, 0) << name.str() << outcome.err;
        const std::vector<std::string> files = loadedFiles(outcome.err);
        ASSERT_FALSE(files.empty()) << name.str() << "no loader report";
        std::string gui;
        for (const std::string& file : files)
            if (isGuiLibrary(file))
                gui += file + ' ';
        if (row.drawn)
            EXPECT_NE(gui.find("libQt6Gui"), std::string::npos) << name.str() << gui;
        else
            EXPECT_EQ(gui, "") << name.str();
    }
}

} // namespace
} // namespace quorvel::testing
