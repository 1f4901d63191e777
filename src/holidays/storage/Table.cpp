#include "holidays/storage/Table.h"

#include "date/IsoDate.h"
#include "holidays/storage/DbError.h"
#include "holidays/storage/FieldValue.h"
#include "holidays/storage/RowLockFile.h"
#include "holidays/storage/TableFile.h"
#include "holidays/storage/TableSchema.h"
#include "platform/MessageBox.h"
#include "sqlite/SqlResetGuard.h"
#include "sqlite/SqlStatement.h"
#include "sqlite/SqlTransaction.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <sqlite3.h>
#include <sys/stat.h>
#include <type_traits>

namespace quorvel {
namespace {

constexpr std::size_t MaxKeyFields = 20;
constexpr const char* RecordLockedCaption = "Record Locked";

enum class Position {
    BeforeFirst, // the next read returns the first row
    OnKey,       // on the row with the remembered key (or where it was, if deleted since)
    BeforeKey,   // the next read returns the first row with a key not below the remembered one
};

std::string tableFile(const std::string& directory, const std::string& name, const char* suffix) {
    return (directory.empty() ? std::string(".") : directory) + "/" + name + suffix;
}

} // namespace

std::string Table::storageFile(const std::string& directory, const std::string& name) {
    return tableFile(directory, name, ".db");
}

namespace {

// FNV-1a over the key's values. Every process derives the same byte for the same row.
std::uint64_t lockOffset(const std::vector<FieldValue>& key) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](std::uint64_t byte) {
        hash = (hash ^ (byte & 0xFFu)) * 1099511628211ull;
    };
    for (const FieldValue& value : key) {
        mix(value.index());
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            for (int shift = 0; shift < 64; shift += 8) {
                mix(static_cast<std::uint64_t>(*number) >> shift);
            }
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            for (const char c : *text) {
                mix(static_cast<unsigned char>(c));
            }
            mix(0); // keeps ("ab", "c") apart from ("a", "bc")
        } else if (const auto* real = std::get_if<double>(&value)) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, real, sizeof bits);
            for (int shift = 0; shift < 64; shift += 8) {
                mix(bits >> shift);
            }
        } else if (const auto* bytes = std::get_if<FieldBytes>(&value)) {
            for (const std::uint8_t byte : *bytes) {
                mix(byte);
            }
            mix(bytes->size());
        }
    }
    return hash >> 2; // below 2^62: a valid offset with room for the locked byte
}

// A key value as the damaged-row report shows it.
std::string describeValue(const FieldValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return std::to_string(*number);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", *real);
        return text;
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string shown = "'";
        for (const char c : text->substr(0, 40)) {
            shown += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
        }
        return shown + "'";
    }
    if (const auto* bytes = std::get_if<FieldBytes>(&value)) {
        static constexpr char Hex[] = "0123456789ABCDEF";
        std::string shown = "x'";
        for (std::size_t i = 0; i < bytes->size() && i < 20; ++i) {
            shown += Hex[(*bytes)[i] >> 4];
            shown += Hex[(*bytes)[i] & 0xF];
        }
        return shown + "'";
    }
    return "NULL";
}

bool hasNull(const std::vector<FieldValue>& key) {
    return std::any_of(key.begin(), key.end(), [](const FieldValue& value) {
        return std::holds_alternative<std::monostate>(value);
    });
}

bool fileMissing(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) != 0 && errno == ENOENT;
}

} // namespace

struct Table::Impl {
    Impl(std::string file, std::string lockFile)
        : filePath(std::move(file)), rowLock(std::move(lockFile)) {}

    std::string filePath;
    SqlConnection db; // open exactly while the cursor is
    TableLayout layout;
    std::vector<FieldValue> record; // one value per field, in field order
    SqlStatement first, after, afterNull, from, byKey, insert, erase;
    Position position = Position::BeforeFirst;
    std::vector<FieldValue> positionKey;
    RowLockFile rowLock;
    std::unique_ptr<SqlTransaction> changes; // BeginChanges .. CommitChanges
    bool lastAddStored = false;

    bool cursorOpen() const { return db.isOpen(); }

    // Runs `write` in a transaction of its own, or in the open one of BeginChanges.
    template <typename Write> DbStatus inTransaction(Write&& write) {
        if (changes) {
            return write();
        }
        SqlTransaction transaction(db);
        DbStatus status = statusFromSqlite(transaction.resultCode());
        if (status == StatusOk) {
            status = write();
        }
        if (status == StatusOk) {
            status = statusFromSqlite(transaction.commit());
        }
        return status;
    }

