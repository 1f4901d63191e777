#include "settings/SelectionSettings.h"

namespace quorvel {
namespace {

std::int32_t readOne(Settings& settings, Setting setting) {
    return settings.read(settingDef(setting).group).number(setting);
}

SettingsWrite writeOne(Settings& settings, Setting setting, std::int32_t value) {
    return settings.write(GroupWrite(settingDef(setting).group).number(setting, value));
}

} // namespace

CalcSettings readCalc(Settings& settings) {
    return {readOne(settings, Setting::CalcSel)};
}

ActualSettings readActual(Settings& settings) {
    return {readOne(settings, Setting::ActualSel)};
}

CopySettings readCopy(Settings& settings) {
    return {readOne(settings, Setting::CopyFormat)};
}

SettingsWrite writeCalc(Settings& settings, const CalcSettings& calc) {
    return writeOne(settings, Setting::CalcSel, calc.sel);
}

SettingsWrite writeActual(Settings& settings, const ActualSettings& actual) {
    return writeOne(settings, Setting::ActualSel, actual.sel);
}

SettingsWrite writeCopy(Settings& settings, const CopySettings& copy) {
    return writeOne(settings, Setting::CopyFormat, copy.format);
}

} // namespace quorvel
