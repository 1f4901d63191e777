#pragma once

#include "sqlite/SqlConnection.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// What a settings store's file holds: the script that makes one, and the objects that script
// leaves, as listStoreObjects() reads them from a file.

inline constexpr std::string_view StoreSchema = R"sql(
    PRAGMA application_id = 1364411732;
    CREATE TABLE keys(
        id INTEGER PRIMARY KEY,
        parent INTEGER REFERENCES keys(id) ON DELETE CASCADE,
        path TEXT NOT NULL UNIQUE COLLATE NOCASE);
    CREATE INDEX keys_parent ON keys(parent);
    CREATE TABLE vals(
        key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE,
        name TEXT NOT NULL COLLATE NOCASE,
        type INTEGER NOT NULL,
        data BLOB NOT NULL,
        PRIMARY KEY(key, name)) WITHOUT ROWID;
    INSERT INTO keys(id, parent, path) VALUES(1, NULL, '');
)sql";

// Written out rather than made from StoreSchema in a scratch database at every start, which
// cost more than the rest of a short command; a test holds the two together.
// clang-format off
inline constexpr std::array<std::string_view, 4> StoreObjects = {
    "index keys_parent keys CREATE INDEX keys_parent ON keys(parent)",
    "index sqlite_autoindex_keys_1 keys ",
    "table keys keys CREATE TABLE keys( id INTEGER PRIMARY KEY, parent INTEGER REFERENCES keys(id) "
    "ON DELETE CASCADE, path TEXT NOT NULL UNIQUE COLLATE NOCASE)",
    "table vals vals CREATE TABLE vals( key INTEGER NOT NULL REFERENCES keys(id) ON DELETE CASCADE, "
    "name TEXT NOT NULL COLLATE NOCASE, type INTEGER NOT NULL, data BLOB NOT NULL, "
    "PRIMARY KEY(key, name)) WITHOUT ROWID",
};
// clang-format on

// The schema a file holds, one line per object in the order of StoreObjects: triggers left out,
// since no connection of ours runs them, and runs of white space made one, so that a layout
// change of StoreSchema's text keeps reading the stores made before it. Returns SQLite's result
// code of the read.
int listStoreObjects(SqlConnection& db, std::vector<std::string>& objects);

// Whether the listed objects are exactly StoreObjects.
bool isStoreLayout(const std::vector<std::string>& objects);

} // namespace quorvel
