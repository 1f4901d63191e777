#include "date/TDate.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(TDate, RangeConstants) {
    EXPECT_EQ(TDate(14, 9, 1752), EarliestDate);
    EXPECT_EQ(TDate(31, 12, 3999), LatestDate);
    EXPECT_EQ(LatestDate - EarliestDate, SupportedSpan);
}

} // namespace
} // namespace quorvel
