#include "settings/MainDialogSettings.h"

#include "settings/CountSettings.h"

namespace quorvel {

MainDialogSettings readMainDialogSettings(RegCtl& reg) {
    MainDialogSettings settings;
    settings.count = readCount(reg);
    settings.options = readOptions(reg);
    settings.windowSels = readWindowSels(reg);
    settings.calc = readCalc(reg);
    settings.actual = readActual(reg);
    settings.copy = readCopy(reg);
    return settings;
}

bool writeMainDialogClose(RegCtl& reg, const ActualSettings& actual, const CalcSettings& calc,
                          const WindowSelsSettings& windowSels) {
    const bool actualWritten = writeActual(reg, actual);
    const bool calcWritten = writeCalc(reg, calc);
    const bool selsWritten = writeWindowSelsOnClose(reg, windowSels);
    return actualWritten && calcWritten && selsWritten;
}

} // namespace quorvel
