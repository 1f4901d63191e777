/*
 * Implements the store over one SQLite connection and one lock file, both owned by Impl. open()
 * moves from file checks to layout and page checks to prepared statements, and hands out a store
 * only when all of them pass. insert() and erase() go through write(), which joins the Transaction
 * kept in Impl or else wraps the single change in one of its own. Reads stream from one long-lived
 * statement, which is reset after each pass. Row locks lie outside SQLite, so lock() looks the row
 * up again once it holds the byte.
 */
#include "holidays/storage/HolidayStore.h"

#include "holidays/storage/HolidayFile.h"
#include "holidays/storage/HolidaySchema.h"
#include "holidays/storage/RowLockFile.h"
#include "holidays/storage/StoredRow.h"
#include "sqlite/SqlResetGuard.h"
#include "sqlite/SqlStatement.h"
#include "sqlite/SqlTransaction.h"

#include <cerrno>
#include <sqlite3.h>
#include <sys/stat.h>

namespace quorvel {
namespace {

// The order is asked for rather than taken from the storage, because the layout check also accepts
// a HOLIDAY table that has a rowid.
std::string selectRows() {
    return std::string("SELECT ") + HolidayFieldList + " FROM HOLIDAY ORDER BY " + HolidayKeyList;
}

// Parameters 1 to 4 follow the order of HolidayKeyList, so one bindKey() serves both the erase and
// the exists statement. The leading space lets the text be appended straight after a table name.
std::string keyIs() {
    return std::string(" WHERE (") + HolidayKeyList + ") = (?1, ?2, ?3, ?4)";
}

// DO NOTHING only on a key conflict: a stored row keeps its description and rule. Any other
// unique index of the file that refuses the row is a failure to report.
std::string insertRow() {
    return std::string("INSERT INTO HOLIDAY (") + HolidayFieldList +
           ") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) ON CONFLICT (" + HolidayKeyList +
           ") DO NOTHING";
}

// An empty directory means the current one: "" gives "./HOLIDAY.db", where plain joining would
// give "/HOLIDAY.db" in the root.
std::string inFolder(const std::string& directory, const char* name) {
    return (directory.empty() ? std::string(".") : directory) + "/" + name;
}

// lstat() does not follow links, so a dangling symlink counts as present. Errors other than ENOENT
// also answer false; the open that follows then has to report them.
bool fileMissing(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

} // namespace

// Members are destroyed in reverse order, so the transaction and the statements go before the
// connection in `file`. open() relies on this when it gives up with an Impl that never became a
// store.
struct HolidayStore::Impl {
    explicit Impl(const std::string& directory)
        : path(filePath(directory)), rowLock(inFolder(directory, "HOLIDAY.lck")) {}

    std::string path;
    HolidayFile file;
    // Only `select` is prepared for a reader; the other three stay empty unless access is
    // ReadWrite.
    SqlStatement select, insert, erase, exists;
    RowLockFile rowLock;
    // Null while no Transaction is open, which is how write() decides whether to begin its own.
    std::unique_ptr<SqlTransaction> transaction; // the open Transaction

    StoreStatus prepare(SqlStatement& statement, const std::string& sql) {
        const int code = statement.prepare(file.sql(), sql, SqlStatement::Lifetime::Persistent);
        return SqlConnection::succeeded(code) ? StoreStatus() : file.failure(code);
    }

    StoreStatus prepareStatements(Access access) {
        if (StoreStatus error = prepare(select, selectRows())) {
            return error;
        }
        if (access == Access::Read) {
            return std::nullopt;
        }
        for (const auto& [statement, sql] :
             {std::pair{&insert, insertRow()}, std::pair{&erase, "DELETE FROM HOLIDAY" + keyIs()},
              std::pair{&exists, "SELECT 1 FROM HOLIDAY" + keyIs()}}) {
            if (StoreStatus error = prepare(*statement, sql)) {
                return error;
            }
        }
        return std::nullopt;
    }

