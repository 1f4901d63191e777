#pragma once

namespace quorvel {

// SQLite locks its files with POSIX record locks, which belong to the process and vanish when
// any descriptor of the file is closed, by anyone: a file dialog reading the folder would strip
// an open table of its locks, and the next instance to close would delete the log still in use.
//
// Installed, SQLite's locks on a file are taken on one private descriptor per file and process
// as open-file-description locks: the same sharing between the process's connections that
// SQLite expects of POSIX locks, but dropped only when SQLite itself closes one of the file's
// descriptors (when it knows the process holds none of them) or the process ends.
//
// Idempotent and thread-safe; SqlConnection installs it before opening any file. False when
// this SQLite offers no way to replace its system calls (the locks are then SQLite's own).
bool installLockKeeper();

} // namespace quorvel