    std::vector<FieldValue> recordKey() const {
        std::vector<FieldValue> key;
        for (const int number : layout.primaryKey) {
            key.push_back(record[static_cast<std::size_t>(number - 1)]);
        }
        return key;
    }

    DbStatus prepareStatements(const std::string& table) {
        const std::string select = selectAllFields(table, layout);
        const std::string firstInOrder = " ORDER BY " + keyOrder(layout) + " LIMIT 1";
        std::string columns;
        std::string parameters;
        for (std::size_t i = 0; i < layout.fields.size(); ++i) {
            columns += i ? ", " : "";
            columns += quotedIdentifier(layout.fields[i].name);
            parameters += i ? ", ?" : "?";
            parameters += std::to_string(i + 1);
        }
        const std::pair<SqlStatement*, std::string> statements[] = {
            {&first, select + firstInOrder},
            {&after, select + " WHERE " + keyCondition(layout, ">") + firstInOrder},
            {&afterNull, select + " WHERE " + keyAfterCondition(layout) + firstInOrder},
            {&from, select + " WHERE " + keyCondition(layout, ">=") + firstInOrder},
            {&byKey, select + " WHERE " + keyCondition(layout, "=")},
            // DO NOTHING only on a key conflict: a stored row keeps its description and rule.
            // Any other unique index of the file that refuses the row is a failure to report.
            {&insert, "INSERT INTO " + quotedIdentifier(table) + " (" + columns + ") VALUES (" +
                          parameters + ") ON CONFLICT (" + keyOrder(layout) + ") DO NOTHING"},
            {&erase,
             "DELETE FROM " + quotedIdentifier(table) + " WHERE " + keyCondition(layout, "=")},
        };
        for (const auto& [statement, sql] : statements) {
            if (const DbStatus status = statusFromSqlite(
                    statement->prepare(db, sql, SqlStatement::Lifetime::Persistent))) {
                return status;
            }
        }
        return StatusOk;
    }

    void finalizeStatements() {
        for (SqlStatement* statement :
             {&first, &after, &afterNull, &from, &byKey, &insert, &erase}) {
            statement->finalize();
        }
    }

    static DbStatus bindAll(SqlStatement& statement, const std::vector<FieldValue>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            const int index = static_cast<int>(i + 1);
            std::visit(
                [&](const auto& value) {
                    using Value = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<Value, std::monostate>) {
                        statement.bindNull(index);
                    } else if constexpr (std::is_same_v<Value, double>) {
                        statement.bindReal(index, value);
                    } else if constexpr (std::is_same_v<Value, FieldBytes>) {
                        statement.bindBlob(index, value);
                    } else {
                        statement.bind(index, value);
                    }
                },
                values[i]);
        }
        return statusFromSqlite(statement.resultCode());
    }

    // Steps `statement` once and moves the row into the record buffer, each value as it is
    // stored, so the cursor goes on from exactly that key; StatusEndOfTable when there is no
    // (further) row.
    DbStatus fetchRow(SqlStatement& statement) {
        if (!statement.step()) {
            return statement.ok() ? StatusEndOfTable : statusFromSqlite(statement.resultCode());
        }
        record.assign(layout.fields.size(), FieldValue{});
        for (std::size_t i = 0; i < layout.fields.size(); ++i) {
            const int column = static_cast<int>(i);
            switch (statement.stored(column)) {
            case SqlStatement::Stored::Integer:
                record[i] = statement.integer(column);
                break;
            case SqlStatement::Stored::Real:
                record[i] = statement.real(column);
                break;
            case SqlStatement::Stored::Text:
                record[i] = statement.text(column);
                break;
            case SqlStatement::Stored::Blob:
                record[i] = statement.blob(column);
                break;
            case SqlStatement::Stored::Null:
                break;
            }
        }
        return StatusOk;
    }

    bool isKeyField(std::size_t index) const {
        return std::find(layout.primaryKey.begin(), layout.primaryKey.end(),
                         static_cast<int>(index + 1)) != layout.primaryKey.end();
    }

    // A row that is not what the table declares: reported with the file and its key.
    DbStatus damagedRow() const {
        std::string key;
        for (const int number : layout.primaryKey) {
            const auto index = static_cast<std::size_t>(number - 1);
            key += key.empty() ? "" : ", ";
            key += layout.fields[index].name + " " + describeValue(record[index]);
        }
        recordDbError(StatusDamagedRow, dbStatusText(StatusDamagedRow), {filePath, key});
        return StatusDamagedRow;
    }

    // The row with `key`, into the record buffer: StatusEndOfTable when there is none.
    DbStatus fetchByKey(const std::vector<FieldValue>& key) {
        SqlResetGuard done(byKey);
        if (const DbStatus status = bindAll(byKey, key)) {
            return status;
        }
        return fetchRow(byKey);
    }

    DbStatus nextRow() {
        SqlStatement& statement = position == Position::BeforeFirst ? first
                                  : position != Position::OnKey     ? from
                                  : hasNull(positionKey)            ? afterNull
                                                                    : after;
        SqlResetGuard done(statement);
        if (position != Position::BeforeFirst) {
            if (const DbStatus status = bindAll(statement, positionKey)) {
                return status;
            }
        }
        const DbStatus status = fetchRow(statement);
        if (status == StatusOk) {
            positionKey = recordKey();
            position = Position::OnKey;
        }
        return status;
    }

    // Locks the row the cursor is on and reads it again under the lock.
    DbStatus lockCurrentRow() {
        if (!cursorOpen() || position != Position::OnKey) {
            return StatusRecordNotFound; // no row has been read
        }
        const DbStatus lockStatus = rowLock.lock(lockOffset(positionKey));
        if (lockStatus != StatusOk && lockStatus != StatusAlreadyLocked) {
            return lockStatus;
        }
        // Another process may have deleted the row between our read and the lock.
        const DbStatus status = fetchByKey(positionKey);
        if (status != StatusOk) {
            rowLock.release();
            return status == StatusEndOfTable ? StatusRecordNotFound : status;
        }
        return lockStatus;
    }
};

