#include "settings/SelectionSettings.h"

#include "settings/GroupAccess.h"
#include "settings/SettingsLayout.h"

namespace quorvel {
namespace {

std::int32_t readIndex(RegCtl& reg, const SettingsGroup& key, const char* name,
                       NumberRange indexes) {
    GroupReader group(reg, key);
    const std::int32_t stored = group.number(name, 0);
    return indexes.contains(stored) ? stored : 0;
}

bool writeIndex(RegCtl& reg, const SettingsGroup& key, const char* name, std::int32_t index) {
    GroupWriter group(reg, key);
    group.number(name, index);
    return group.finish();
}

} // namespace

CalcSettings readCalc(RegCtl& reg) {
    return {readIndex(reg, CalcGroup, "sel", UnitIndexes)};
}

ActualSettings readActual(RegCtl& reg) {
    return {readIndex(reg, ActualGroup, "sel", UnitIndexes)};
}

CopySettings readCopy(RegCtl& reg) {
    GroupReader group(reg, CopyGroup);
    return {group.number("format", 0)};
}

bool writeCalc(RegCtl& reg, const CalcSettings& calc) {
    return writeIndex(reg, CalcGroup, "sel", calc.sel);
}

bool writeActual(RegCtl& reg, const ActualSettings& actual) {
    return writeIndex(reg, ActualGroup, "sel", actual.sel);
}

bool writeCopy(RegCtl& reg, const CopySettings& copy) {
    return writeIndex(reg, CopyGroup, "format", copy.format);
}

} // namespace quorvel
