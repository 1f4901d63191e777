#pragma once

#include "settings/Settings.h"

#include <cstdint>

namespace quorvel {

// Display: `DPI`, the screen's pixels per inch when the frame was last destroyed.
struct DisplaySettings {
    std::int32_t dpi = defaultNumber(Setting::DisplayDpi);
};

// Location: the frame's last normal left, top, width and height in screen pixels.
struct LocationSettings {
    std::int32_t x = defaultNumber(Setting::LocationX);
    std::int32_t y = defaultNumber(Setting::LocationY);
    std::int32_t w = 0; // the frame's default width unless stored
    std::int32_t h = 0; // the frame's default height unless stored
};

DisplaySettings readDisplay(Settings& settings);
// Reads Display first: stored at another screen resolution, the placement is not read at all
// and every value keeps its default. A negative stored size reads as the default.
LocationSettings readLocation(Settings& settings, std::int32_t screenDpi, std::int32_t defaultWidth,
                              std::int32_t defaultHeight);

SettingsWrite writeLocation(Settings& settings, const LocationSettings& location);
SettingsWrite writeDisplay(Settings& settings, const DisplaySettings& display);

// The frame's destruction: Location, then Display with `screenDpi`; a failure of one does not
// stop the other.
struct FramePlacementWrites {
    SettingsWrite location;
    SettingsWrite display;
};
FramePlacementWrites saveFramePlacement(Settings& settings, const LocationSettings& location,
                                        std::int32_t screenDpi);

} // namespace quorvel
