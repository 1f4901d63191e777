#pragma once

#include "holidays/storage/DbEnvironment.h"
#include "holidays/storage/DbStatus.h"
#include "holidays/storage/TableAccess.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace quorvel {

// Field kinds the engine reports; HOLIDAY uses only String and Integer. Other is a column of
// a kind the wrapper neither reads nor writes.
enum class FieldKind { Other = 0, String = 1, Date = 2, Memo = 3, Integer = 6 };

struct FieldDesc {
    int number;       // 1-based, in field order
    std::string name; // a constant of the program, never outside input
    FieldKind kind;
    int size; // characters for a string field
};

struct IndexDesc {
    std::string name;
    bool primary;
    bool unique;
    std::vector<int> keyFields; // field numbers, in key order
};

// The database error raised when a Table cannot be constructed: a text and nothing else.
struct PXException {
    std::string text;
};

// One open table over the database of a DbEnvironment: a cursor, the current row in the value
// buffers the subclass binds, reading in ascending key order, a row write lock that other
// processes see, adding and deleting rows. Every operation returns a status, 0 for success.
//
// Storage: table NAME lives in the SQLite file "<directory>/NAME.db" (HOLIDAY.db for the
// holiday table), as a WITHOUT ROWID table whose primary key is the primary index, so rows are
// stored and read in key order. Row write locks are open-file-description byte locks on
// "<directory>/NAME.lck", one byte per row at an offset hashed from the row's key: other
// processes see them, and the kernel drops them when the holder dies.
//
// The cursor holds no read transaction between calls: it remembers the key of the row last
// read and asks for the next greater key, so other processes add and delete rows freely
// while it is open.
//
// The file may come from anyone: its triggers, views and CHECK constraints never run on our
// statements, and a table that is not a plain stored table (a view, a virtual table, computed
// columns or indexes) is refused with StatusNotPlainTable before anything is written to it.
class Table {
public:
    // Opens `name`, creating it from the descriptions when it does not exist (ReadWrite only).
    // The table is checked whole first, so a damaged one is refused, not read in part.
    // Throws PXException "No database handle", "Create failed - no field descriptions",
    // "Create failed" or "Unable to retrieve properties"; when the engine said why, its reason
    // comes first, on a line of its own: "<file>: <reason>".
    Table(DbEnvironment& env, std::string name, const std::vector<FieldDesc>& fields,
          const std::vector<IndexDesc>& indexes, TableAccess access = TableAccess::ReadWrite);
    virtual ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    DbStatus OpenTable();
    DbStatus CreateTable(const std::vector<FieldDesc>& fields,
                         const std::vector<IndexDesc>& indexes);
    DbStatus CloseTable();
    DbStatus FirstRecord();
    DbStatus NextRecord();
    DbStatus FindRecord(); // the row whose key equals the key values in the value buffers
    DbStatus LockRecord(); // write-locks the row last read; "Record Locked" Retry/Cancel
    // 0 also when a row with the key is stored already: that row stays as it is.
    virtual DbStatus AddRecord();
    virtual DbStatus DeleteRecord(); // the locked row; StatusNotLocked without a held lock
    virtual DbStatus PutKeyFields();

    // Makes every AddRecord and DeleteRecord until CommitChanges one transaction: all of them
    // are stored, or none after CancelChanges, a failed commit, CloseTable or destruction.
    // Opens the table when needed; the write lock is held from here to the end.
    DbStatus BeginChanges();
    DbStatus CommitChanges();
    void CancelChanges();
    bool changesOpen() const;

    // The file table `name` is stored in, inside the database directory `directory`.
    static std::string storageFile(const std::string& directory, const std::string& name);

    // Whether the last AddRecord stored a new row; false when its key was taken, so a caller
    // never reports an add that did not happen.
    bool lastAddStored() const;

    DbStatus lastStatus() const { return m_lastStatus; }
    bool locked() const { return m_locked; }
    const std::string& tableName() const { return m_tableName; }
    const std::vector<int>& keyFields() const { return m_keyFields; }
    // The field and index descriptions as read back from the table when it was opened.
    const std::vector<FieldDesc>& fieldDescs() const { return m_fields; }
    const std::vector<IndexDesc>& indexDescs() const { return m_indexes; }

protected:
    // Binds field `number` (1-based) to the subclass's value buffer. A string (or date) field
    // takes a char array; `capacity` counts the terminator. Unbound fields are not read and
    // are written empty.
    void bindValue(int number, char* buffer, std::size_t capacity);
    void bindValue(int number, std::int32_t* buffer);
    template <std::size_t N> void bindValue(int number, char (&buffer)[N]) {
        bindValue(number, buffer, N);
    }

    DbStatus ReadFields();
    DbStatus PutFields();
    // Copies field `number`'s value buffer into the record buffer.
    DbStatus PutField(int number);

private:
    struct Impl;
    struct ValueBinding {
        FieldKind kind = FieldKind::Other; // String or Integer once bound
        void* buffer = nullptr;
        std::size_t capacity = 0;
    };

    DbStatus finish(DbStatus status);
    [[noreturn]] static void raise(const char* text);
    DbStatus refuseWrite(); // for TableAccess::Read
    void clearLock();
    DbStatus readCurrentLayout();

    DbStatus m_lastStatus = 0;
    bool m_locked = false;
    std::string m_tableName;
    std::vector<FieldDesc> m_fields;
    std::vector<IndexDesc> m_indexes;
    std::vector<ValueBinding> m_values;
    std::vector<int> m_keyFields; // at most 20
    DbEnvironment& m_env;
    TableAccess m_access;
    std::unique_ptr<Impl> m_impl; // the SQLite connection, statements, record and cursor position
};

// Shows nothing for 0; otherwise "  ERROR <engine text>" (plus context lines) in a
// "BDE Error" box through the message-box service. Returns the status.
DbStatus ReportDbError(DbStatus status);

} // namespace quorvel
