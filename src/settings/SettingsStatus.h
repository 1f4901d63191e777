#pragma once

namespace quorvel {

// What a call on the settings store came to.
enum class SettingsStatus {
    Ok,
    NotFound,     // no such group or value, or no store yet
    Busy,         // other instances held the store too long
    Damaged,      // the file is damaged or not a settings store: left as it is
    CannotOpen,   // the store's folder or file cannot be made
    AccessDenied, // the file or its folder refuses
    WriteFailed,  // the disk refused a write (full, I/O)
    BadName,      // an empty name inside a group's path
    NotSaving,    // the store is set aside for this run: nothing is read or written
};

} // namespace quorvel
