#include "holidays/storage/TableSchema.h"

#include "holidays/storage/DbError.h"
#include "sqlite/SqlConnection.h"
#include "sqlite/SqlStatement.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace quorvel {
namespace {

std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return result;
}

// "CHAR(40)" and the like: the size inside the parentheses, 0 when there is none.
int sizeInParentheses(std::string_view declared) {
    const auto open = declared.find('(');
    const auto close = declared.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) {
        return 0;
    }
    int size = 0;
    const char* first = declared.data() + open + 1;
    const char* last = declared.data() + close;
    const auto [end, error] = std::from_chars(first, last, size);
    return error == std::errc() && end == last && size > 0 ? size : 0;
}

std::string fieldList(const TableLayout& layout, const std::vector<int>& numbers) {
    std::string list;
    for (const int number : numbers) {
        if (!list.empty()) {
            list += ", ";
        }
        list += quotedIdentifier(layout.fields[static_cast<std::size_t>(number - 1)].name);
    }
    return list;
}

DbStatus noteLayoutFailure(SqlConnection& db, DbStatus status, const std::string& table) {
    recordDbError(status, dbStatusText(status), {db.path(), table});
    return status;
}

DbStatus readIndexKey(SqlConnection& db, const std::string& index, int fieldCount,
                      std::vector<int>& keyFields) {
    SqlStatement info(db, "SELECT cid FROM pragma_index_info(?1) ORDER BY seqno");
    info.bind(1, index);
    while (info.step()) {
        const auto cid = info.integer(0);
        if (cid >= 0 && cid < fieldCount) { // -1 rowid and -2 expressions name no field
            keyFields.push_back(static_cast<int>(cid + 1));
        }
    }
    return statusFromSqlite(info.resultCode());
}

// The file's own object of that name must be a stored table whose every value is one of
// its rows: not a view or a virtual table (whose module would run), no generated column, no
// index on an expression or over part of the rows (a function in the schema would run).
DbStatus checkPlainTable(SqlConnection& db, const std::string& table) {
    SqlStatement object(db, "SELECT type, sql LIKE 'CREATE VIRTUAL%' FROM main.sqlite_schema "
                            "WHERE name = ?1 COLLATE NOCASE AND type IN ('table', 'view')");
    object.bind(1, table);
    if (!object.step()) {
        return object.ok() ? StatusNoSuchTable : statusFromSqlite(object.resultCode());
    }
    if (object.text(0) != "table" || object.integer(1) != 0) {
        return StatusNotPlainTable;
    }
    SqlStatement computed(
        db, "SELECT (SELECT count(*) FROM pragma_table_xinfo(?1) WHERE hidden <> 0) + "
            "(SELECT count(*) FROM pragma_index_list(?1) AS i WHERE i.partial OR EXISTS "
            "(SELECT 1 FROM pragma_index_xinfo(i.name) WHERE cid = -2))");
    computed.bind(1, table);
    if (!computed.step()) {
        return statusFromSqlite(computed.resultCode());
    }
    return computed.integer(0) == 0 ? StatusOk : StatusNotPlainTable;
}

} // namespace

