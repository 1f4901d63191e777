#pragma once

#include "holidays/storage/HolidayRow.h"

#include <vector>

namespace quorvel {

// Rows already in memory, read as a load reads a table (the caller keeps them in key order, or
// in the order the definitions are to be expanded in). The vector must outlive the list.
class RowList : public HolidayRows {
public:
    explicit RowList(const std::vector<HolidayRow>& rows) : m_rows(rows) {}

    StoreStatus forEachRow(const Visitor& visit) override {
        for (const HolidayRow& row : m_rows) {
            if (!visit(row))
                break;
        }
        return std::nullopt;
    }

private:
    const std::vector<HolidayRow>& m_rows;
};

} // namespace quorvel
