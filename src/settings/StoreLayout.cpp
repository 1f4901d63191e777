#include "settings/StoreLayout.h"

#include "sqlite/SqlStatement.h"

#include <algorithm>

namespace quorvel {

int listStoreObjects(SqlConnection& db, std::vector<std::string>& objects) {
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
    return list.resultCode();
}

bool isStoreLayout(const std::vector<std::string>& objects) {
    return std::equal(objects.begin(), objects.end(), StoreObjects.begin(), StoreObjects.end());
}

} // namespace quorvel
