#pragma once

#include "settings/RegCtl.h"

#include <cstdint>

namespace quorvel {

// Key Display: `DPI`, the screen's pixels per inch when the frame was last destroyed.
struct DisplaySettings {
    std::int32_t dpi = 96;
};

// Key Location: the frame's last normal left, top, width and height in screen pixels.
struct LocationSettings {
    std::int32_t x = 20;
    std::int32_t y = 20;
    std::int32_t w = 0; // the frame's default width unless stored
    std::int32_t h = 0; // the frame's default height unless stored
};

DisplaySettings readDisplay(RegCtl& reg);
// Reads Display first: stored at another screen resolution, the placement is not read at all
// and every value keeps its default. A negative stored size reads as the default.
LocationSettings readLocation(RegCtl& reg, std::int32_t screenDpi, std::int32_t defaultWidth,
                              std::int32_t defaultHeight);

// False after IdsRegistryLocation or IdsRegistryDisplay when the key cannot be made.
bool writeLocation(RegCtl& reg, const LocationSettings& location);
bool writeDisplay(RegCtl& reg, const DisplaySettings& display);
// The frame's destruction: Location, then Display with `screenDpi`; a failure of one does not
// stop the other.
void saveFramePlacement(RegCtl& reg, const LocationSettings& location, std::int32_t screenDpi);

} // namespace quorvel
