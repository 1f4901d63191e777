#include "date/CountExplanation.h"

#include "Criteria.h"
#include "RandomCases.h"
#include "date/CountableDays.h"

#include <gtest/gtest.h>
#include <map>

namespace quorvel {
namespace {

using namespace testing::random_cases;
using testing::criteria;
using testing::marked;
using testing::ymd;

// The reason of each day, found the literal way: the count's rules one after the other.
std::optional<LeftOutReason> literalReason(TDate d, TDate first, TDate last, const CountCriteria& c,
                                           const HolidaySet& holidays) {
    if (!c.includes(d.weekday()))
        return LeftOutReason::WeekdayNotCounted;
    if (d == first && c.early == 0)
        return LeftOutReason::StartNotCounted;
    if (d == last && c.late == 0)
        return LeftOutReason::EndNotCounted;
    if (c.hol == 0 && holidays.isMarked(d))
        return LeftOutReason::Holiday;
    return std::nullopt;
}

TEST(CountExplanation, AddsUpToTheSpanAndToTheCountForRandomSpans) {
    Random random(17520914);
    for (int i = 0; i < 2000; ++i) {
        const TDate a = randomStart(random);
        const TDate b = random.chance(20) ? a : dayAt(a.julian() + random.between(-5000, 5000));
        const CountCriteria c = randomCriteria(random);
        const MarkedDaySet holidays = randomHolidays(random, a);
        SCOPED_TRACE(::testing::Message()
                     << "case " << i << ": " << a.julian() << ".." << b.julian() << " days "
                     << int(c.weekdayMask()) << " hol " << c.hol << " early " << c.early << " late "
                     << c.late);
        const CountExplanation e = explainCount(a, b, c, holidays);
        EXPECT_EQ(e.counted, countableDays(a, b, c, holidays));
        EXPECT_EQ(e.counted + e.leftOut(), e.spanDays());
        EXPECT_EQ(e.first, std::min(a, b));
        EXPECT_EQ(e.last, std::max(a, b));

        std::vector<LeftOutDay> expected;
        for (TDate d = e.first; d <= e.last && expected.size() < CountExplanation::ListedDays;
             d = d + 1)
            if (const auto reason = literalReason(d, e.first, e.last, c, holidays))
                expected.push_back({d, *reason});
        ASSERT_EQ(e.firstLeftOut.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(e.firstLeftOut[k].date, expected[k].date) << k;
            EXPECT_EQ(e.firstLeftOut[k].reason, expected[k].reason) << k;
        }
    }
}

// Rebuilds a calculation's answer from its explanation alone, as a reader would: from the
// start, count the days not left out; the count ends on the amount-th day when the end date
// counts, else on the end date left out after it; a run of skipped days moves it on to the
// day after the run.
TDate rebuiltAnswer(const CountExplanation& e, TDate start, std::int32_t amount, PlusMinus d,
                    bool endCounts) {
    std::map<TDate, LeftOutReason> reasons;
    for (const LeftOutDay& day : e.firstLeftOut)
        reasons[day.date] = day.reason;
    const std::int32_t step = d == PlusMinus::Plus ? 1 : -1;
    std::int32_t counted = 0;
    for (TDate day = start; day >= e.first && day <= e.last; day = day + step) {
        const auto reason = reasons.find(day);
        if (reason == reasons.end()) {
            if (++counted == amount && endCounts)
                return day;
        } else if (isSkipped(reason->second)) {
            while (reasons.count(day) && isSkipped(reasons[day]))
                day = day + 1;
            return day;
        } else if (reason->second == LeftOutReason::EndNotCounted && counted == amount) {
            return day;
        }
    }
    return {};
}

TEST(CountExplanation, ACalculationsExplanationRebuildsItsAnswerForRandomCalculations) {
    Random random(39991231);
    int explained = 0;
    int skipping = 0;
    for (int i = 0; i < 3000; ++i) {
        const TDate start = randomStart(random);
        const CountCriteria c = randomCriteria(random);
        const MarkedDaySet holidays = randomHolidays(random, start);
        const auto amount = static_cast<std::int32_t>(random.between(1, 400));
        const PlusMinus direction = random.chance(60) ? PlusMinus::Plus : PlusMinus::Minus;
        SCOPED_TRACE(::testing::Message()
                     << "case " << i << ": start " << start.julian() << " amount " << amount
                     << " d " << static_cast<int>(direction) << " days " << int(c.weekdayMask())
                     << " hol " << c.hol << " early " << c.early << " late " << c.late << " skip "
                     << c.skipCode());
        const CalcResult answer = dayEngine(start, amount, direction, c, holidays);
        // Every day listed, so the explanation can be read day by day.
        const std::optional<CountExplanation> e =
            explainDayCalc(start, amount, direction, c, holidays, 100'000);
        ASSERT_EQ(e.has_value(), answer.ok());
        if (!e)
            continue;
        ++explained;
        skipping += e->skipped > 0 ? 1 : 0;
        ASSERT_EQ(static_cast<std::int64_t>(e->firstLeftOut.size()), e->leftOut());
        EXPECT_EQ(e->counted + e->leftOut(), e->spanDays());
        EXPECT_EQ(direction == PlusMinus::Plus ? e->first : e->last, start);
        EXPECT_EQ(direction == PlusMinus::Plus ? e->last : e->first, answer.date);
        const bool endCounts = (direction == PlusMinus::Plus ? c.late : c.early) == 1;
        EXPECT_EQ(rebuiltAnswer(*e, start, amount, direction, endCounts), answer.date);
        // A skip that lands on a weekday that does not count leaves one counted day fewer.
        const bool landsUncounted =
            e->skipped > 0 && c.late == 1 && !c.includes(answer.date.weekday());
        EXPECT_EQ(e->counted, landsUncounted ? amount - 1 : amount);
    }
    EXPECT_GT(explained, 1500);
    EXPECT_GT(skipping, 100);
}

TEST(CountExplanation, NamesEachReason) {
    // Monday to Friday, holidays left out, a holiday on Monday 17 January 2000.
    const MarkedDaySet holiday = marked({ymd(2000, 1, 17)});
    const CountExplanation january =
        explainCount(ymd(2000, 1, 31), ymd(2000, 1, 1), criteria("1111100", 0, 1, 1), holiday);
    EXPECT_EQ(january.counted, 20);
    EXPECT_EQ(january.weekdayNotCounted, 10);
    EXPECT_EQ(january.holidays, std::vector<TDate>{ymd(2000, 1, 17)});
    EXPECT_EQ(january.startNotCounted + january.endNotCounted + january.skipped, 0);

    // The holiday is the start date that does not count: it goes once, as the start.
    const CountExplanation week =
        explainCount(ymd(2000, 1, 17), ymd(2000, 1, 21), criteria("1111100", 0, 0, 1), holiday);
    EXPECT_EQ(week.counted, 4);
    EXPECT_EQ(week.startNotCounted, 1);
    EXPECT_TRUE(week.holidays.empty());

    // Thursday 6 January 2000 + 2 days ends on Saturday 8 January and moves on to Monday:
    // Saturday and Sunday are stepped over, Monday is the answer and counts.
    const std::optional<CountExplanation> skip = explainDayCalc(
        ymd(2000, 1, 6), 2, PlusMinus::Plus, criteria("1111111", 1, 0, 1, 1), MarkedDaySet());
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->last, ymd(2000, 1, 10));
    EXPECT_EQ(skip->counted, 2);
    EXPECT_EQ(skip->startNotCounted, 1);
    EXPECT_EQ(skip->skipped, 2);
    ASSERT_EQ(skip->firstLeftOut.size(), 3u);
    EXPECT_EQ(skip->firstLeftOut[1].date, ymd(2000, 1, 8));
    EXPECT_EQ(skip->firstLeftOut[1].reason, LeftOutReason::SkippedWeekend);
    EXPECT_EQ(skip->firstLeftOut[2].date, ymd(2000, 1, 9));

    // Christmas Day 2026 (a Friday) reached by 25 November + 30 days: it and the weekend
    // after it are stepped over, and Monday 28 December is the answer.
    const std::optional<CountExplanation> christmas =
        explainDayCalc(ymd(2026, 11, 25), 30, PlusMinus::Plus, criteria("1111111", 1, 0, 1, 1),
                       marked({ymd(2026, 12, 25)}));
    ASSERT_TRUE(christmas);
    EXPECT_EQ(christmas->last, ymd(2026, 12, 28));
    EXPECT_EQ(christmas->counted, 30);
    ASSERT_EQ(christmas->firstLeftOut.size(), 4u);
    const LeftOutDay expected[] = {{ymd(2026, 11, 25), LeftOutReason::StartNotCounted},
                                   {ymd(2026, 12, 25), LeftOutReason::SkippedHoliday},
                                   {ymd(2026, 12, 26), LeftOutReason::SkippedWeekend},
                                   {ymd(2026, 12, 27), LeftOutReason::SkippedWeekend}};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(christmas->firstLeftOut[k].date, expected[k].date) << k;
        EXPECT_EQ(christmas->firstLeftOut[k].reason, expected[k].reason) << k;
    }

    // Subtracting: the start is the later date, and with late 0 it is the one left out.
    const std::optional<CountExplanation> back = explainDayCalc(
        ymd(2000, 1, 10), 1, PlusMinus::Minus, criteria("1111100", 1, 0, 0), MarkedDaySet());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->first, ymd(2000, 1, 6));
    EXPECT_EQ(back->startNotCounted, 1);
    EXPECT_EQ(back->endNotCounted, 1);
    EXPECT_EQ(back->weekdayNotCounted, 2);
}

} // namespace
} // namespace quorvel
