#pragma once

#include <optional>
#include <string>

namespace quorvel {

// The open database the holiday table lives in: a directory that holds the table's file.
struct DbHandle {
    std::string directory;
};

// What the application hands the holiday table: the owner window for database messages,
// the database handle (none until the database was opened), directory "." and name QUORVL25.
struct DbEnvironment {
    void* ownerWindow = nullptr;
    std::optional<DbHandle> database;
    std::string directory = ".";
    std::string name = "QUORVL25";
};

} // namespace quorvel
