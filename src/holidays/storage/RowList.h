#pragma once

#include "holidays/storage/HolidayRow.h"

#include <cstddef>
#include <vector>

namespace quorvel {

// Rows already in memory, read as a load reads a table (the caller keeps them in key order, or
// in the order the definitions are to be expanded in). The vector must outlive the list.
class RowList : public HolidayRowSource {
public:
    explicit RowList(const std::vector<HolidayRow>& rows) : m_rows(rows) {}

    DbStatus firstRow(HolidayRow& row) override {
        m_next = 0;
        return nextRow(row);
    }
    DbStatus nextRow(HolidayRow& row) override {
        if (m_next >= m_rows.size())
            return StatusEndOfTable;
        row = m_rows[m_next++];
        return StatusOk;
    }

private:
    const std::vector<HolidayRow>& m_rows;
    std::size_t m_next = 0;
};

} // namespace quorvel
