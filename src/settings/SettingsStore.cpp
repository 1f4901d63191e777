#include "settings/SettingsStore.h"

#include "platform/XdgPaths.h"
#include "settings/SqlStatement.h"
#include "settings/SqlTransaction.h"

#include <sqlite3.h>

namespace quorvel {
namespace {

// Marks the file as this store's ("QSET"), so a foreign database is never written into.
constexpr std::int64_t ApplicationId = 0x51534554;
// Long enough for another instance's short write to finish, short enough not to hang a close.
constexpr int BusyTimeoutMs = 5000;

constexpr std::string_view Schema = R"sql(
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
static_assert(ApplicationId == 1364411732);

constexpr SettingsStore::KeyId RootKey = 1;

// The cumulative paths of a key and its parents ("a", "a\b", "a\b\c"); false for an empty
// name inside the path. The root's own path "" yields nothing.
bool prefixesOf(std::string_view path, std::vector<std::string>& prefixes) {
    prefixes.clear();
    if (path.empty())
        return true;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        const std::size_t stop = end == std::string_view::npos ? path.size() : end;
        if (stop == start)
            return false;
        prefixes.emplace_back(path.substr(0, stop));
        if (end == std::string_view::npos)
            return true;
        start = end + 1;
    }
}

// Reads the file's header mark. The statement ends here: one left stepping would hold a read
// lock, and SQLite refuses (without waiting) to upgrade a held read lock while another
// instance waits to write.
LONG applicationId(sqlite3* db, std::int64_t& id) {
    SqlStatement identity(db, "PRAGMA application_id");
    id = identity.step() ? identity.columnInt64(0) : 0;
    return identity.status();
}

// Tables, indexes and the like already in the file.
LONG schemaObjects(sqlite3* db, std::int64_t& count) {
    SqlStatement objects(db, "SELECT count(*) FROM sqlite_schema");
    count = objects.step() ? objects.columnInt64(0) : 0;
    return objects.status();
}

LONG statusOfDirectoryError(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::read_only_file_system
               ? ERROR_ACCESS_DENIED
               : ERROR_CANTOPEN;
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {}

SettingsStore::~SettingsStore() {
    closeConnection();
}

std::filesystem::path SettingsStore::defaultFile() {
    return xdg::quorvelConfigDir() / "settings.db";
}

void SettingsStore::closeConnection() {
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

LONG SettingsStore::open(Intent intent) {
    if (m_db)
        return ERROR_SUCCESS;
    const LONG status = openConnection(intent);
    if (status != ERROR_SUCCESS)
        closeConnection(); // tried again at the next call: the user may repair the file
    return status;
}

LONG SettingsStore::openConnection(Intent intent) {
    std::error_code error;
    if (intent == Intent::Read) {
        if (!std::filesystem::exists(m_file, error))
            return ERROR_FILE_NOT_FOUND;
    } else {
        std::filesystem::create_directories(m_file.parent_path(), error);
        if (error)
            return statusOfDirectoryError(error);
    }

    const int flags = SQLITE_OPEN_READWRITE | (intent == Intent::Write ? SQLITE_OPEN_CREATE : 0);
    if (LONG status = statusFromSqlite(sqlite3_open_v2(m_file.c_str(), &m_db, flags, nullptr));
        status != ERROR_SUCCESS)
        return status;
    if (LONG status = statusFromSqlite(sqlite3_busy_timeout(m_db, BusyTimeoutMs));
        status != ERROR_SUCCESS)
        return status;
    // Cascading deletes and the refusal of values for deleted keys rest on foreign keys; with
    // WAL, NORMAL syncing keeps the file consistent and spares a disk flush per setting.
    if (LONG status = execute(m_db, "PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL");
        status != ERROR_SUCCESS)
        return status;

    // The first read of the file: garbage answers "not a database" here.
    std::int64_t id = 0;
    if (LONG status = applicationId(m_db, id); status != ERROR_SUCCESS)
        return status;
    if (id == ApplicationId)
        return ERROR_SUCCESS;
    if (id != 0)
        return ERROR_BADDB;
    std::int64_t objects = 0;
    if (LONG status = schemaObjects(m_db, objects); status != ERROR_SUCCESS)
        return status;
    if (objects != 0)
        return ERROR_BADDB; // another program's database: not ours to change
    // An empty file holds no settings yet; only a write makes it a store.
    if (intent == Intent::Read)
        return ERROR_FILE_NOT_FOUND;
    return initialise();
}

LONG SettingsStore::initialise() {
    // Only for a file known to be empty: the switch rewrites the header. WAL lets readers go on
    // while another instance writes; a failure here (another process switching at the same
    // moment) still leaves a correct, if slower, rollback journal.
    execute(m_db, "PRAGMA journal_mode = WAL");

    SqlTransaction transaction(m_db);
    if (transaction.status() != ERROR_SUCCESS)
        return transaction.status();
    // Another instance may have made the store while this one waited for the lock.
    std::int64_t id = 0;
    if (LONG status = applicationId(m_db, id); status != ERROR_SUCCESS)
        return status;
    if (id == ApplicationId)
        return ERROR_SUCCESS;
    std::int64_t objects = 0;
    if (LONG status = schemaObjects(m_db, objects); status != ERROR_SUCCESS)
        return status;
    if (id != 0 || objects != 0)
        return ERROR_BADDB;

    if (LONG status = execute(m_db, Schema); status != ERROR_SUCCESS)
        return status;
    return transaction.commit();
}

LONG SettingsStore::findKey(std::string_view path, KeyId& id) {
    std::vector<std::string> prefixes;
    if (!prefixesOf(path, prefixes))
        return ERROR_INVALID_PARAMETER;
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement find(m_db, "SELECT id FROM keys WHERE path = ?");
    find.bind(1, path);
    const bool found = find.step();
    if (find.status() != ERROR_SUCCESS)
        return find.status();
    if (!found)
        return ERROR_FILE_NOT_FOUND;
    id = find.columnInt64(0);
    return ERROR_SUCCESS;
}

LONG SettingsStore::createKey(std::string_view path, KeyId& id, DWORD& disposition) {
    std::vector<std::string> prefixes;
    if (!prefixesOf(path, prefixes))
        return ERROR_INVALID_PARAMETER;
    if (LONG status = open(Intent::Write); status != ERROR_SUCCESS)
        return status;

    SqlTransaction transaction(m_db);
    if (transaction.status() != ERROR_SUCCESS)
        return transaction.status();
    SqlStatement find(m_db, "SELECT id FROM keys WHERE path = ?");
    SqlStatement insert(m_db, "INSERT INTO keys(parent, path) VALUES(?, ?)");
    KeyId current = RootKey;
    DWORD outcome = REG_OPENED_EXISTING_KEY;
    for (const auto& prefix : prefixes) {
        find.reset();
        find.bind(1, prefix);
        if (find.step()) {
            current = find.columnInt64(0);
            outcome = REG_OPENED_EXISTING_KEY;
            continue;
        }
        if (find.status() != ERROR_SUCCESS)
            return find.status();
        insert.reset();
        insert.bind(1, current).bind(2, prefix);
        if (LONG status = insert.run(); status != ERROR_SUCCESS)
            return status;
        current = sqlite3_last_insert_rowid(m_db);
        outcome = REG_CREATED_NEW_KEY;
    }
    find.reset();
    if (LONG status = transaction.commit(); status != ERROR_SUCCESS)
        return status;
    id = current;
    disposition = outcome;
    return ERROR_SUCCESS;
}

LONG SettingsStore::keyPath(KeyId id, std::string& path) {
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement find(m_db, "SELECT path FROM keys WHERE id = ?");
    find.bind(1, id);
    const bool found = find.step();
    if (find.status() != ERROR_SUCCESS)
        return find.status();
    if (!found)
        return ERROR_FILE_NOT_FOUND;
    path = find.columnText(0);
    return ERROR_SUCCESS;
}

LONG SettingsStore::deleteKey(KeyId id) {
    if (id == RootKey)
        return ERROR_ACCESS_DENIED;
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement remove(m_db, "DELETE FROM keys WHERE id = ?");
    remove.bind(1, id);
    if (LONG status = remove.run(); status != ERROR_SUCCESS)
        return status;
    return sqlite3_changes(m_db) > 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG SettingsStore::subkeyNames(KeyId id, std::vector<std::string>& names) {
    names.clear();
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement list(m_db, "SELECT path FROM keys WHERE parent = ? ORDER BY path");
    list.bind(1, id);
    while (list.step()) {
        const std::string path = list.columnText(0);
        const auto separator = path.rfind('\\');
        names.push_back(separator == std::string::npos ? path : path.substr(separator + 1));
    }
    return list.status();
}

LONG SettingsStore::readValue(KeyId key, std::string_view name, Value& value) {
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement find(m_db, "SELECT name, type, data FROM vals WHERE key = ? AND name = ?");
    find.bind(1, key).bind(2, name);
    const bool found = find.step();
    if (find.status() != ERROR_SUCCESS)
        return find.status();
    if (!found)
        return ERROR_FILE_NOT_FOUND;
    value.name = find.columnText(0);
    value.type = static_cast<DWORD>(find.columnInt64(1));
    value.data = find.columnBlob(2);
    return ERROR_SUCCESS;
}

LONG SettingsStore::writeValue(KeyId key, std::string_view name, DWORD type,
                               std::span<const std::uint8_t> data) {
    if (LONG status = open(Intent::Write); status != ERROR_SUCCESS)
        return status;
    // One statement: atomic on its own, and the foreign key refuses a key deleted meanwhile.
    SqlStatement write(m_db, "INSERT INTO vals(key, name, type, data) VALUES(?, ?, ?, ?) "
                             "ON CONFLICT(key, name) DO UPDATE SET type = excluded.type, "
                             "data = excluded.data");
    write.bind(1, key).bind(2, name).bind(3, static_cast<std::int64_t>(type)).bindBlob(4, data);
    return write.run();
}

LONG SettingsStore::deleteValue(KeyId key, std::string_view name) {
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement remove(m_db, "DELETE FROM vals WHERE key = ? AND name = ?");
    remove.bind(1, key).bind(2, name);
    if (LONG status = remove.run(); status != ERROR_SUCCESS)
        return status;
    return sqlite3_changes(m_db) > 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG SettingsStore::values(KeyId key, std::vector<Value>& found) {
    found.clear();
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement list(m_db, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY name");
    list.bind(1, key);
    while (list.step())
        found.push_back(
            {list.columnText(0), static_cast<DWORD>(list.columnInt64(1)), list.columnBlob(2)});
    return list.status();
}

} // namespace quorvel
