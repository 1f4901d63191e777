#pragma once

#include "settings/RegCtl.h"

#include <array>
#include <cstdint>

namespace quorvel {

// Key HolDefs: the Holiday Definitions list's column widths (pixels) and window placement.
struct HolDefsSettings {
    // Desc, Recur, BaseDt, FromYr, ThruYr, RecurType, RecurRules.
    static constexpr std::array<const char*, 7> ColumnValues = {
        "Desc", "Recur", "BaseDt", "FromYr", "ThruYr", "RecurType", "RecurRules"};
    // Widths at 96 pixels per inch.
    static constexpr std::array<std::int32_t, 7> DefaultWidths = {136, 42, 70, 49, 49, 83, 200};

    std::array<std::int32_t, 7> widths = DefaultWidths;
    std::int32_t x = 0; // left of the dialog, screen pixels
    std::int32_t y = 0; // top of the dialog, screen pixels
    std::int32_t w = 0; // width of the dialog; 0 keeps the template's width
};

// The default widths at `screenDpi`: each times screenDpi / 96 in single precision, truncated
// toward zero (136 at 120 dpi is 170).
std::array<std::int32_t, 7> scaledDefaultWidths(std::int32_t screenDpi);

// When the key cannot be opened or its DPI differs from `screenDpi`: the scaled default
// widths and x, y, w 0. Otherwise each value with its unscaled default; a negative stored
// width reads as its default, a negative w as 0.
HolDefsSettings readHolDefs(RegCtl& reg, std::int32_t screenDpi);
// The Close button: the seven widths, DPI = screenDpi, x, y, w. False after IdsRegistryHolDefs.
bool writeHolDefs(RegCtl& reg, const HolDefsSettings& layout, std::int32_t screenDpi);

} // namespace quorvel
