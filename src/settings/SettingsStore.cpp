#include "settings/SettingsStore.h"

#include "platform/XdgPaths.h"
#include "sqlite/SqlStatement.h"
#include "sqlite/SqlTransaction.h"

#include <sqlite3.h>

namespace quorvel {
namespace {

// Marks the file as this store's ("QSET"), so a foreign database is never written into.
constexpr std::int64_t ApplicationId = 0x51534554;
// Long enough for another instance's short write to finish, short enough not to hang a close.
constexpr std::chrono::milliseconds BusyTimeout{5000};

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
constexpr const char* NotAStoreText = "a database that is not a settings store";

// The one place where SQLite result codes become the store's Win32 statuses.
LONG statusFromSqlite(int resultCode) {
    switch (resultCode & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return ERROR_SUCCESS;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return ERROR_BUSY;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
        return ERROR_BADDB;
    case SQLITE_CANTOPEN:
        return ERROR_CANTOPEN;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return ERROR_ACCESS_DENIED;
    case SQLITE_CONSTRAINT:
        return ERROR_KEY_DELETED; // the only constraint a write can break: its key is gone
    default:
        return ERROR_CANTWRITE; // full disk, I/O errors, out of memory
    }
}

LONG statusOf(const SqlStatement& statement) {
    return statusFromSqlite(statement.resultCode());
}

// Steps to the statement's one row; ERROR_FILE_NOT_FOUND when there is none.
LONG findRow(SqlStatement& statement) {
    const bool found = statement.step();
    if (!statement.ok())
        return statusOf(statement);
    return found ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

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

// What a file holds: this program's store, nothing yet, or another program's database.
enum class FileKind { Store, Empty, Foreign };

// The schema a store holds, one line per object: triggers left out, since no connection of ours
// runs them, and runs of white space made one, so that a layout change of Schema's text keeps
// reading the stores made before it.
LONG schemaObjects(SqlConnection& db, std::vector<std::string>& objects) {
    objects.clear();
    SqlStatement list(db, "SELECT type || ' ' || name || ' ' || tbl_name || ' ' || "
                          "ifnull(sql, '') FROM main.sqlite_schema WHERE type <> 'trigger' "
                          "ORDER BY type, name");
    while (list.step()) {
        std::string line;
        for (const char c : list.text(0)) {
            const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
            if (!blank)
                line += c;
            else if (!line.empty() && line.back() != ' ')
                line += ' ';
        }
        objects.push_back(std::move(line));
    }
    return statusOf(list);
}

// The objects Schema makes, as schemaObjects() lists them.
const std::vector<std::string>& ourSchemaObjects() {
    static const std::vector<std::string> objects = [] {
        std::vector<std::string> made;
        SqlConnection memory;
        if (memory.open(":memory:", SqlConnection::Creation::CreateIfMissing,
                        std::chrono::milliseconds{0}) == SQLITE_OK &&
            statusFromSqlite(memory.exec(Schema)) == ERROR_SUCCESS)
            schemaObjects(memory, made);
        return made;
    }();
    return objects;
}

// A file marked as a store holds exactly our tables and indexes, or it is not ours to use:
// a view or a virtual table in place of one would run what the file says, a changed table
// would take our writes differently.
LONG checkStoreSchema(SqlConnection& db, FileKind& kind) {
    std::vector<std::string> objects;
    if (LONG status = schemaObjects(db, objects); status != ERROR_SUCCESS)
        return status;
    if (objects.empty() || objects != ourSchemaObjects())
        kind = FileKind::Foreign;
    return ERROR_SUCCESS;
}

// Reads the header mark and the number of tables, indexes and the like in one statement, so
// both come from one snapshot: another instance may make the store in between two separate
// reads, and a mark of 0 beside its tables would look like a foreign database. The statement
// ends here: one left stepping would hold a read lock, and SQLite refuses (without waiting)
// to upgrade a held read lock while another instance waits to write.
LONG fileKind(SqlConnection& db, FileKind& kind) {
    {
        SqlStatement mark(db, "SELECT (SELECT application_id FROM pragma_application_id),"
                              " (SELECT count(*) FROM main.sqlite_schema)");
        const bool found = mark.step();
        const std::int64_t id = found ? mark.integer(0) : 0;
        const std::int64_t objects = found ? mark.integer(1) : 0;
        kind = id == ApplicationId       ? FileKind::Store
               : id == 0 && objects == 0 ? FileKind::Empty
                                         : FileKind::Foreign;
        if (LONG status = statusOf(mark); status != ERROR_SUCCESS || kind != FileKind::Store)
            return status;
    }
    // The mark and the tables are made in one transaction, so a marked store is complete.
    return checkStoreSchema(db, kind);
}

LONG statusOfDirectoryError(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::read_only_file_system
               ? ERROR_ACCESS_DENIED
               : ERROR_CANTOPEN;
}

} // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : m_file(std::move(file)) {
    m_db.setFailureHandler([this](const SqlConnection::Failure& failure) {
        m_failure = m_file.string() + ": " + std::string(failure.message);
    });
}

SettingsStore::~SettingsStore() {
    closeConnection();
}

std::filesystem::path SettingsStore::defaultFile() {
    return xdg::quorvelConfigDir() / "settings.db";
}

void SettingsStore::closeConnection() {
    m_db.close();
}

LONG SettingsStore::open(Intent intent) {
    m_failure.clear(); // every call opens first: what is told is the call's own failure
    if (m_db.isOpen())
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
        if (error) {
            m_failure = m_file.parent_path().string() + ": " + error.message();
            return statusOfDirectoryError(error);
        }
    }

