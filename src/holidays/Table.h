#pragma once

#include "holidays/DbEnvironment.h"
#include "holidays/DbStatus.h"

#include <memory>
#include <string>
#include <vector>

namespace quorvel {

// Field kinds the engine reports; HOLIDAY uses only String and Integer.
enum class FieldKind { String = 1, Date = 2, Memo = 3, Integer = 6 };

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
class Table {
public:
    // Opens `name`, creating it from the descriptions when it does not exist.
    // Throws PXException "No database handle", "Create failed - no field descriptions",
    // "Create failed" or "Unable to retrieve properties".
    Table(DbEnvironment& env, std::string name, std::vector<FieldDesc> fields,
          std::vector<IndexDesc> indexes);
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
    virtual DbStatus AddRecord();
    virtual DbStatus DeleteRecord(); // the locked row; StatusNotLocked without a held lock
    virtual DbStatus PutKeyFields();

    DbStatus lastStatus() const { return m_lastStatus; }
    bool locked() const { return m_locked; }
    const std::string& tableName() const { return m_tableName; }
    const std::vector<int>& keyFields() const { return m_keyFields; }

protected:
    // Binds field `number` (1-based) to the subclass's value buffer: a char array of
    // size + 1 for a string field, a std::int32_t for an integer field.
    void bindValue(int number, void* buffer);

private:
    struct Impl;

    DbStatus m_lastStatus = 0;
    bool m_locked = false;
    std::string m_tableName;
    std::vector<FieldDesc> m_fields;
    std::vector<IndexDesc> m_indexes;
    std::vector<void*> m_values;
    std::vector<int> m_keyFields;
    DbEnvironment& m_env;
    std::unique_ptr<Impl> m_impl; // the SQLite connection, statements and cursor position
};

// Shows nothing for 0; otherwise "  ERROR <engine text>" (plus context lines) in a
// "BDE Error" box through the message-box service. Returns the status.
DbStatus ReportDbError(DbStatus status);

} // namespace quorvel
