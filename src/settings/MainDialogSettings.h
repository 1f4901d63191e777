#pragma once

#include "date/CountCriteria.h"
#include "settings/OptionsSettings.h"
#include "settings/SelectionSettings.h"
#include "settings/Settings.h"
#include "settings/WindowSelsSettings.h"

#include <array>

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

MainDialogSettings readMainDialogSettings(Settings& settings);

// The main dialog agreed to close: Actual, then Calc, then the close values of WindowSels.
// The three groups are independent: one that fails does not stop the others. The writes in
// that order.
std::array<SettingsWrite, 3> writeMainDialogClose(Settings& settings, const ActualSettings& actual,
                                                  const CalcSettings& calc,
                                                  const WindowSelsSettings& windowSels);

} // namespace quorvel
