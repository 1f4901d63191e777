#include "settings/MainDialogSettings.h"

#include "settings/CountSettings.h"

namespace quorvel {

MainDialogSettings readMainDialogSettings(Settings& settings) {
    MainDialogSettings read;
    read.count = readCount(settings);
    read.options = readOptions(settings);
    read.windowSels = readWindowSels(settings);
    read.calc = readCalc(settings);
    read.actual = readActual(settings);
    read.copy = readCopy(settings);
    return read;
}

std::array<SettingsWrite, 3> writeMainDialogClose(Settings& settings, const ActualSettings& actual,
                                                  const CalcSettings& calc,
                                                  const WindowSelsSettings& windowSels) {
    return {writeActual(settings, actual), writeCalc(settings, calc),
            writeWindowSelsOnClose(settings, windowSels)};
}

} // namespace quorvel