    const auto creation = intent == Intent::Write ? SqlConnection::Creation::CreateIfMissing
                                                  : SqlConnection::Creation::OpenExisting;
    if (LONG status = statusFromSqlite(m_db.open(m_file.string(), creation, BusyTimeout));
        status != ERROR_SUCCESS)
        return status;
    // Cascading deletes and the refusal of values for deleted keys rest on foreign keys; with
    // WAL, NORMAL syncing keeps the file consistent and spares a disk flush per setting.
    if (LONG status =
            statusFromSqlite(m_db.exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL"));
        status != ERROR_SUCCESS)
        return status;

    // The first read of the file: garbage answers "not a database" here.
    FileKind kind = FileKind::Empty;
    if (LONG status = fileKind(m_db, kind); status != ERROR_SUCCESS)
        return status;
    if (kind == FileKind::Store)
        return ERROR_SUCCESS;
    if (kind == FileKind::Foreign) {
        m_failure = m_file.string() + ": " + NotAStoreText;
        return ERROR_BADDB; // not ours to change
    }
    // An empty file holds no settings yet; only a write makes it a store.
    if (intent == Intent::Read)
        return ERROR_FILE_NOT_FOUND;
    return initialise();
}

LONG SettingsStore::initialise() {
    // Only for a file known to be empty: the switch rewrites the header. WAL lets readers go on
    // while another instance writes; a failure here (another process switching at the same
    // moment) still leaves a correct, if slower, rollback journal.
    m_db.exec("PRAGMA journal_mode = WAL");

    SqlTransaction transaction(m_db);
    if (LONG status = statusFromSqlite(transaction.resultCode()); status != ERROR_SUCCESS)
        return status;
    // Another instance may have made the store while this one waited for the lock.
    FileKind kind = FileKind::Empty;
    if (LONG status = fileKind(m_db, kind); status != ERROR_SUCCESS)
        return status;
    if (kind == FileKind::Foreign) {
        m_failure = m_file.string() + ": " + NotAStoreText;
        return ERROR_BADDB;
    }
    if (kind != FileKind::Empty)
        return ERROR_SUCCESS;

    if (LONG status = statusFromSqlite(m_db.exec(Schema)); status != ERROR_SUCCESS)
        return status;
    return statusFromSqlite(transaction.commit());
}

LONG SettingsStore::findKey(std::string_view path, KeyId& id) {
    std::vector<std::string> prefixes;
    if (!prefixesOf(path, prefixes))
        return ERROR_INVALID_PARAMETER;
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement find(m_db, "SELECT id FROM keys WHERE path = ?");
    find.bind(1, path);
    if (LONG status = findRow(find); status != ERROR_SUCCESS)
        return status;
    id = find.integer(0);
    return ERROR_SUCCESS;
}

LONG SettingsStore::createKey(std::string_view path, KeyId& id, DWORD& disposition) {
    std::vector<std::string> prefixes;
    if (!prefixesOf(path, prefixes))
        return ERROR_INVALID_PARAMETER;
    if (LONG status = open(Intent::Write); status != ERROR_SUCCESS)
        return status;

    SqlTransaction transaction(m_db);
    if (LONG status = statusFromSqlite(transaction.resultCode()); status != ERROR_SUCCESS)
        return status;
    SqlStatement find(m_db, "SELECT id FROM keys WHERE path = ?");
    SqlStatement insert(m_db, "INSERT INTO keys(parent, path) VALUES(?, ?)");
    KeyId current = RootKey;
    DWORD outcome = REG_OPENED_EXISTING_KEY;
    for (const auto& prefix : prefixes) {
        find.reset();
        find.bind(1, prefix);
        if (find.step()) {
            current = find.integer(0);
            outcome = REG_OPENED_EXISTING_KEY;
            continue;
        }
        if (!find.ok())
            return statusOf(find);
        insert.reset();
        insert.bind(1, current).bind(2, prefix);
        if (LONG status = statusFromSqlite(insert.run()); status != ERROR_SUCCESS)
            return status;
        current = m_db.lastInsertRowId();
        outcome = REG_CREATED_NEW_KEY;
    }
    find.reset();
    if (LONG status = statusFromSqlite(transaction.commit()); status != ERROR_SUCCESS)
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
    if (LONG status = findRow(find); status != ERROR_SUCCESS)
        return status;
    path = find.text(0);
    return ERROR_SUCCESS;
}

LONG SettingsStore::deleteKey(KeyId id) {
    if (id == RootKey)
        return ERROR_ACCESS_DENIED;
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement remove(m_db, "DELETE FROM keys WHERE id = ?");
    remove.bind(1, id);
    if (LONG status = statusFromSqlite(remove.run()); status != ERROR_SUCCESS)
        return status;
    return m_db.changes() > 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG SettingsStore::subkeyNames(KeyId id, std::vector<std::string>& names) {
    names.clear();
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement list(m_db, "SELECT path FROM keys WHERE parent = ? ORDER BY path");
    list.bind(1, id);
    while (list.step()) {
        const std::string path = list.text(0);
        const auto separator = path.rfind('\\');
        names.push_back(separator == std::string::npos ? path : path.substr(separator + 1));
    }
    return statusOf(list);
}

LONG SettingsStore::readValue(KeyId key, std::string_view name, Value& value) {
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement find(m_db, "SELECT name, type, data FROM vals WHERE key = ? AND name = ?");
    find.bind(1, key).bind(2, name);
    if (LONG status = findRow(find); status != ERROR_SUCCESS)
        return status;
    value.name = find.text(0);
    value.type = static_cast<DWORD>(find.integer(1));
    value.data = find.blob(2);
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
    return statusFromSqlite(write.run());
}

LONG SettingsStore::deleteValue(KeyId key, std::string_view name) {
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement remove(m_db, "DELETE FROM vals WHERE key = ? AND name = ?");
    remove.bind(1, key).bind(2, name);
    if (LONG status = statusFromSqlite(remove.run()); status != ERROR_SUCCESS)
        return status;
    return m_db.changes() > 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

LONG SettingsStore::values(KeyId key, std::vector<Value>& found) {
    found.clear();
    if (LONG status = open(Intent::Read); status != ERROR_SUCCESS)
        return status;
    SqlStatement list(m_db, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY name");
    list.bind(1, key);
    while (list.step())
        found.push_back({list.text(0), static_cast<DWORD>(list.integer(1)), list.blob(2)});
    return statusOf(list);
}

} // namespace quorvel
