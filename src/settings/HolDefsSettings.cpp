#include "settings/HolDefsSettings.h"

#include "settings/GroupAccess.h"
#include "settings/SettingsLayout.h"

namespace quorvel {

std::array<std::int32_t, 7> scaledDefaultWidths(std::int32_t screenDpi) {
    const float dpiScale = static_cast<float>(screenDpi) / 96.0f;
    std::array<std::int32_t, 7> widths{};
    for (std::size_t i = 0; i < widths.size(); ++i)
        widths[i] = static_cast<std::int32_t>(
            static_cast<float>(HolDefsSettings::DefaultWidths[i]) * dpiScale);
    return widths;
}

HolDefsSettings readHolDefs(RegCtl& reg, std::int32_t screenDpi) {
    HolDefsSettings layout;
    GroupReader group(reg, HolDefsGroup);
    if (!group.isOpen() || group.number("DPI", 96) != screenDpi) {
        layout.widths = scaledDefaultWidths(screenDpi);
        return layout;
    }
    for (std::size_t i = 0; i < layout.widths.size(); ++i) {
        const auto width =
            group.number(HolDefsSettings::ColumnValues[i], HolDefsSettings::DefaultWidths[i]);
        layout.widths[i] = NotNegative.contains(width) ? width : HolDefsSettings::DefaultWidths[i];
    }
    layout.x = group.number("x", 0);
    layout.y = group.number("y", 0);
    const std::int32_t w = group.number("w", 0);
    layout.w = NotNegative.contains(w) ? w : 0;
    return layout;
}

bool writeHolDefs(RegCtl& reg, const HolDefsSettings& layout, std::int32_t screenDpi) {
    GroupWriter group(reg, HolDefsGroup);
    for (std::size_t i = 0; i < layout.widths.size(); ++i)
        group.number(HolDefsSettings::ColumnValues[i], layout.widths[i]);
    group.number("DPI", screenDpi);
    group.number("x", layout.x);
    group.number("y", layout.y);
    group.number("w", layout.w);
    return group.finish();
}

} // namespace quorvel
