#include "date/CalcValidation.h"

#include "Criteria.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using testing::criteria;
using Outcome = CalcCheck::Outcome;

struct Row {
    const char* name;
    CalcRequest request;
    CountCriteria criteria;
    Outcome outcome;
    int messageId;
    CalcIcon icon;
    CalcFocus focus;
    std::int32_t amount; // when passed
};

CalcRequest request(StartWith start, PlusMinus pm, int unit, std::string_view amount,
                    bool selected = true) {
    return {start, pm, unit, amount, selected};
}

constexpr StartWith L = StartWith::Left;
constexpr PlusMinus P = PlusMinus::Plus;
constexpr PlusMinus M = PlusMinus::Minus;

TEST(CalcValidation, OrderAndMessages) {
    const CountCriteria all = criteria("1111111", 1, 0, 1);
    const CountCriteria noDays = criteria("0000000", 1, 0, 1);
    // clang-format off
    const Row rows[] = {
        {"no start side, nothing else either", request(StartWith::None, PlusMinus::None, -1, "", false), all, Outcome::Refused, 411, CalcIcon::Question, CalcFocus::StartWithLeft, 0},
        {"no direction", request(StartWith::Right, PlusMinus::None, 0, ""), all, Outcome::Refused, 412, CalcIcon::Question, CalcFocus::Plus, 0},
        {"empty days to add", request(L, P, 0, "", false), all, Outcome::Refused, 413, CalcIcon::Stop, CalcFocus::Amount, 0},
        {"empty days to subtract", request(L, M, 0, ""), all, Outcome::Refused, 414, CalcIcon::Stop, CalcFocus::Amount, 0},
        {"empty weeks to add", request(L, P, 1, ""), all, Outcome::Refused, 415, CalcIcon::Stop, CalcFocus::Amount, 0},
        {"empty months to subtract", request(L, M, 2, ""), all, Outcome::Refused, 418, CalcIcon::Stop, CalcFocus::Amount, 0},
        {"empty years to subtract", request(L, M, 3, ""), all, Outcome::Refused, 420, CalcIcon::Stop, CalcFocus::Amount, 0},
        {"empty amount, no unit: focus only", request(L, P, -1, ""), all, Outcome::Refused, 0, CalcIcon::None, CalcFocus::Amount, 0},
        {"empty amount, unknown unit: focus only", request(L, P, 9, ""), all, Outcome::Refused, 0, CalcIcon::None, CalcFocus::Amount, 0},
        {"no selected start day", request(L, P, 0, "5", false), noDays, Outcome::Refused, 421, CalcIcon::Question, CalcFocus::None, 0},
        {"no weekday, before the amount is read", request(L, P, 0, "000"), noDays, Outcome::Refused, 422, CalcIcon::Stop, CalcFocus::None, 0},
        {"no weekday is fine for weeks", request(L, P, 1, "3"), noDays, Outcome::Passed, 0, CalcIcon::None, CalcFocus::None, 3},
        {"zero days", request(L, P, 0, "000"), all, Outcome::Refused, 429, CalcIcon::Stop, CalcFocus::AmountSelectAll, 0},
        {"zero weeks", request(L, P, 1, "0"), all, Outcome::Refused, 431, CalcIcon::Stop, CalcFocus::AmountSelectAll, 0},
        {"zero months", request(L, M, 2, "00"), all, Outcome::Refused, 433, CalcIcon::Stop, CalcFocus::AmountSelectAll, 0},
        {"zero years", request(L, P, 3, "0"), all, Outcome::Refused, 435, CalcIcon::Stop, CalcFocus::AmountSelectAll, 0},
        {"a sign reads as zero", request(L, P, 0, "-5"), all, Outcome::Refused, 429, CalcIcon::Stop, CalcFocus::AmountSelectAll, 0},
        {"days limit", request(L, P, 0, "820808"), all, Outcome::Passed, 0, CalcIcon::None, CalcFocus::None, 820808},
        {"days over the limit", request(L, P, 0, "820809"), all, Outcome::Refused, 430, CalcIcon::Stop, CalcFocus::AmountSelectAll, 0},
        {"weeks over the limit", request(L, P, 1, "117259"), all, Outcome::Refused, 432, CalcIcon::Stop, CalcFocus::AmountSelectAll, 0},
        {"months over the limit", request(L, P, 2, "26968"), all, Outcome::Refused, 434, CalcIcon::Stop, CalcFocus::AmountSelectAll, 0},
        {"years limit", request(L, M, 3, "2247"), all, Outcome::Passed, 0, CalcIcon::None, CalcFocus::None, 2247},
        {"years over the limit", request(L, P, 3, "2248"), all, Outcome::Refused, 436, CalcIcon::Stop, CalcFocus::AmountSelectAll, 0},
        {"only six characters are read", request(L, P, 0, "1234567"), all, Outcome::Passed, 0, CalcIcon::None, CalcFocus::None, 123456},
        {"digits end at the first other character", request(L, P, 0, "12ab"), all, Outcome::Passed, 0, CalcIcon::None, CalcFocus::None, 12},
        {"no unit with an amount: focus only", request(L, P, -1, "5"), all, Outcome::Refused, 0, CalcIcon::None, CalcFocus::Amount, 0},
        {"unknown unit with an amount: focus only", request(L, P, 7, "999999", false), all, Outcome::Refused, 0, CalcIcon::None, CalcFocus::Amount, 0},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CalcCheck check = validateCalculation(row.request, row.criteria);
        EXPECT_EQ(check.outcome, row.outcome);
        EXPECT_EQ(check.messageId, row.messageId);
        EXPECT_EQ(check.icon, row.icon);
        EXPECT_EQ(check.focus, row.focus);
        if (row.outcome == Outcome::Passed) {
            EXPECT_EQ(check.amount, row.amount);
            EXPECT_EQ(check.unit, calcUnitAt(row.request.unit));
        }
    }
}

TEST(CalcValidation, CautionBeforeTheRun) {
    struct Case {
        const char* name;
        int unit;
        CountCriteria criteria;
        bool caution;
    };
    const Case cases[] = {
        {"days never", 0, criteria("1111100", 0, 1, 1, 1), false},
        {"weeks under Actual criteria", 1, criteria("1111111", 1, 0, 1), false},
        {"months under Actual criteria, early end", 2, criteria("1111111", 1, 1, 0), false},
        {"weeks, both ends", 1, criteria("1111111", 1, 1, 1), true},
        {"months, no end", 2, criteria("1111111", 1, 0, 0), true},
        {"years, a skip rule", 3, criteria("1111111", 1, 0, 1, 2), true},
        {"weeks, a weekday left out", 1, criteria("1111110", 1, 0, 1), true},
        {"years, holidays left out", 3, criteria("1111111", 0, 0, 1), true},
        {"no unit", -1, criteria("1111100", 1, 0, 1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalcCheck check = validateCalculation(request(L, P, c.unit, "1"), c.criteria);
        EXPECT_EQ(check.passed() && check.calc1Caution, c.caution);
        if (const std::optional<CalcUnit> unit = calcUnitAt(c.unit)) {
            ASSERT_TRUE(check.passed());
            EXPECT_EQ(needsCalc1Caution(*unit, c.criteria), c.caution);
        }
    }
}

} // namespace
} // namespace quorvel
