#pragma once

#include "date/CalcEngine.h"
#include "date/CalcValidation.h"
#include "date/HolidaySet.h"
#include "date/WorkingDayRoll.h"
#include "ui/CalendarSide.h"

namespace quorvel {

// The caution prompts by index.
enum TipIndex : int { TipCalc1 = 0, TipCalc2 = 1, TipRightView = 2, TipPrint = 3 };

// What the calculate sequence asks of the window; the main dialog answers with its widgets.
class CalculateHost {
public:
    virtual ~CalculateHost() = default;
    // A refused request: its message, if any, and where the focus goes.
    virtual void showRefusal(const CalcCheck& check) = 0;
    // Whether the user still wants the caution (TipCalc1, TipCalc2); showCaution shows it.
    virtual bool cautionWanted(int tip) = 0;
    virtual void showCaution(int tip) = 0;
    // Inputs off and the busy text blinking while the engine runs, and back.
    virtual void setCalculating(bool on) = 0;
    // A successful run: recorded for printing, then selected on `target`.
    virtual void showResult(Side target, TDate date) = 0;
    // A failed run: the blinking stops, then its message.
    virtual void showFailure(const CalcResult& result) = 0;
    virtual void updateCounts() = 0;
    // The amount field takes the focus with its text selected, ready for the next amount.
    virtual void focusAmount() = 0;
};

// Calculate from the click to the shown result: the checks in their order, the weeks/months/
// years caution before the run, the busy state around it, the result on the other side or the
// failure, and the lowered-day caution once the inputs are back. With a roll convention the
// result that is no working day under the criteria moves to one, in place of the skip rule.
class CalculateFlow {
public:
    explicit CalculateFlow(CalculateHost& host) : m_host(host) {}

    // `start` is the selected date of the 'Start With' side (invalid when it has none).
    void run(const CalcRequest& request, TDate start, const CountCriteria& criteria,
             const HolidaySet& holidays, std::optional<RollConvention> roll = std::nullopt);

private:
    CalculateHost& m_host;
};

} // namespace quorvel
