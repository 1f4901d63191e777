#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvel::help {

// The commands of a help call.
enum Command : unsigned {
    HelpContext = 1,      // open the topic of a context number
    HelpContents = 3,     // open the table of contents
    HelpContextPopup = 8, // show the pop-up text of a control's context number
};

// The program's help file, named without a folder: it is looked for where the program lives.
inline constexpr const char* FileName = "QUORVL25.html";

// Where help files are looked for, in order: beside the program (the build tree), then
// <prefix>/share/quorvel for a program installed in <prefix>/bin.
std::vector<std::filesystem::path> searchDirs(const std::filesystem::path& programDir);

// The first regular file called `name` in the search folders of `programDir`.
std::optional<std::filesystem::path> findFile(std::string_view name,
                                              const std::filesystem::path& programDir);

// The folder of the running program, or the one set by setProgramDirOverride.
std::filesystem::path programDir();
// Lets tests look for help files elsewhere; an empty path restores the program's folder.
void setProgramDirOverride(const std::filesystem::path& dir);

} // namespace quorvel::help
