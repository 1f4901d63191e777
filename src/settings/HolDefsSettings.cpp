#include "settings/HolDefsSettings.h"

namespace quorvel {

std::array<std::int32_t, 7> scaledDefaultWidths(std::int32_t screenDpi) {
    const float dpiScale = static_cast<float>(screenDpi) / 96.0f;
    std::array<std::int32_t, 7> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = static_cast<std::int32_t>(
            static_cast<float>(HolDefsSettings::DefaultWidths[i]) * dpiScale);
    return widths;
}

HolDefsSettings readHolDefs(Settings& settings, std::int32_t screenDpi) {
    const GroupValues group = settings.read(SettingGroup::HolDefs);
    HolDefsSettings layout;
    if (!group.isStored() || group.number(Setting::HolDefsDpi) != screenDpi) {
        layout.widths = scaledDefaultWidths(screenDpi);
        return layout;
    }
    for (std::size_t i = 0; i < layout.widths.size(); ++i)
        layout.widths[i] = group.number(HolDefsSettings::Columns[i]);
    layout.x = group.number(Setting::HolDefsX);
    layout.y = group.number(Setting::HolDefsY);
    layout.w = group.number(Setting::HolDefsW);
    return layout;
}

SettingsWrite writeHolDefs(Settings& settings, const HolDefsSettings& layout,
                           std::int32_t screenDpi) {
    GroupWrite group(SettingGroup::HolDefs);
    for (std::size_t i = 0; i < layout.widths.size(); ++i)
        group.number(HolDefsSettings::Columns[i], layout.widths[i]);
    group.number(Setting::HolDefsDpi, screenDpi)
        .number(Setting::HolDefsX, layout.x)
        .number(Setting::HolDefsY, layout.y)
        .number(Setting::HolDefsW, layout.w);
    return settings.write(group);
}

} // namespace quorvel