    // The layout and every page are checked before anything may be written.
    StoreStatus checkOpened() {
        // The layout comes first so that a file without the table yields NoTable, which open()
        // treats as no store rather than as an error for a reader.
        if (StoreStatus error = checkHolidaySchema(file)) {
            return error;
        }
        return file.checkIntegrity();
    }

    StoreStatus openForReading() {
        // A statement belongs to the connection it was prepared on, so it has to go before the
        // file is opened anew.
        select.finalize();
        if (StoreStatus error = file.openForReading(path)) {
            return error;
        }
        if (StoreStatus error = checkOpened()) {
            return error;
        }
        return prepareStatements(Access::Read);
    }

    // Another instance starting at the same moment may make it first; then theirs stands.
    StoreStatus createTable() {
        SqlTransaction creating(file.sql());
        if (!SqlConnection::succeeded(creating.resultCode())) {
            return file.failure(creating.resultCode());
        }
        // Looked at again inside the transaction, since the answer open() got is older than it. If
        // the table has appeared meanwhile and passes, there is no error and the commit writes
        // nothing.
        StoreStatus error = checkHolidaySchema(file);
        if (error && error->fault == StoreError::Fault::NoTable) {
            error = createHolidayTable(file);
        }
        if (error) {
            return error;
        }
        if (const int code = creating.commit(); !SqlConnection::succeeded(code)) {
            return file.failure(code);
        }
        return file.enterSharedMode(); // a table just made has nothing to check first
    }

