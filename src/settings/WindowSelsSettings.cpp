#include "settings/WindowSelsSettings.h"

#include "date/CalcValidation.h"

namespace quorvel {
namespace {

TDate restoredDate(bool retWinSels, bool useCurrentDate, std::uint32_t offset) {
    return retWinSels && !useCurrentDate ? savedDate(offset) : TDate{};
}

} // namespace

WindowSelsSettings readWindowSels(Settings& settings) {
    const GroupValues group = settings.read(SettingGroup::WindowSels);
    WindowSelsSettings sels;
    sels.curDateLeft = group.flag(Setting::CurDateLeft);
    sels.curDateRight = group.flag(Setting::CurDateRight);
    sels.calDateLeft = static_cast<std::uint32_t>(group.number(Setting::CalDateLeft));
    sels.calDateRight = static_cast<std::uint32_t>(group.number(Setting::CalDateRight));
    sels.startWith = group.number(Setting::StartWith);
    sels.plusMinus = group.number(Setting::PlusMinus);
    sels.calcAmt = group.number(Setting::CalcAmt);
    return sels;
}

SettingsWrite writeWindowSelsOnClose(Settings& settings, const WindowSelsSettings& sels) {
    GroupWrite group(SettingGroup::WindowSels);
    group.number(Setting::StartWith, sels.startWith)
        .number(Setting::PlusMinus, sels.plusMinus)
        .number(Setting::CalcAmt, sels.calcAmt)
        .number(Setting::CalDateLeft, static_cast<std::int32_t>(sels.calDateLeft))
        .number(Setting::CalDateRight, static_cast<std::int32_t>(sels.calDateRight));
    return settings.write(group);
}

OptionToggle toggleOption(Settings& settings, WindowSelOption option, WindowSelsSettings& sels) {
    const bool left = option == WindowSelOption::CurDateLeft;
    bool& flag = left ? sels.curDateLeft : sels.curDateRight;
    OptionToggle toggle;
    toggle.write =
        settings.write(GroupWrite(SettingGroup::WindowSels)
                           .flag(left ? Setting::CurDateLeft : Setting::CurDateRight, !flag));
    toggle.flipped = !toggle.write.failed();
    if (toggle.flipped)
        flag = !flag;
    return toggle;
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