Table::Table(DbEnvironment& env, std::string name, const std::vector<FieldDesc>& fields,
             const std::vector<IndexDesc>& indexes, TableAccess access)
    : m_tableName(std::move(name)), m_env(env), m_access(access) {
    recordDbError(StatusOk, {}, {}); // so a reason raised below is this construction's own
    if (!env.database) {
        throw PXException{"No database handle"};
    }
    const std::string& directory = env.database->directory;
    m_impl = std::make_unique<Impl>(storageFile(directory, m_tableName),
                                    tableFile(directory, m_tableName, ".lck"));
    if (OpenTable() != StatusOk) {
        if (fields.empty() && indexes.empty()) {
            raise("Create failed - no field descriptions");
        }
        if (m_access == TableAccess::Read) {
            raise("Create failed"); // nothing is made in a file that is only read
        }
        DbStatus status = CreateTable(fields, indexes);
        if (status == StatusCreateRefused) {
            // Another instance created the table since our open failed: open theirs.
            status = OpenTable();
        }
        if (status != StatusOk) {
            raise("Create failed");
        }
    }
    if (readCurrentLayout() != StatusOk) {
        raise("Unable to retrieve properties");
    }
    m_values.assign(m_fields.size(), ValueBinding{});
    m_locked = false;
    for (const IndexDesc& index : m_indexes) {
        for (const int number : index.keyFields) {
            if (m_keyFields.size() < MaxKeyFields &&
                std::find(m_keyFields.begin(), m_keyFields.end(), number) == m_keyFields.end()) {
                m_keyFields.push_back(number);
            }
        }
    }
}

Table::~Table() {
    CloseTable();
}

DbStatus Table::finish(DbStatus status) {
    m_lastStatus = status;
    return status;
}

void Table::raise(const char* text) {
    const DbErrorInfo& error = lastDbError();
    if (error.status == StatusOk) {
        throw PXException{text};
    }
    std::string reason =
        error.context.empty() ? error.text : error.context.front() + ": " + error.text;
    throw PXException{reason + "\n" + text};
}

DbStatus Table::refuseWrite() {
    const DbStatus status = statusFromSqlite(SQLITE_READONLY);
    recordDbError(status, "the table was opened for reading only", {m_impl->filePath});
    return finish(status);
}

void Table::clearLock() {
    m_locked = false;
    m_impl->rowLock.release();
}