    StoreError failure(const SqlStatement& statement) const {
        return file.failure(statement.resultCode());
    }
};

std::string HolidayStore::filePath(const std::string& directory) {
    return inFolder(directory, FileName);
}

HolidayStore::HolidayStore(std::unique_ptr<Impl> impl, Access access)
    : m_impl(std::move(impl)), m_access(access) {}

// The transaction is rolled back first and the statements are finalized next, both while the
// connection in Impl still exists.
HolidayStore::~HolidayStore() {
    m_impl->transaction.reset(); // rolls back what was not committed
    for (SqlStatement* statement :
         {&m_impl->select, &m_impl->insert, &m_impl->erase, &m_impl->exists}) {
        statement->finalize();
    }
}

HolidayStore::Opening HolidayStore::open(const std::string& directory, Access access,
                                         Creation creation) {
    auto impl = std::make_unique<Impl>(directory);
    // A planted link or foreign file is refused even where the table itself is missing.
    if (StoreStatus unsafe = HolidayFile::checkFiles(impl->path)) {
        return {nullptr, std::move(unsafe)};
    }
    // Asked before opening, because opening for writing may create the file. The answer is also
    // needed later to tell a failed creation from a failed opening.
    const bool missing = fileMissing(impl->path);
    if (missing && (access == Access::Read || creation == Creation::ExistingOnly)) {
        return {};
    }
    if (access == Access::Read) {
        if (StoreStatus error = impl->openForReading()) {
            // Only NoTable becomes an empty answer. A HOLIDAY that is there but has the wrong
            // shape, such as a view, is still reported as an error.
            if (error->fault == StoreError::Fault::NoTable) {
                return {}; // an empty file, or another program's, holds no holidays
            }
            return {nullptr, std::move(error)};
        }
        return {std::unique_ptr<HolidayStore>(new HolidayStore(std::move(impl), access)), {}};
    }

    HolidayFile& file = impl->file;
    // A missing file gets this far only with Creation::IfMissing, as the other cases returned
    // above, so creating it here is what the caller asked for.
    if (StoreStatus error =
            file.openForWriting(impl->path, missing ? HolidayFile::Creation::CreateIfMissing
                                                    : HolidayFile::Creation::OpenExisting)) {
        return {nullptr, std::move(error), missing};
    }
    StoreStatus error = checkHolidaySchema(file);
    if (error && error->fault == StoreError::Fault::NoTable) {
        if (creation == Creation::ExistingOnly) {
            return {};
        }
        // This counts as a failed creation even when the file existed, because it was the table
        // that was missing.
        if ((error = impl->createTable())) {
            return {nullptr, std::move(error), true};
        }
    } else if (error) {
        return {nullptr, std::move(error)};
    }
    // Runs for a table just made as well, since another process may have made it. The statements
    // come last because preparing them needs the table to exist.
    if ((error = impl->checkOpened()) || (error = impl->prepareStatements(access))) {
        return {nullptr, std::move(error)};
    }
    return {std::unique_ptr<HolidayStore>(new HolidayStore(std::move(impl), access)), {}};
}

const std::string& HolidayStore::path() const {
    return m_impl->path;
}

StoreStatus HolidayStore::refuseReadOnly() const {
    return storeFault(StoreError::Fault::ReadOnly, {m_impl->path});
}

StoreStatus HolidayStore::forEachRow(const Visitor& visit) {
    // The visitor has seen its rows before the check below can fail, so a caller that gathers rows
    // must discard them on an error. A visitor that stops early gets the same check.
    StoreStatus error = readStreaming(visit);
    // Read without SQLite's locks, the rows count only when no writer changed the file meanwhile.
    if (!error && m_impl->file.changedSinceOpened()) {
        error = engineError(SQLITE_BUSY, "the table changed while it was read", {m_impl->path});
    }
    return error;
}

StoreStatus HolidayStore::readStreaming(const Visitor& visit) {
    SqlStatement& select = m_impl->select;
    const SqlResetGuard done(select); // the read transaction ends with the statement
    // One row object is refilled on each step, so a visitor that wants to keep a row must copy it,
    // as readAll() does.
    HolidayRow row;
    std::string damage;
    while (select.step()) {
        if (!readStoredRow(select, row, damage)) {
            return storeFault(StoreError::Fault::DamagedRow, {m_impl->path, damage});
        }
        if (!visit(row)) {
            return std::nullopt;
        }
    }
    // step() answers false both at the end of the rows and on a failure; ok() tells the two apart.
    return select.ok() ? StoreStatus() : m_impl->failure(select);
}

StoreStatus HolidayStore::readAll(std::vector<HolidayRow>& rows) {
    rows.clear();
    return forEachRow([&rows](const HolidayRow& row) {
        rows.push_back(row);
        return true;
    });
}

template <typename Write> StoreStatus HolidayStore::write(Write&& change) {
    if (m_access == Access::Read) {
        return refuseReadOnly();
    }
    // SQLite cannot switch to WAL inside a transaction, so this comes before one begins. For an
    // open Transaction, its constructor has already made the same call.
    if (StoreStatus error = m_impl->file.enterSharedMode()) {
        return error;
    }
    // An error here leaves the open transaction as it is; its owner decides whether to commit or
    // to let it roll back.
    if (m_impl->transaction) {
        return change();
    }
    SqlTransaction transaction(m_impl->file.sql());
    if (!SqlConnection::succeeded(transaction.resultCode())) {
        return m_impl->file.failure(transaction.resultCode());
    }
    if (StoreStatus error = change()) {
        return error;
    }
    const int code = transaction.commit();
    return SqlConnection::succeeded(code) ? StoreStatus() : m_impl->file.failure(code);
}

HolidayStore::InsertResult HolidayStore::insert(const HolidayRow& row) {
    bool stored = false;
    StoreStatus error = write([this, &row, &stored]() -> StoreStatus {
        SqlStatement& insert = m_impl->insert;
        const SqlResetGuard done(insert);
        bindRow(insert, row);
        if (!SqlConnection::succeeded(insert.run())) {
            return m_impl->failure(insert);
        }
        // DO NOTHING is a success that changes no row, so a count of 0 means the key was taken and
        // 1 means the row was stored.
        stored = m_impl->file.sql().changes() > 0;
        return std::nullopt;
    });
    if (error) {
        return {Insert::Failed, std::move(error)};
    }
    return {stored ? Insert::Stored : Insert::KeyTaken, {}};
}

HolidayStore::LockResult HolidayStore::lock(const HolidayKey& key) {
    if (m_access == Access::Read) {
        return {Lock::Failed, refuseReadOnly()}; // the lock file would be made
    }
    StoreStatus error;
    // A row locked before is given up even if this attempt then fails or finds another holder, so
    // afterwards the store may hold no lock at all.
    switch (m_impl->rowLock.lock(lockOffset(key), error)) {
    case RowLockFile::Outcome::HeldByOther:
        return {Lock::HeldByOther, {}};
    case RowLockFile::Outcome::Failed:
        return {Lock::Failed, std::move(error)};
    case RowLockFile::Outcome::Held:
        break;
    }
    // Another process may have erased the row before the lock was ours.
    SqlStatement& exists = m_impl->exists;
    const SqlResetGuard done(exists);
    bindKey(exists, key);
    if (exists.step()) {
        return {Lock::Held, {}};
    }
    // Released before the two cases are told apart, so neither a missing row nor a failed lookup
    // leaves a lock behind.
    m_impl->rowLock.release();
    if (!exists.ok()) {
        return {Lock::Failed, m_impl->failure(exists)};
    }
    return {Lock::NotFound, {}};
}

void HolidayStore::unlock() {
    m_impl->rowLock.release();
}

HolidayStore::EraseResult HolidayStore::erase(const HolidayKey& key) {
    bool erased = false;
    StoreStatus error = write([this, &key, &erased]() -> StoreStatus {
        SqlStatement& erase = m_impl->erase;
        const SqlResetGuard done(erase);
        bindKey(erase, key);
        if (!SqlConnection::succeeded(erase.run())) {
            return m_impl->failure(erase);
        }
        // No changed row means that none had the key, which is reported as NotFound and not as an
        // error.
        erased = m_impl->file.sql().changes() > 0;
        return std::nullopt;
    });
    m_impl->rowLock.release(); // the lock ends with the erasure, whether it succeeded or not
    if (error) {
        return {Erase::Failed, std::move(error)};
    }
    return {erased ? Erase::Erased : Erase::NotFound, {}};
}

HolidayStore::Transaction::Transaction(HolidayStore& store) : m_store(store) {
    Impl& d = *store.m_impl;
    if (store.m_access == Access::Read) {
        m_error = store.refuseReadOnly();
    } else if (d.transaction) {
        m_error = engineError(SQLITE_MISUSE, "a transaction is open already", {d.path});
    } else if (!(m_error = d.file.enterSharedMode())) {
        auto transaction = std::make_unique<SqlTransaction>(d.file.sql());
        if (!SqlConnection::succeeded(transaction->resultCode())) {
            m_error = d.file.failure(transaction->resultCode());
        } else {
            // Handed to Impl only once it has begun, so write() never joins a transaction that
            // failed to start.
            d.transaction = std::move(transaction);
            m_open = true;
        }
    }
}

HolidayStore::Transaction::~Transaction() {
    // A Transaction refused because another was open has m_open false, so its end does not roll
    // back the other one.
    if (m_open) {
        m_store.m_impl->transaction.reset(); // rolls back
    }
}

StoreStatus HolidayStore::Transaction::commit() {
    if (!m_open) {
        // After a failed start this repeats the constructor's error; a second commit() gets the
        // misuse error instead.
        return m_error ? m_error : engineError(SQLITE_MISUSE, "no transaction is open", {});
    }
    // Cleared before the outcome is known: either way the transaction is gone below, and the
    // destructor must not touch a later one.
    m_open = false;
    Impl& d = *m_store.m_impl;
    const int code = d.transaction->commit();
    d.transaction.reset(); // after a failed commit this rolls back
    return SqlConnection::succeeded(code) ? StoreStatus() : d.file.failure(code);
}

} // namespace quorvel
