#pragma once

#include "holidays/storage/DbStatus.h"
#include "holidays/storage/Table.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class SqlConnection;

// A table's layout as the database reports it.
struct TableLayout {
    std::vector<FieldDesc> fields;  // in field order
    std::vector<IndexDesc> indexes; // the primary index first
    std::vector<int> primaryKey;    // field numbers of the primary key, in key order
};

// `identifier` as an SQL identifier: double-quoted, embedded quotes doubled.
std::string quotedIdentifier(std::string_view identifier);

// The column type that stands for a field kind, and back. Strings are CHAR(size).
std::string declaredType(const FieldDesc& field);
FieldKind kindOfDeclaredType(std::string_view declared, int& size);

// Reads fields and indexes of `table`. StatusNoSuchTable when the file holds no such table,
// StatusNotPlainTable when it is not a plain stored table (a view, a virtual table, computed
// columns or indexes), StatusNoPrimaryKey when it has no primary key to read it in order by.
DbStatus readTableLayout(SqlConnection& db, const std::string& table, TableLayout& layout);

// The statements that create `table`: a WITHOUT ROWID table keyed by the one primary index,
// then each other index. StatusNoPrimaryKey without exactly one primary index,
// StatusUnsupportedField for a field kind or key field number that cannot be built.
DbStatus createStatements(const std::string& table, const std::vector<FieldDesc>& fields,
                          const std::vector<IndexDesc>& indexes,
                          std::vector<std::string>& statements);

// "SELECT <all fields> FROM <table>" and the key condition "(k1, ..) <op> (?1, ..)".
std::string selectAllFields(const std::string& table, const TableLayout& layout);
std::string keyCondition(const TableLayout& layout, std::string_view op);
std::string keyOrder(const TableLayout& layout);
// keyCondition(layout, ">") for a key that may hold NULL, which sorts first but compares as
// unknown: only for such a key, since no index serves it.
std::string keyAfterCondition(const TableLayout& layout);

} // namespace quorvel
