/*
 * Runs the real program as a child process and checks which shared libraries its commands need.
 * The first test makes the dynamic loader trace its work on standard error, pulls the file names
 * out of that text and matches them against a pattern of GUI libraries. The second runs a bare
 * copy of the executable and judges it by exit status and error text instead. Both walk a table of
 * command lines with their expected results, in a temporary home shared by the rows.
 */
#include "QuorvelProcess.h"
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel::testing {
namespace {

// The shared objects a run of the program loaded, as the dynamic loader reports them.
std::vector<std::string> loadedFiles(const std::string& loaderLog) {
    // Takes the name between "file=" and " [", so "file=libc.so.6 [0]; needed by ..." yields
    // "libc.so.6". A library traced on several lines is returned as often. Text without such lines
    // gives an empty list.
    static const std::regex loaded(R"(file=(\S+) \[)");
    std::vector<std::string> files;
    for (std::sregex_iterator it(loaderLog.begin(), loaderLog.end(), loaded), end; it != end; ++it)
        files.push_back((*it)[1].str());
    return files;
}

bool isGuiLibrary(const std::string& file) {
    // The name must start the string or follow a slash, and a dot or hyphen must end the listed
    // part. So "/usr/lib/libxcb-shm.so.0" and "libGL.so.1" match, while "libGLX.so.0" does not.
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
        // LD_DEBUG=files puts the loader's trace in the child's standard error, mixed with its own
        // messages. Every row gets the input line, which is there for count --batch, whose
        // arguments hold no dates.
        const ProcessOutcome outcome =
            runQuorvel(home.path(), row.args, "2027-03-01 2027-03-31\n", {{"LD_DEBUG", "files"}});
        std::ostringstream name;
        for (const std::string& arg : row.args)
            name << arg << ' ';
        ASSERT_EQ(outcome.status, 0) << name.str() << outcome.err;
        const std::vector<std::string> files = loadedFiles(outcome.err);
        // Without this check, a run that traced nothing would pass as one that loaded no GUI
        // library.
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

// A copy of the program without its libraries beside it (nor in ../lib) still answers what it
// holds, and names the missing library with the status the command documents.
TEST(LoadedLibrariesCli, AMissingLibraryIsNamedWithTheCommandsStatus) {
    TempDir home;
    // The bin level makes the copy's ../lib fall inside the temporary home, where no libraries are
    // put. Only the executable is copied.
    const std::filesystem::path alone = home.path() / "bin" / "quorvel";
    std::filesystem::create_directories(alone.parent_path());
    std::filesystem::copy_file(std::getenv("QUORVEL_BINARY"), alone);
    struct Row {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // clang-format off
    const Row rows[] = {
        {{"count", "--from", "2027-03-01", "--to", "2027-03-31"},                             0, ""},
        {{"report", "--pdf", home.file("r.pdf"), "count", "--from", "2027-03-01", "--to", "2027-03-31"},
                                                        1, "quorvel: cannot write the report: "},
        {{"holidays", "export", "--ics", "-"},          1, "quorvel: cannot exchange iCalendar files: "},
        {{},                                            18, "quorvel: cannot open the window: "},
    };
    // clang-format on
    for (const Row& row : rows) {
        std::vector<std::string> args = row.args;
        args.insert(args.begin(), alone.string());
        std::vector<std::string> environment = quorvelEnvironment(home.path(), {});
        // With DISPLAY set, the run without arguments cannot fail merely because that variable is
        // absent.
        environment.emplace_back("DISPLAY=:0");
        const ProcessOutcome outcome = runProgram(home.path(), args, environment);
        const std::string name = args.size() > 1 ? args[1] : "the window";
        EXPECT_EQ(outcome.status, row.status) << name << outcome.err;
        // rfind from position 0 tests for a prefix. The empty message of the count row is a prefix
        // of any text, so that row rests on its status.
        EXPECT_EQ(outcome.err.rfind(row.message, 0), 0u) << name << outcome.err;
        if (row.status != 0) {
            EXPECT_NE(outcome.err.find("libquorvel-"), std::string::npos) << name << outcome.err;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(home.file("r.pdf")));
}

} // namespace
} // namespace quorvel::testing
