#include "settings/WindowSelsSettings.h"

#include "date/CalcValidation.h"
#include "settings/GroupAccess.h"
#include "settings/SettingsLayout.h"

namespace quorvel {
namespace {

std::uint32_t readDateOffset(GroupReader& group, const char* name) {
    const std::int32_t stored = group.number(name, static_cast<std::int32_t>(NoSavedDate));
    return stored < 0 ? NoSavedDate : static_cast<std::uint32_t>(stored);
}

std::int32_t readChoice(GroupReader& group, const char* name) {
    const std::int32_t stored = group.number(name, 0);
    return ChoiceCodes.contains(stored) ? stored : 0;
}

TDate restoredDate(bool retWinSels, bool useCurrentDate, std::uint32_t offset) {
    return retWinSels && !useCurrentDate ? savedDate(offset) : TDate{};
}

} // namespace

WindowSelsSettings readWindowSels(RegCtl& reg) {
    WindowSelsSettings sels;
    GroupReader group(reg, WindowSelsGroup);
    if (group.isOpen()) {
        sels.curDateLeft = group.flag("curDateLeft", sels.curDateLeft);
        sels.curDateRight = group.flag("curDateRight", sels.curDateRight);
        sels.calDateLeft = readDateOffset(group, "calDateLeft");
        sels.calDateRight = readDateOffset(group, "calDateRight");
        sels.startWith = readChoice(group, "startWith");
        sels.plusMinus = readChoice(group, "plusMinus");
        sels.calcAmt = group.number("calcAmt", 0);
    }
    return sels;
}

bool writeWindowSelsOnClose(RegCtl& reg, const WindowSelsSettings& sels) {
    GroupWriter group(reg, WindowSelsGroup);
    if (!group.isOpen())
        return false;
    group.number("startWith", sels.startWith);
    group.number("plusMinus", sels.plusMinus);
    group.number("calcAmt", sels.calcAmt);
    group.number("calDateLeft", static_cast<std::int32_t>(sels.calDateLeft));
    group.number("calDateRight", static_cast<std::int32_t>(sels.calDateRight));
    return group.finish();
}

bool toggleOption(RegCtl& reg, WindowSelOption option, WindowSelsSettings& sels) {
    GroupWriter group(reg, WindowSelsGroup);
    if (!group.isOpen())
        return false;
    if (option == WindowSelOption::CurDateLeft) {
        sels.curDateLeft = !sels.curDateLeft;
        group.flag("curDateLeft", sels.curDateLeft);
    } else {
        sels.curDateRight = !sels.curDateRight;
        group.flag("curDateRight", sels.curDateRight);
    }
    return true;
}

std::uint32_t savedDateOffset(TDate selected) {
    if (!selected.isValid() || !isInRange(selected))
        return NoSavedDate;
    return static_cast<std::uint32_t>(selected - EarliestDate);
}

TDate savedDate(std::uint32_t offset) {
    return offset <= SupportedSpan ? EarliestDate + static_cast<std::int32_t>(offset) : TDate{};
}

TDate restoredLeftDate(const OptionsSettings& options, const WindowSelsSettings& sels) {
    return restoredDate(options.retWinSels, sels.curDateLeft, sels.calDateLeft);
}

TDate restoredRightDate(const OptionsSettings& options, const WindowSelsSettings& sels) {
    return restoredDate(options.retWinSels, sels.curDateRight, sels.calDateRight);
}

std::int32_t calcAmtFromText(std::string_view amountText) {
    return amountValue(amountText); // the amount as Calculate reads it
}

} // namespace quorvel
