#include "settings/SelectionSettings.h"

#include "settings/GroupAccess.h"
#include "settings/SettingsLayout.h"

namespace quorvel {
namespace {

// Passed on as stored: the list decides what an index it does not hold means (no selection).
std::int32_t readIndex(RegCtl& reg, const SettingsGroup& key, const char* name) {
    GroupReader group(reg, key);
    return group.number(name, 0);
}

bool writeIndex(RegCtl& reg, const SettingsGroup& key, const char* name, std::int32_t index) {
    GroupWriter group(reg, key);
    group.number(name, index);
    return group.finish();
}

} // namespace

CalcSettings readCalc(RegCtl& reg) {
    return {readIndex(reg, CalcGroup, "sel")};
}

ActualSettings readActual(RegCtl& reg) {
    return {readIndex(reg, ActualGroup, "sel")};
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
