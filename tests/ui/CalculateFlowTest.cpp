#include "ui/CalculateFlow.h"

#include "date/IsoDate.h"
#include "date/MarkedDaySet.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// Logs every step the flow asks of the window, in order.
class RecordingHost : public CalculateHost {
public:
    std::vector<std::string> steps;
    bool cautionsWanted = true;

    void showRefusal(const CalcCheck& check) override {
        steps.push_back("refused " + std::to_string(check.messageId));
    }
    bool cautionWanted(int tip) override {
        steps.push_back("asked " + std::to_string(tip));
        return cautionsWanted;
    }
    void showCaution(int tip) override { steps.push_back("caution " + std::to_string(tip)); }
    void setCalculating(bool on) override { steps.push_back(on ? "busy" : "idle"); }
    void showResult(Side target, TDate date) override {
        steps.push_back((target == Side::Right ? "right " : "left ") + isoDate(date));
    }
    void showFailure(const CalcResult& result) override {
        steps.push_back("failed " + std::to_string(result.messageId));
    }
    void updateCounts() override { steps.push_back("counts"); }
    void focusAmount() override { steps.push_back("amount"); }
};

CalcRequest request(StartWith start, PlusMinus direction, int unit, std::string_view amount) {
    CalcRequest r;
    r.startWith = start;
    r.plusMinus = direction;
    r.unit = unit;
    r.amountText = amount;
    r.startHasSelectedDay = true;
    return r;
}

using Steps = std::vector<std::string>;

TEST(CalculateFlow, CautionsComeBeforeTheRunAndAfterTheInputsAreBack) {
    CountCriteria weekdays;
    weekdays.days = {1, 1, 1, 1, 1, 0, 0}; // not the Actual criteria: the first caution is due
    weekdays.refresh();
    const MarkedDaySet none;
    struct Row {
        const char* name;
        CalcRequest request;
        TDate start;
        CountCriteria criteria;
        bool cautionsWanted;
        Steps steps;
    };
    // clang-format off
    const Row rows[] = {
        {"days", request(StartWith::Left, PlusMinus::Plus, CalcUnitDays, "10"), TDate(1, 1, 2000), {}, true, {"busy", "right 2000-01-11", "counts", "idle", "amount"}},
        {"from the right, back", request(StartWith::Right, PlusMinus::Minus, CalcUnitDays, "1"), TDate(1, 1, 2000), {}, true, {"busy", "left 1999-12-31", "counts", "idle", "amount"}},
        {"weeks under other criteria", request(StartWith::Left, PlusMinus::Plus, CalcUnitWeeks, "1"), TDate(1, 1, 2000), weekdays, true, {"asked 0", "caution 0", "busy", "right 2000-01-08", "counts", "idle", "amount"}},
        {"a lowered day", request(StartWith::Left, PlusMinus::Plus, CalcUnitMonths, "1"), TDate(31, 1, 2000), {}, true, {"busy", "asked 1", "right 2000-02-29", "counts", "idle", "amount", "caution 1"}},
        {"cautions switched off", request(StartWith::Left, PlusMinus::Plus, CalcUnitMonths, "1"), TDate(31, 1, 2000), weekdays, false, {"asked 0", "busy", "asked 1", "right 2000-02-29", "counts", "idle", "amount"}},
        {"past the latest date", request(StartWith::Left, PlusMinus::Plus, CalcUnitDays, "2"), LatestDate, {}, true, {"busy", "failed 424", "counts", "idle", "amount"}},
        {"refused: no Plus/Minus", request(StartWith::Left, PlusMinus::None, CalcUnitDays, "1"), TDate(1, 1, 2000), {}, true, {"refused 412"}},
    };
    // clang-format on
    for (const Row& row : rows) {
        RecordingHost host;
        host.cautionsWanted = row.cautionsWanted;
        CalculateFlow(host).run(row.request, row.start, row.criteria, none);
        EXPECT_EQ(host.steps, row.steps) << row.name;
    }
}

TEST(CalculateFlow, ARollMovesTheResultToAWorkingDayInPlaceOfTheSkipRule) {
    CountCriteria weekdays;
    weekdays.days = {1, 1, 1, 1, 1, 0, 0};
    weekdays.setSkipCode(1); // set aside by the roll
    weekdays.hol = 0;
    weekdays.refresh();
    CountCriteria noDays = weekdays;
    noDays.days = {0, 0, 0, 0, 0, 0, 0};
    noDays.refresh();
    const MarkedDaySet christmas(std::vector<TDate>{TDate(25, 12, 2026), LatestDate});
    struct Row {
        const char* name;
        CalcRequest request;
        TDate start;
        CountCriteria criteria;
        RollConvention roll;
        Steps steps;
    };
    // clang-format off
    const Row rows[] = {
        // Six weeks after Friday 13 November 2026: Christmas Day, then the weekend. No caution:
        // the roll makes the criteria count.
        {"weeks, following", request(StartWith::Left, PlusMinus::Plus, CalcUnitWeeks, "6"), TDate(13, 11, 2026), weekdays, RollConvention::Following, {"busy", "right 2026-12-28", "counts", "idle", "amount"}},
        {"weeks, preceding", request(StartWith::Left, PlusMinus::Plus, CalcUnitWeeks, "6"), TDate(13, 11, 2026), weekdays, RollConvention::Preceding, {"busy", "right 2026-12-24", "counts", "idle", "amount"}},
        // Saturday 31 January 2026: following leaves the month.
        {"modified following", request(StartWith::Right, PlusMinus::Minus, CalcUnitDays, "1"), TDate(2, 2, 2026), CountCriteria{}, RollConvention::ModifiedFollowing, {"busy", "left 2026-02-01", "counts", "idle", "amount"}},
        {"modified following on weekdays", request(StartWith::Left, PlusMinus::Plus, CalcUnitWeeks, "1"), TDate(24, 1, 2026), weekdays, RollConvention::ModifiedFollowing, {"busy", "right 2026-01-30", "counts", "idle", "amount"}},
        {"no working day at all", request(StartWith::Left, PlusMinus::Plus, CalcUnitWeeks, "1"), TDate(24, 1, 2026), noDays, RollConvention::Following, {"refused 422"}},
        // Friday 31 December 3999 is a holiday here, with no working day after it.
        {"rolled past the latest date", request(StartWith::Left, PlusMinus::Plus, CalcUnitWeeks, "1"), TDate(24, 12, 3999), weekdays, RollConvention::Following, {"busy", "failed 424", "counts", "idle", "amount"}},
    };
    // clang-format on
    for (const Row& row : rows) {
        RecordingHost host;
        CalculateFlow(host).run(row.request, row.start, row.criteria, christmas, row.roll);
        EXPECT_EQ(host.steps, row.steps) << row.name;
    }
}

} // namespace
} // namespace quorvel
