#pragma once

#include <sqlite3.h>

namespace quorvel {

// SQLite's functions, from libsqlite3 loaded at their first use. The library binds all its
// symbols when it loads, a good part of a short command's start, so a command that opens no
// table or store never loads it.
struct SqliteLibrary {
    decltype(&::sqlite3_bind_blob64) bind_blob64;
    decltype(&::sqlite3_bind_double) bind_double;
    decltype(&::sqlite3_bind_int64) bind_int64;
    decltype(&::sqlite3_bind_null) bind_null;
    decltype(&::sqlite3_bind_text64) bind_text64;
    decltype(&::sqlite3_bind_zeroblob) bind_zeroblob;
    decltype(&::sqlite3_busy_timeout) busy_timeout;
    decltype(&::sqlite3_changes) changes;
    decltype(&::sqlite3_clear_bindings) clear_bindings;
    decltype(&::sqlite3_close_v2) close_v2;
    decltype(&::sqlite3_column_blob) column_blob;
    decltype(&::sqlite3_column_bytes) column_bytes;
    decltype(&::sqlite3_column_double) column_double;
    decltype(&::sqlite3_column_int64) column_int64;
    decltype(&::sqlite3_column_text) column_text;
    decltype(&::sqlite3_column_type) column_type;
    decltype(&::sqlite3_db_config) db_config;
    decltype(&::sqlite3_db_readonly) db_readonly;
    decltype(&::sqlite3_errmsg) errmsg;
    decltype(&::sqlite3_errstr) errstr;
    decltype(&::sqlite3_exec) exec;
    decltype(&::sqlite3_finalize) finalize;
    decltype(&::sqlite3_get_autocommit) get_autocommit;
    decltype(&::sqlite3_last_insert_rowid) last_insert_rowid;
    decltype(&::sqlite3_limit) limit;
    decltype(&::sqlite3_open_v2) open_v2;
    decltype(&::sqlite3_prepare_v3) prepare_v3;
    decltype(&::sqlite3_reset) reset;
    decltype(&::sqlite3_sql) sql;
    decltype(&::sqlite3_step) step;
    decltype(&::sqlite3_vfs_find) vfs_find;
};

// Loads the library at the first call. Without it no store can open, so the process ends with
// "quorvel: cannot load SQLite: REASON" and status 1.
const SqliteLibrary& sqlite();
// Whether the process links SQLite: its functions are among the program's own symbols.
bool sqliteLinked();

} // namespace quorvel