DbStatus Table::readCurrentLayout() {
    TableLayout layout;
    if (const DbStatus status = readTableLayout(m_impl->db, m_tableName, layout)) {
        return finish(status);
    }
    m_fields = std::move(layout.fields);
    m_indexes = std::move(layout.indexes);
    return finish(StatusOk);
}

DbStatus Table::OpenTable() {
    Impl& d = *m_impl;
    if (d.cursorOpen()) {
        return finish(StatusOk);
    }
    // Opening never creates a file; that is CreateTable's job.
    if (fileMissing(d.filePath)) {
        recordDbError(StatusNoSuchTable, dbStatusText(StatusNoSuchTable), {d.filePath});
        return finish(StatusNoSuchTable);
    }
    DbStatus status =
        openTableFile(d.db, d.filePath, SqlConnection::Creation::OpenExisting, m_access);
    // The layout is read, and the table found usable and whole, before anything is written to
    // the file.
    if (status == StatusOk) {
        status = readTableLayout(d.db, m_tableName, d.layout);
    }
    if (status == StatusOk) {
        status = checkIntegrity(d.db, m_tableName);
    }
    if (status == StatusOk && m_access == TableAccess::ReadWrite) {
        status = enterSharedMode(d.db);
    }
    if (status == StatusOk) {
        status = d.prepareStatements(m_tableName);
    }
    if (status != StatusOk) {
        d.finalizeStatements();
        d.db.close();
        return finish(status);
    }
    d.record.assign(d.layout.fields.size(), FieldValue{});
    d.position = Position::BeforeFirst;
    d.positionKey.clear();
    return finish(StatusOk);
}

DbStatus Table::CreateTable(const std::vector<FieldDesc>& fields,
                            const std::vector<IndexDesc>& indexes) {
    if (m_access == TableAccess::Read) {
        return refuseWrite();
    }
    Impl& d = *m_impl;
    if (d.cursorOpen()) {
        return finish(StatusCreateRefused);
    }
    if (OpenTable() == StatusOk) {
        CloseTable();
        return finish(StatusCreateRefused);
    }
    std::vector<std::string> statements;
    if (const DbStatus status = createStatements(m_tableName, fields, indexes, statements)) {
        return finish(status);
    }
    {
        SqlConnection db;
        if (const DbStatus status =
                openTableFile(db, d.filePath, SqlConnection::Creation::CreateIfMissing)) {
            return finish(status);
        }
        SqlTransaction transaction(db);
        if (const DbStatus status = statusFromSqlite(transaction.resultCode())) {
            return finish(status);
        }
        // Another instance starting at the same moment may have created it since OpenTable
        // failed; then theirs stands and is opened below.
        TableLayout existing;
        const DbStatus probe = readTableLayout(db, m_tableName, existing);
        if (probe == StatusNoSuchTable) {
            for (const std::string& sql : statements) {
                if (const DbStatus status = statusFromSqlite(db.exec(sql))) {
                    return finish(status);
                }
            }
        } else if (probe != StatusOk && probe != StatusNoPrimaryKey) {
            return finish(probe);
        }
        if (const DbStatus status = statusFromSqlite(transaction.commit())) {
            return finish(status);
        }
    }
    return OpenTable();
}

DbStatus Table::CloseTable() {
    Impl& d = *m_impl;
    if (!d.cursorOpen()) {
        return finish(StatusOk);
    }
    clearLock();
    d.rowLock.close();
    d.changes.reset(); // rolls back what was not committed
    d.finalizeStatements();
    const DbStatus status = statusFromSqlite(d.db.close());
    d.record.clear();
    d.position = Position::BeforeFirst;
    d.positionKey.clear();
    return finish(status);
}

DbStatus Table::FirstRecord() {
    clearLock();
    if (const DbStatus status = OpenTable()) {
        return status;
    }
    m_impl->position = Position::BeforeFirst;
    DbStatus status = m_impl->nextRow();
    if (status == StatusOk) {
        status = ReadFields();
    }
    return finish(status);
}

DbStatus Table::NextRecord() {
    if (const DbStatus status = OpenTable()) {
        return status;
    }
    clearLock();
    DbStatus status = m_impl->nextRow();
    if (status == StatusOk) {
        status = ReadFields();
    }
    return finish(status);
}

