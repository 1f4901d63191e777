#pragma once

#include "settings/Settings.h"

#include <array>
#include <cstdint>

namespace quorvel {

// HolDefs: the Holiday Definitions list's column widths (pixels) and window placement.
struct HolDefsSettings {
    // Desc, Recur, BaseDt, FromYr, ThruYr, RecurType, RecurRules.
    static constexpr std::array<Setting, 7> Columns = {
        Setting::DescWidth,      Setting::RecurWidth,  Setting::BaseDtWidth,
        Setting::FromYrWidth,    Setting::ThruYrWidth, Setting::RecurTypeWidth,
        Setting::RecurRulesWidth};
    // Widths at 96 pixels per inch.
    static constexpr std::array<std::int32_t, 7> DefaultWidths = [] {
        std::array<std::int32_t, 7> widths{};
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = defaultNumber(Columns[i]);
        return widths;
    }();

    std::array<std::int32_t, 7> widths = DefaultWidths;
    std::int32_t x = defaultNumber(Setting::HolDefsX); // left of the dialog, screen pixels
    std::int32_t y = defaultNumber(Setting::HolDefsY); // top of the dialog, screen pixels
    std::int32_t w = defaultNumber(Setting::HolDefsW); // 0 keeps the template's width
};

// The default widths at `screenDpi`: each times screenDpi / 96 in single precision, truncated
// toward zero (136 at 120 dpi is 170).
std::array<std::int32_t, 7> scaledDefaultWidths(std::int32_t screenDpi);

// When the group is not stored or its DPI differs from `screenDpi`: the scaled default
// widths and x, y, w 0. Otherwise each value with its unscaled default; a negative stored
// width reads as its default, a negative w as 0.
HolDefsSettings readHolDefs(Settings& settings, std::int32_t screenDpi);
// The Close button: the seven widths, DPI = screenDpi, x, y, w.
SettingsWrite writeHolDefs(Settings& settings, const HolDefsSettings& layout,
                           std::int32_t screenDpi);

} // namespace quorvel
