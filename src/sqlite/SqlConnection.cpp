#include "sqlite/SqlConnection.h"

#include "sqlite/LockKeeper.h"
#include "sqlite/SqliteLibrary.h"

#include <sqlite3.h>
#include <utility>

namespace quorvel {

SqlConnection::~SqlConnection() {
    close();
}

namespace {

// `path` as the path of a file: URI, with what URIs reserve percent-encoded.
std::string fileUri(const std::string& path) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '%' || byte == '?' || byte == '#' || byte <= ' ' || byte >= 0x7F) {
            uri += '%';
            uri += Hex[byte >> 4];
            uri += Hex[byte & 0xF];
        } else {
            uri += c;
        }
    }
    return uri;
}

} // namespace

int SqlConnection::open(const std::string& path, Creation creation,
                        std::chrono::milliseconds busyTimeout) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE;
    if (creation == Creation::CreateIfMissing) {
        flags |= SQLITE_OPEN_CREATE;
    }
    return openWith(path, path, flags, busyTimeout);
}

int SqlConnection::openNoFollow(const std::string& path, Creation creation,
                                std::chrono::milliseconds busyTimeout) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOFOLLOW;
    if (creation == Creation::CreateIfMissing) {
        flags |= SQLITE_OPEN_CREATE;
    }
    return openWith(path, path, flags, busyTimeout);
}

int SqlConnection::openForReading(const std::string& path, ReadMode mode,
                                  std::chrono::milliseconds busyTimeout) {
    // A reading connection is used on one thread: no mutex around each call.
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOFOLLOW |
                      SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    const std::string name = fileUri(path) + (mode == ReadMode::Immutable ? "?immutable=1" : "");
    int result = openWith(path, name, flags, busyTimeout);
    if (succeeded(result)) {
        result = check(sqlite().db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr));
        if (!succeeded(result)) {
            close();
        }
    }
    return result;
}

int SqlConnection::openWith(const std::string& path, const std::string& name, int flags,
                            std::chrono::milliseconds busyTimeout) {
    close();
    installLockKeeper();
    m_path = path;
    sqlite3* db = nullptr;
    const int code = sqlite().open_v2(name.c_str(), &db, flags, nullptr);
    m_db = db; // on failure SQLite may still hand out a handle that carries the message
    if (!succeeded(check(code))) {
        close();
        return code;
    }
    int result = harden();
    if (succeeded(result)) {
        result = check(sqlite().busy_timeout(m_db, static_cast<int>(busyTimeout.count())));
    }
    if (!succeeded(result)) {
        close();
    }
    return result;
}

int SqlConnection::harden() {
    // Every file may come from someone else: nothing stored in it may run code on our
    // statements. Triggers and views in the file are ignored, schema functions must be
    // innocuous, the schema cannot be written around SQLite's checks, no extension loads.
    const std::pair<int, int> settings[] = {
        {SQLITE_DBCONFIG_DEFENSIVE, 1},
        {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
        {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
        {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
        {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0},
    };
    for (const auto& [option, value] : settings) {
        int applied = -1;
        const int code = check(sqlite().db_config(m_db, option, value, &applied));
        if (!succeeded(code)) {
            return code;
        }
        if (applied != value) {
            return check(SQLITE_MISUSE); // this SQLite does not know the setting
        }
    }
    // A stored value or statement this long is not ours; refusing it bounds what a read of
    // someone else's file can allocate.
    sqlite().limit(m_db, SQLITE_LIMIT_LENGTH, MaxValueBytes);
    sqlite().limit(m_db, SQLITE_LIMIT_SQL_LENGTH, MaxValueBytes);
    // Damaged pages are found when read instead of being trusted.
    return exec("PRAGMA cell_size_check = ON");
}

int SqlConnection::close() {
    if (!m_db) {
        return SQLITE_OK;
    }
    // close_v2 cannot fail on unfinalised statements, so the handle is always gone afterwards.
    const int code = check(sqlite().close_v2(m_db));
    m_db = nullptr;
    return code;
}

bool SqlConnection::isReadOnly() const {
    return m_db && sqlite().db_readonly(m_db, "main") == 1;
}

int SqlConnection::exec(std::string_view sql) {
    const std::string text(sql); // sqlite3_exec wants a terminated string
    return check(sqlite().exec(m_db, text.c_str(), nullptr, nullptr, nullptr), sql);
}

bool SqlConnection::inTransaction() const {
    return m_db && sqlite().get_autocommit(m_db) == 0;
}

int SqlConnection::changes() const {
    return m_db ? sqlite().changes(m_db) : 0;
}

std::int64_t SqlConnection::lastInsertRowId() const {
    return m_db ? sqlite().last_insert_rowid(m_db) : 0;
}

int SqlConnection::check(int code, std::string_view sql) {
    if (!succeeded(code) && m_onFailure) {
        m_onFailure({code, m_db ? sqlite().errmsg(m_db) : sqlite().errstr(code), sql, m_path});
    }
    return code;
}

bool SqlConnection::succeeded(int code) {
    const int primary = code & 0xFF;
    return primary == SQLITE_OK || primary == SQLITE_ROW || primary == SQLITE_DONE;
}

const char* SqlConnection::codeText(int code) {
    return sqlite().errstr(code);
}

} // namespace quorvel
