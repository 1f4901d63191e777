#pragma once

namespace quorvel {

// The window and the report's page (Qt's GUI), and iCalendar files (libical and ICU), are in
// shared libraries of the program's own, loaded only for the commands that need them, so that
// every other command starts without those libraries. A library runs the same command line
// with its part linked in: only the arguments cross, so the program and the library share no
// C++ objects.
inline constexpr const char* DrawingLibraryFile = "libquorvel-window.so";
inline constexpr const char* DrawingEntryName = "quorvel_drawing_main";
inline constexpr const char* IcsLibraryFile = "libquorvel-ics.so";
inline constexpr const char* IcsEntryName = "quorvel_ics_main";
using PartEntry = int (*)(int argc, char** argv);

} // namespace quorvel
