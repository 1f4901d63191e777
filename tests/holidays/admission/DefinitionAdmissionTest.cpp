#include "holidays/admission/DefinitionAdmission.h"

#include "HolidayLoadSupport.h"
#include "ScriptedMessageBox.h"
#include "TableTestSupport.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::describe;
using testing::holiday;

TEST(DefinitionAdmission, WhatMarkingCouldNotStartFromIsLeftOut) {
    const std::vector<HolidayRow> stored{holiday(2000, 12, 25, "Xmas", 2000, 2030, "1"),
                                         holiday(2024, 1, 1, "New Year")};
    const std::vector<HolidayRow> candidates{
        holiday(2024, 1, 1, "Stored key"),
        holiday(2024, 12, 25, "Marked by Xmas", 2024, 2030, "1"),
        // 4 July 2020 is a Saturday: the rule marks the Friday, its base date stays free.
        holiday(2020, 7, 4, "Independence Day", 2020, 2030, "1", "1"),
        holiday(2021, 7, 5, "Marked by the rule taken"), // 4 July 2021 is a Sunday
        holiday(2021, 7, 6, "Free"),
        holiday(2021, 7, 6, "Same key again"),
    };
    testing::VectorRowSource table(stored);
    Admission admission;
    ASSERT_FALSE(admitDefinitions(table, candidates, admission));
    EXPECT_EQ(admission.stored.size(), 2u);
    EXPECT_EQ(describe(admission.toAdd),
              describe({candidates[2], candidates[4]})); // rules first, then singles
    EXPECT_EQ(describe(admission.alreadyDefined),
              describe({candidates[1], candidates[0], candidates[3], candidates[5]}));
}

TEST(DefinitionAdmission, AFailedReadAdmitsNothing) {
    testing::ScriptedMessageBox boxes;
    testing::VectorRowSource table({holiday(2024, 1, 1)});
    table.failAfter(1, storeFault(StoreError::Fault::DamagedRow, {}));
    Admission admission;
    const StoreStatus error = admitDefinitions(table, {holiday(2024, 1, 2)}, admission);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->fault, StoreError::Fault::DamagedRow);
    EXPECT_TRUE(admission.toAdd.empty());
    EXPECT_TRUE(boxes.shown().empty()) << "the caller shows the error";
}

} // namespace
} // namespace quorvel
