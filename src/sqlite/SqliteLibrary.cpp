#include "sqlite/SqliteLibrary.h"

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace quorvel {
namespace {

#if defined(__SANITIZE_ADDRESS__)
#define QUORVEL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVEL_ASAN 1
#endif
#endif

// The library binds all its symbols at load, most of them its own: searching it before the
// program's libraries saves about a third of that work. It needs nothing the program defines (only
// libc and libm); AddressSanitizer refuses the flag, since its allocator must be found first.
#ifdef QUORVEL_ASAN
constexpr int OwnSymbolsFirst = 0;
#else
constexpr int OwnSymbolsFirst = RTLD_DEEPBIND;
#endif

[[noreturn]] void cannotLoad(const char* reason) {
    std::fprintf(stderr, "quorvel: cannot load SQLite: %s\n", reason ? reason : "unknown");
    std::exit(1);
}

template <class Function> void resolve(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
    if (!function)
        cannotLoad(::dlerror());
}

SqliteLibrary load() {
    // Already loaded when the process links it (the window's library, the tests).
    void* library = ::dlopen(QUORVEL_SQLITE_SONAME, RTLD_NOW | RTLD_LOCAL | OwnSymbolsFirst);
    if (!library)
        cannotLoad(::dlerror());
    SqliteLibrary f{};
    resolve(library, "sqlite3_bind_blob64", f.bind_blob64);
    resolve(library, "sqlite3_bind_double", f.bind_double);
    resolve(library, "sqlite3_bind_int64", f.bind_int64);
    resolve(library, "sqlite3_bind_null", f.bind_null);
    resolve(library, "sqlite3_bind_text64", f.bind_text64);
    resolve(library, "sqlite3_bind_zeroblob", f.bind_zeroblob);
    resolve(library, "sqlite3_busy_timeout", f.busy_timeout);
    resolve(library, "sqlite3_changes", f.changes);
    resolve(library, "sqlite3_clear_bindings", f.clear_bindings);
    resolve(library, "sqlite3_close_v2", f.close_v2);
    resolve(library, "sqlite3_column_blob", f.column_blob);
    resolve(library, "sqlite3_column_bytes", f.column_bytes);
    resolve(library, "sqlite3_column_double", f.column_double);
    resolve(library, "sqlite3_column_int64", f.column_int64);
    resolve(library, "sqlite3_column_text", f.column_text);
    resolve(library, "sqlite3_column_type", f.column_type);
    resolve(library, "sqlite3_db_config", f.db_config);
    resolve(library, "sqlite3_db_readonly", f.db_readonly);
    resolve(library, "sqlite3_errmsg", f.errmsg);
    resolve(library, "sqlite3_errstr", f.errstr);
    resolve(library, "sqlite3_exec", f.exec);
    resolve(library, "sqlite3_finalize", f.finalize);
    resolve(library, "sqlite3_get_autocommit", f.get_autocommit);
    resolve(library, "sqlite3_last_insert_rowid", f.last_insert_rowid);
    resolve(library, "sqlite3_limit", f.limit);
    resolve(library, "sqlite3_open_v2", f.open_v2);
    resolve(library, "sqlite3_prepare_v3", f.prepare_v3);
    resolve(library, "sqlite3_reset", f.reset);
    resolve(library, "sqlite3_sql", f.sql);
    resolve(library, "sqlite3_step", f.step);
    resolve(library, "sqlite3_vfs_find", f.vfs_find);
    return f;
}

} // namespace

bool sqliteLinked() {
    // A look-up among the loaded libraries: asking dlopen() would open the library's file.
    return ::dlsym(RTLD_DEFAULT, "sqlite3_open_v2") != nullptr;
}

const SqliteLibrary& sqlite() {
    static const SqliteLibrary library = load();
    return library;
}

} // namespace quorvel