std::string quotedIdentifier(std::string_view identifier) {
    std::string quoted = "\"";
    for (const char c : identifier) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string declaredType(const FieldDesc& field) {
    switch (field.kind) {
    case FieldKind::String:
        return "CHAR(" + std::to_string(field.size) + ")";
    case FieldKind::Integer:
        return "INTEGER";
    case FieldKind::Date:
        return "DATE";
    case FieldKind::Memo:
        return "MEMO";
    case FieldKind::Other:
        break;
    }
    return {};
}

FieldKind kindOfDeclaredType(std::string_view declared, int& size) {
    const std::string type = upper(declared);
    size = 0;
    if (type == "INTEGER" || type == "INT") {
        size = 4;
        return FieldKind::Integer;
    }
    if (type.starts_with("CHAR(") || type.starts_with("VARCHAR(") ||
        type.starts_with("CHARACTER(")) {
        size = sizeInParentheses(type);
        return size > 0 ? FieldKind::String : FieldKind::Other;
    }
    if (type == "DATE") {
        size = 4;
        return FieldKind::Date;
    }
    if (type == "MEMO" || type == "TEXT" || type == "CLOB") {
        return FieldKind::Memo;
    }
    return FieldKind::Other;
}

DbStatus readTableLayout(SqlConnection& db, const std::string& table, TableLayout& layout) {
    layout = {};
    if (const DbStatus status = checkPlainTable(db, table)) {
        return status == StatusNoSuchTable || status == StatusNotPlainTable
                   ? noteLayoutFailure(db, status, table)
                   : status;
    }
    std::map<int, int> keyByPosition; // pk position (1-based) -> field number
    {
        SqlStatement columns(db,
                             "SELECT cid, name, type, pk FROM pragma_table_info(?1) ORDER BY cid");
        columns.bind(1, table);
        while (columns.step()) {
            FieldDesc field{static_cast<int>(columns.integer(0) + 1), columns.text(1),
                            FieldKind::Other, 0};
            field.kind = kindOfDeclaredType(columns.text(2), field.size);
            if (const auto position = columns.integer(3); position > 0) {
                keyByPosition[static_cast<int>(position)] = field.number;
            }
            layout.fields.push_back(std::move(field));
        }
        if (const DbStatus status = statusFromSqlite(columns.resultCode())) {
            return status;
        }
    }
    if (layout.fields.empty()) {
        return noteLayoutFailure(db, StatusNoSuchTable, table);
    }
    for (const auto& [position, number] : keyByPosition) {
        layout.primaryKey.push_back(number);
    }
    if (layout.primaryKey.empty()) {
        return noteLayoutFailure(db, StatusNoPrimaryKey, table);
    }
    // The primary index carries the table's name, as the program names it when creating it.
    layout.indexes.push_back({table, true, true, layout.primaryKey});

    SqlStatement list(db, "SELECT name, \"unique\" FROM pragma_index_list(?1) "
                          "WHERE origin <> 'pk' ORDER BY name");
    list.bind(1, table);
    while (list.step()) {
        IndexDesc index{list.text(0), false, list.integer(1) != 0, {}};
        if (const DbStatus keyStatus = readIndexKey(
                db, index.name, static_cast<int>(layout.fields.size()), index.keyFields)) {
            return keyStatus;
        }
        layout.indexes.push_back(std::move(index));
    }
    return statusFromSqlite(list.resultCode());
}

DbStatus createStatements(const std::string& table, const std::vector<FieldDesc>& fields,
                          const std::vector<IndexDesc>& indexes,
                          std::vector<std::string>& statements) {
    statements.clear();
    TableLayout layout;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].number != static_cast<int>(i + 1) || declaredType(fields[i]).empty() ||
            (fields[i].kind == FieldKind::String && fields[i].size <= 0)) {
            return StatusUnsupportedField;
        }
        layout.fields.push_back(fields[i]);
    }
    const auto primaries = std::count_if(indexes.begin(), indexes.end(),
                                         [](const IndexDesc& index) { return index.primary; });
    if (primaries != 1) {
        return StatusNoPrimaryKey;
    }
    for (const IndexDesc& index : indexes) {
        if (index.keyFields.empty()) {
            return StatusUnsupportedField;
        }
        for (const int number : index.keyFields) {
            if (number < 1 || number > static_cast<int>(fields.size())) {
                return StatusUnsupportedField;
            }
        }
    }

    const auto primary = std::find_if(indexes.begin(), indexes.end(),
                                      [](const IndexDesc& index) { return index.primary; });
    std::string create = "CREATE TABLE " + quotedIdentifier(table) + " (";
    for (const FieldDesc& field : fields) {
        const bool inKey = std::find(primary->keyFields.begin(), primary->keyFields.end(),
                                     field.number) != primary->keyFields.end();
        create += quotedIdentifier(field.name) + " " + declaredType(field) +
                  (inKey ? " NOT NULL, " : ", ");
    }
    create += "PRIMARY KEY (" + fieldList(layout, primary->keyFields) + ")) WITHOUT ROWID";
    statements.push_back(std::move(create));

    for (const IndexDesc& index : indexes) {
        if (!index.primary) {
            statements.push_back(
                std::string(index.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                quotedIdentifier(index.name) + " ON " + quotedIdentifier(table) + " (" +
                fieldList(layout, index.keyFields) + ")");
        }
    }
    return StatusOk;
}

std::string selectAllFields(const std::string& table, const TableLayout& layout) {
    std::string select = "SELECT ";
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        select += i ? ", " : "";
        select += quotedIdentifier(layout.fields[i].name);
    }
    return select + " FROM " + quotedIdentifier(table);
}

std::string keyCondition(const TableLayout& layout, std::string_view op) {
    std::string condition = "(";
    condition += fieldList(layout, layout.primaryKey);
    condition += ") ";
    condition += op;
    condition += " (";
    for (std::size_t i = 0; i < layout.primaryKey.size(); ++i) {
        condition += i ? ", ?" : "?";
        condition += std::to_string(i + 1);
    }
    return condition + ")";
}

std::string keyAfterCondition(const TableLayout& layout) {
    // k1 > v1 OR (k1 IS v1 AND (k2 > v2 OR (k2 IS v2 AND ...))), where anything is greater
    // than a NULL but a NULL itself.
    std::string condition;
    std::string closing;
    for (std::size_t i = 0; i < layout.primaryKey.size(); ++i) {
        const std::string column = quotedIdentifier(
            layout.fields[static_cast<std::size_t>(layout.primaryKey[i] - 1)].name);
        std::string value = std::to_string(i + 1);
        value.insert(value.begin(), '?');
        condition.append("(").append(column).append(" > ").append(value);
        condition.append(" OR (").append(value).append(" IS NULL AND ").append(column);
        condition.append(" IS NOT NULL)");
        if (i + 1 < layout.primaryKey.size()) {
            condition.append(" OR (").append(column).append(" IS ").append(value);
            condition.append(" AND ");
            closing.append("))");
        } else {
            condition.append(")");
        }
    }
    return condition.append(closing);
}

std::string keyOrder(const TableLayout& layout) {
    return fieldList(layout, layout.primaryKey);
}

} // namespace quorvel