DbStatus Table::FindRecord() {
    clearLock();
    if (const DbStatus status = OpenTable()) {
        return status;
    }
    if (const DbStatus status = PutKeyFields()) {
        return finish(status);
    }
    Impl& d = *m_impl;
    const std::vector<FieldValue> key = d.recordKey();
    DbStatus status = d.fetchByKey(key);
    m_locked = false;
    if (status == StatusOk) {
        d.position = Position::OnKey;
        d.positionKey = d.recordKey(); // as stored, so every process hashes the same lock byte
        status = ReadFields();
    } else if (status == StatusEndOfTable || status == StatusRecordNotFound) {
        d.position = Position::BeforeKey; // a following NextRecord reads the next greater key
        d.positionKey = key;
        status = StatusRecordNotFound;
    }
    return finish(status);
}

DbStatus Table::LockRecord() {
    m_locked = false;
    if (m_access == TableAccess::Read) {
        return refuseWrite(); // the lock file would be made
    }
    for (;;) {
        const DbStatus status = m_impl->lockCurrentRow();
        if (status == StatusOk || status == StatusAlreadyLocked) {
            m_locked = true;
            return finish(StatusOk);
        }
        if (status != StatusLockedByOther) {
            return finish(status);
        }
        if (showMessage(m_tableName, RecordLockedCaption, MbRetryCancel) !=
            MessageBoxAnswer::Retry) {
            return finish(StatusLockedByOther);
        }
    }
}

DbStatus Table::AddRecord() {
    if (m_access == TableAccess::Read) {
        return refuseWrite();
    }
    if (const DbStatus status = OpenTable()) {
        return status;
    }
    clearLock();
    Impl& d = *m_impl;
    d.record.assign(d.layout.fields.size(), FieldValue{});
    if (const DbStatus status = PutFields()) {
        return finish(status);
    }
    const std::vector<FieldValue> key = d.recordKey();
    d.lastAddStored = false;
    const DbStatus status = d.inTransaction([&d] {
        SqlResetGuard done(d.insert);
        const DbStatus bound = Impl::bindAll(d.insert, d.record);
        const DbStatus result = bound != StatusOk ? bound : statusFromSqlite(d.insert.run());
        d.lastAddStored = result == StatusOk && d.db.changes() > 0;
        return result;
    });
    if (status == StatusOk) {
        d.position = Position::OnKey;
        d.positionKey = key;
    }
    return finish(status);
}

DbStatus Table::DeleteRecord() {
    if (!m_locked) {
        return finish(StatusNotLocked);
    }
    m_locked = false;
    Impl& d = *m_impl;
    const DbStatus status = d.inTransaction([&d] {
        SqlResetGuard done(d.erase);
        DbStatus result = Impl::bindAll(d.erase, d.positionKey);
        if (result == StatusOk) {
            result = statusFromSqlite(d.erase.run());
        }
        if (result == StatusOk && d.db.changes() == 0) {
            result = StatusRecordNotFound;
        }
        return result;
    });
    // The lock ends with the deletion, whether it succeeded or not.
    d.rowLock.release();
    return finish(status);
}

DbStatus Table::BeginChanges() {
    if (m_access == TableAccess::Read) {
        return refuseWrite();
    }
    if (const DbStatus status = OpenTable()) {
        return status;
    }
    Impl& d = *m_impl;
    if (d.changes) {
        return finish(StatusOk);
    }
    auto transaction = std::make_unique<SqlTransaction>(d.db);
    if (const DbStatus status = statusFromSqlite(transaction->resultCode())) {
        return finish(status);
    }
    d.changes = std::move(transaction);
    return finish(StatusOk);
}

DbStatus Table::CommitChanges() {
    Impl& d = *m_impl;
    if (!d.changes) {
        return finish(StatusOk);
    }
    const DbStatus status = statusFromSqlite(d.changes->commit());
    d.changes.reset(); // after a failed commit this rolls back
    return finish(status);
}

void Table::CancelChanges() {
    m_impl->changes.reset();
}

bool Table::lastAddStored() const {
    return m_impl->lastAddStored;
}

bool Table::changesOpen() const {
    return m_impl->changes != nullptr;
}

DbStatus Table::PutKeyFields() {
    for (const int number : m_keyFields) {
        if (const DbStatus status = PutField(number)) {
            return status;
        }
    }
    return StatusOk;
}

DbStatus Table::PutFields() {
    for (std::size_t i = 0; i < m_impl->layout.fields.size(); ++i) {
        if (const DbStatus status = PutField(static_cast<int>(i + 1))) {
            return status;
        }
    }
    return StatusOk;
}

