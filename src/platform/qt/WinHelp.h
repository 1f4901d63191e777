#pragma once

#include "platform/HelpFiles.h"

#include <QUrl>
#include <filesystem>

class QWidget;

namespace quorvel {

// The program's help calls, given as the Windows help viewer took them: a file name without a
// folder (looked for beside the program, then in its share/quorvel folder), a command and a
// number.
// - HelpContents: the file's table of contents; `data` is not used.
// - HelpContext: the topic of context number `data`, or the contents for a number without one.
// - HelpContextPopup: the pop-up text of context `data` at `window`, the control it explains
//   (at the mouse pointer when that is over the control, else just below it). Context 0 says
//   that the control has no topic; -1 shows nothing.
// Pages open through the installed HelpViewer. Answers whether the help could be shown; a file
// that cannot be found or a page no browser takes is also reported to the user.
bool WinHelp(QWidget* window, const char* file, help::Command command, int data);

// The address of the topic of `context` in the help file at `path`.
QUrl helpUrl(const std::filesystem::path& path, int context);

} // namespace quorvel
