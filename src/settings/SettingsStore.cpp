#include "settings/SettingsStore.h"

#include "platform/XdgPaths.h"
#include "settings/StoreLayout.h"
#include "sqlite/SqlStatement.h"
#include "sqlite/SqlTransaction.h"

#include <fstream>
#include <sqlite3.h>
#include <string_view>

namespace quorvel {
namespace {

// Marks the file as this store's ("QSET"), so a foreign database is never written into.
constexpr std::int64_t ApplicationId = 0x51534554;
// Long enough for another instance's short write to finish, short enough not to hang a close.
constexpr std::chrono::milliseconds BusyTimeout{5000};

static_assert(ApplicationId == 1364411732); // StoreSchema marks the file with it

constexpr SettingsStore::KeyId RootKey = 1;
constexpr const char* NotAStoreText = "a database that is not a settings store";

// The one place where SQLite result codes become the store's statuses.
SettingsStatus statusFromSqlite(int resultCode) {
    switch (resultCode & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return SettingsStatus::Ok;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SettingsStatus::Busy;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_SCHEMA:
    case SQLITE_FORMAT:
        return SettingsStatus::Damaged;
    case SQLITE_CANTOPEN:
        return SettingsStatus::CannotOpen;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return SettingsStatus::AccessDenied;
    default:
        return SettingsStatus::WriteFailed; // full disk, I/O errors, out of memory
    }
}

SettingsStatus statusOf(const SqlStatement& statement) {
    return statusFromSqlite(statement.resultCode());
}

// Steps to the statement's one row; NotFound when there is none.
SettingsStatus findRow(SqlStatement& statement) {
    const bool found = statement.step();
    if (!statement.ok())
        return statusOf(statement);
    return found ? SettingsStatus::Ok : SettingsStatus::NotFound;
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

// A file marked as a store holds exactly our tables and indexes, or it is not ours to use:
// a view or a virtual table in place of one would run what the file says, a changed table
// would take our writes differently.
SettingsStatus checkStoreSchema(SqlConnection& db, FileKind& kind) {
    std::vector<std::string> objects;
    if (SettingsStatus status = statusFromSqlite(listStoreObjects(db, objects));
        status != SettingsStatus::Ok)
        return status;
    if (!isStoreLayout(objects))
        kind = FileKind::Foreign;
    return SettingsStatus::Ok;
}

// Reads the header mark and the number of tables, indexes and the like in one statement, so
// both come from one snapshot: another instance may make the store in between two separate
// reads, and a mark of 0 beside its tables would look like a foreign database. The statement
// ends here: one left stepping would hold a read lock, and SQLite refuses (without waiting)
// to upgrade a held read lock while another instance waits to write.
SettingsStatus fileKind(SqlConnection& db, FileKind& kind) {
    {
        SqlStatement mark(db, "SELECT (SELECT application_id FROM pragma_application_id),"
                              " (SELECT count(*) FROM main.sqlite_schema)");
        const bool found = mark.step();
        const std::int64_t id = found ? mark.integer(0) : 0;
        const std::int64_t objects = found ? mark.integer(1) : 0;
        kind = id == ApplicationId       ? FileKind::Store
               : id == 0 && objects == 0 ? FileKind::Empty
                                         : FileKind::Foreign;
        if (SettingsStatus status = statusOf(mark);
            status != SettingsStatus::Ok || kind != FileKind::Store)
            return status;
    }
    // The mark and the tables are made in one transaction, so a marked store is complete.
    return checkStoreSchema(db, kind);
}

// Whether the file begins as every SQLite database does. Anything else is refused before SQLite
// opens it: SQLite would take a log beside it as its own and delete it at the close.
bool hasDatabaseHeader(const std::filesystem::path& file) {
    static constexpr std::string_view Magic{"SQLite format 3\0", 16};
    std::ifstream in(file, std::ios::binary);
    std::string start(Magic.size(), '\0');
    in.read(start.data(), static_cast<std::streamsize>(start.size()));
    const auto length = static_cast<std::size_t>(in.gcount());
    return length == 0 || start == Magic; // an empty file is a store not yet made
}

SettingsStatus statusOfDirectoryError(const std::error_code& error) {
    return error == std::errc::permission_denied || error == std::errc::read_only_file_system
               ? SettingsStatus::AccessDenied
               : SettingsStatus::CannotOpen;
}

// Every page and index of the store, and the order of its rows: a damaged store is refused
// at its first use instead of being read in part or written into. The first finding is the
// reason told.
SettingsStatus checkIntegrity(SqlConnection& db, std::string& finding) {
    SqlStatement check(db, "PRAGMA integrity_check");
    const bool found = check.step();
    if (!check.ok())
        return statusOf(check);
    finding = found ? check.text(0) : std::string("no result");
    return finding == "ok" ? SettingsStatus::Ok : SettingsStatus::Damaged;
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

SettingsStatus SettingsStore::open(Intent intent) {
    m_failure.clear(); // every call opens first: what is told is the call's own failure
    if (m_db.isOpen() && (intent == Intent::Read || m_openFor == Intent::Write))
        return SettingsStatus::Ok;
    closeConnection(); // a reader's connection is opened again to write
    if (intent == Intent::Write && !m_checked) {
        // Checked read-only first: a writer's connection to a damaged file could fold a log
        // into it at its close.
        const SettingsStatus checked = openConnection(Intent::Read);
        closeConnection();
        if (checked != SettingsStatus::Ok && checked != SettingsStatus::NotFound)
            return checked;
    }
    const SettingsStatus status = openConnection(intent);
    if (status == SettingsStatus::Ok) {
        m_openFor = intent;
        m_checked = true;
    } else
        closeConnection(); // tried again at the next call: the user may repair the file
    return status;
}

SettingsStatus SettingsStore::openConnection(Intent intent) {
    std::error_code error;
    const bool exists = std::filesystem::exists(m_file, error);
    if (!exists && std::filesystem::is_symlink(m_file, error)) {
        // A dotfile manager's link to a file it has not made yet: making it would write where
        // the link points, outside the folder.
        m_failure = m_file.string() + ": a symbolic link to a file that does not exist";
        return intent == Intent::Read ? SettingsStatus::NotFound : SettingsStatus::CannotOpen;
    }
    if (intent == Intent::Read) {
        if (!exists)
            return SettingsStatus::NotFound;
    } else {
        std::filesystem::create_directories(m_file.parent_path(), error);
        if (error) {
            m_failure = m_file.parent_path().string() + ": " + error.message();
            return statusOfDirectoryError(error);
        }
    }

    if (exists && !hasDatabaseHeader(m_file)) {
        m_failure = m_file.string() + ": file is not a database";
        return SettingsStatus::Damaged;
    }

    // A reader opens read-only: it never folds another instance's log into the file nor
    // removes it, and reads on a full disk. A link is followed to its file here, as SQLite's
    // read-only open does not.
    std::filesystem::path target = m_file;
    if (intent == Intent::Read) {
        target = std::filesystem::canonical(m_file, error);
        if (error)
            return SettingsStatus::NotFound;
    }
    const int opened =
        intent == Intent::Write
            ? m_db.open(m_file.string(), SqlConnection::Creation::CreateIfMissing, BusyTimeout)
            : m_db.openForReading(target.string(), SqlConnection::ReadMode::Shared, BusyTimeout);
    if (SettingsStatus status = statusFromSqlite(opened); status != SettingsStatus::Ok)
        return status;
    // Cascading deletes and the refusal of values for deleted keys rest on foreign keys; with
    // WAL, NORMAL syncing keeps the file consistent and spares a disk flush per setting.
    if (SettingsStatus status =
            statusFromSqlite(m_db.exec("PRAGMA foreign_keys = ON; PRAGMA synchronous = NORMAL"));
        status != SettingsStatus::Ok)
        return status;

    // The first read of the file: garbage answers "not a database" here.
    FileKind kind = FileKind::Empty;
    if (SettingsStatus status = fileKind(m_db, kind); status != SettingsStatus::Ok)
        return status;
    if (kind == FileKind::Store) {
        std::string finding;
        const SettingsStatus status = checkIntegrity(m_db, finding);
        if (status == SettingsStatus::Damaged && !finding.empty())
            m_failure = m_file.string() + ": " + finding;
        return status;
    }
    if (kind == FileKind::Foreign) {
        m_failure = m_file.string() + ": " + NotAStoreText;
        return SettingsStatus::Damaged; // not ours to change
    }
    // An empty file holds no settings yet; only a write makes it a store.
    if (intent == Intent::Read)
        return SettingsStatus::NotFound;
    return initialise();
}

SettingsStatus SettingsStore::initialise() {
    // Only for a file known to be empty: the switch rewrites the header. WAL lets readers go on
    // while another instance writes; a failure here (another process switching at the same
    // moment) still leaves a correct, if slower, rollback journal.
    m_db.exec("PRAGMA journal_mode = WAL");

    SqlTransaction transaction(m_db);
    if (SettingsStatus status = statusFromSqlite(transaction.resultCode());
        status != SettingsStatus::Ok)
        return status;
    // Another instance may have made the store while this one waited for the lock.
    FileKind kind = FileKind::Empty;
    if (SettingsStatus status = fileKind(m_db, kind); status != SettingsStatus::Ok)
        return status;
    if (kind == FileKind::Foreign) {
        m_failure = m_file.string() + ": " + NotAStoreText;
        return SettingsStatus::Damaged;
    }
    if (kind != FileKind::Empty)
        return SettingsStatus::Ok;

    if (SettingsStatus status = statusFromSqlite(m_db.exec(StoreSchema));
        status != SettingsStatus::Ok)
        return status;
    return statusFromSqlite(transaction.commit());
}

SettingsStatus SettingsStore::check() {
    return open(Intent::Read);
}

SettingsStatus SettingsStore::findKey(std::string_view path, KeyId& id) {
    std::vector<std::string> prefixes;
    if (!prefixesOf(path, prefixes))
        return SettingsStatus::BadName;
    if (SettingsStatus status = open(Intent::Read); status != SettingsStatus::Ok)
        return status;
    SqlStatement find(m_db, "SELECT id FROM keys WHERE path = ?");
    find.bind(1, path);
    if (SettingsStatus status = findRow(find); status != SettingsStatus::Ok)
        return status;
    id = find.integer(0);
    return SettingsStatus::Ok;
}

SettingsStatus SettingsStore::makeKey(const std::vector<std::string>& prefixes, KeyId& id) {
    SqlStatement find(m_db, "SELECT id FROM keys WHERE path = ?");
    SqlStatement insert(m_db, "INSERT INTO keys(parent, path) VALUES(?, ?)");
    KeyId current = RootKey;
    for (const auto& prefix : prefixes) {
        find.reset();
        find.bind(1, prefix);
        if (find.step()) {
            current = find.integer(0);
            continue;
        }
        if (!find.ok())
            return statusOf(find);
        insert.reset();
        insert.bind(1, current).bind(2, prefix);
        if (SettingsStatus status = statusFromSqlite(insert.run()); status != SettingsStatus::Ok)
            return status;
        current = m_db.lastInsertRowId();
    }
    id = current;
    return SettingsStatus::Ok;
}

SettingsStatus SettingsStore::groupValues(std::string_view path, std::vector<Value>& found) {
    found.clear();
    KeyId key = 0;
    if (SettingsStatus status = findKey(path, key); status != SettingsStatus::Ok)
        return status;
    SqlStatement list(m_db, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY name");
    list.bind(1, key);
    while (list.step())
        found.push_back({list.text(0), static_cast<Type>(list.integer(1)), list.blob(2)});
    return statusOf(list);
}

SettingsStatus SettingsStore::readValue(std::string_view path, std::string_view name,
                                        Value& value) {
    KeyId key = 0;
    if (SettingsStatus status = findKey(path, key); status != SettingsStatus::Ok)
        return status;
    SqlStatement find(m_db, "SELECT name, type, data FROM vals WHERE key = ? AND name = ?");
    find.bind(1, key).bind(2, name);
    if (SettingsStatus status = findRow(find); status != SettingsStatus::Ok)
        return status;
    value.name = find.text(0);
    value.type = static_cast<Type>(find.integer(1));
    value.data = find.blob(2);
    return SettingsStatus::Ok;
}

SettingsStatus SettingsStore::writeValues(std::string_view path, std::span<const Value> values) {
    std::vector<std::string> prefixes;
    if (!prefixesOf(path, prefixes))
        return SettingsStatus::BadName;
    if (SettingsStatus status = open(Intent::Write); status != SettingsStatus::Ok)
        return status;

    SqlTransaction transaction(m_db);
    if (SettingsStatus status = statusFromSqlite(transaction.resultCode());
        status != SettingsStatus::Ok)
        return status;
    KeyId key = 0;
    if (SettingsStatus status = makeKey(prefixes, key); status != SettingsStatus::Ok)
        return status;
    {
        SqlStatement write(m_db, "INSERT INTO vals(key, name, type, data) VALUES(?, ?, ?, ?) "
                                 "ON CONFLICT(key, name) DO UPDATE SET type = excluded.type, "
                                 "data = excluded.data");
        for (const Value& value : values) {
            write.reset();
            write.bind(1, key)
                .bind(2, value.name)
                .bind(3, static_cast<std::int64_t>(value.type))
                .bindBlob(4, value.data);
            if (SettingsStatus status = statusFromSqlite(write.run()); status != SettingsStatus::Ok)
                return status;
        }
    }
    return statusFromSqlite(transaction.commit());
}

SettingsStatus SettingsStore::deleteValue(std::string_view path, std::string_view name) {
    // Nothing to delete where there is no store: none is made for it.
    if (SettingsStatus status = open(Intent::Read); status != SettingsStatus::Ok)
        return status;
    if (SettingsStatus status = open(Intent::Write); status != SettingsStatus::Ok)
        return status;
    KeyId key = 0;
    if (SettingsStatus status = findKey(path, key); status != SettingsStatus::Ok)
        return status;
    SqlStatement remove(m_db, "DELETE FROM vals WHERE key = ? AND name = ?");
    remove.bind(1, key).bind(2, name);
    if (SettingsStatus status = statusFromSqlite(remove.run()); status != SettingsStatus::Ok)
        return status;
    return m_db.changes() > 0 ? SettingsStatus::Ok : SettingsStatus::NotFound;
}

SettingsStatus SettingsStore::deleteGroupValues(std::string_view path) {
    if (SettingsStatus status = open(Intent::Read); status != SettingsStatus::Ok)
        return status;
    if (SettingsStatus status = open(Intent::Write); status != SettingsStatus::Ok)
        return status;
    KeyId key = 0;
    if (SettingsStatus status = findKey(path, key); status != SettingsStatus::Ok)
        return status;
    SqlStatement remove(m_db, "DELETE FROM vals WHERE key = ?");
    remove.bind(1, key);
    return statusFromSqlite(remove.run());
}

SettingsStatus SettingsStore::groupPaths(std::vector<std::string>& paths) {
    paths.clear();
    if (SettingsStatus status = open(Intent::Read); status != SettingsStatus::Ok)
        return status;
    SqlStatement list(m_db, "SELECT path FROM keys WHERE id IN (SELECT key FROM vals) "
                            "ORDER BY path");
    while (list.step())
        paths.push_back(list.text(0));
    return statusOf(list);
}

} // namespace quorvel