DbStatus Table::PutField(int number) {
    Impl& d = *m_impl;
    if (number < 1 || number > static_cast<int>(d.layout.fields.size())) {
        return StatusUnsupportedField;
    }
    const auto index = static_cast<std::size_t>(number - 1);
    const FieldDesc& field = d.layout.fields[index];
    const ValueBinding binding = index < m_values.size() ? m_values[index] : ValueBinding{};
    if (field.kind != FieldKind::String && field.kind != FieldKind::Integer) {
        return StatusUnsupportedField;
    }
    if (!binding.buffer) {
        d.record[index] = FieldValue{}; // an unbound field is written empty
        return StatusOk;
    }
    if (binding.kind != field.kind) {
        return StatusUnsupportedField;
    }
    if (field.kind == FieldKind::Integer) {
        d.record[index] = std::int64_t{*static_cast<const std::int32_t*>(binding.buffer)};
        return StatusOk;
    }
    const auto* text = static_cast<const char*>(binding.buffer);
    const std::string_view value(text, strnlen(text, binding.capacity - 1));
    d.record[index] =
        std::string(value.substr(0, fitUtf8(value, static_cast<std::size_t>(field.size))));
    return StatusOk;
}

DbStatus Table::ReadFields() {
    const Impl& d = *m_impl;
    for (std::size_t i = 0; i < d.layout.fields.size(); ++i) {
        const FieldDesc& field = d.layout.fields[i];
        const FieldValue& value = d.record[i];
        const ValueBinding binding = i < m_values.size() ? m_values[i] : ValueBinding{};
        if (field.kind == FieldKind::Memo || field.kind == FieldKind::Other) {
            return StatusUnsupportedField;
        }
        // A stored value of another kind than the field's, or a key without a value, is
        // damage, whether or not the field is bound.
        const bool isNull = std::holds_alternative<std::monostate>(value);
        const auto* number = std::get_if<std::int64_t>(&value);
        const auto* stored = std::get_if<std::string>(&value);
        if ((isNull && d.isKeyField(i)) ||
            (!isNull && (field.kind == FieldKind::Integer ? !number : !stored))) {
            return d.damagedRow();
        }
        if (number && (*number < std::numeric_limits<std::int32_t>::min() ||
                       *number > std::numeric_limits<std::int32_t>::max())) {
            return d.damagedRow();
        }
        if (!binding.buffer) {
            continue;
        }
        const bool wantsText = field.kind != FieldKind::Integer;
        if (wantsText != (binding.kind == FieldKind::String)) {
            return StatusUnsupportedField;
        }
        if (field.kind == FieldKind::Integer) {
            *static_cast<std::int32_t*>(binding.buffer) =
                static_cast<std::int32_t>(number ? *number : 0);
            continue;
        }
        const std::string_view text = stored ? std::string_view(*stored) : std::string_view();
        auto* buffer = static_cast<char*>(binding.buffer);
        if (field.kind == FieldKind::Date) {
            // Stored as YYYY-MM-DD; the form is all that is asked of it.
            TDate::Civil c{};
            if (text.empty()) {
                buffer[0] = '\0';
            } else if (binding.capacity >= 9 && text.size() == 10 &&
                       readIsoFields(text.data(), c)) {
                std::snprintf(buffer, binding.capacity, "%04i%02i%02i", c.year, c.month, c.day);
            } else {
                return StatusUnsupportedField;
            }
            continue;
        }
        const std::size_t limit =
            std::min(static_cast<std::size_t>(field.size), binding.capacity - 1);
        const std::size_t length = fitUtf8(text, limit);
        if (length > 0) {
            std::memcpy(buffer, text.data(), length);
        }
        buffer[length] = '\0';
    }
    return StatusOk;
}

void Table::bindValue(int number, char* buffer, std::size_t capacity) {
    if (number >= 1 && number <= static_cast<int>(m_values.size()) && buffer && capacity > 0) {
        m_values[static_cast<std::size_t>(number - 1)] = {FieldKind::String, buffer, capacity};
    }
}

void Table::bindValue(int number, std::int32_t* buffer) {
    if (number >= 1 && number <= static_cast<int>(m_values.size()) && buffer) {
        m_values[static_cast<std::size_t>(number - 1)] = {FieldKind::Integer, buffer,
                                                          sizeof *buffer};
    }
}

} // namespace quorvel
