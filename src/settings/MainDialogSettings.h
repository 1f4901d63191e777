#pragma once

#include "date/CountCriteria.h"
#include "settings/OptionsSettings.h"
#include "settings/RegCtl.h"
#include "settings/SelectionSettings.h"
#include "settings/WindowSelsSettings.h"

namespace quorvel {

// What the main dialog reads at set-up: Count, Options, Options\WindowSels, Calc, Actual, Copy.
struct MainDialogSettings {
    CountCriteria count;
    OptionsSettings options;
    WindowSelsSettings windowSels;
    CalcSettings calc;
    ActualSettings actual;
    CopySettings copy;
};

MainDialogSettings readMainDialogSettings(RegCtl& reg);

// The main dialog agreed to close: Actual, then Calc, then the close values of WindowSels.
// The three groups are independent: one that fails shows its message and the others are
// still written. True when all three were written.
bool writeMainDialogClose(RegCtl& reg, const ActualSettings& actual, const CalcSettings& calc,
                          const WindowSelsSettings& windowSels);

} // namespace quorvel
