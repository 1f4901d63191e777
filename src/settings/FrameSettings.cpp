#include "settings/FrameSettings.h"

#include "settings/GroupAccess.h"
#include "settings/SettingsLayout.h"

namespace quorvel {

DisplaySettings readDisplay(RegCtl& reg) {
    DisplaySettings display;
    GroupReader group(reg, DisplayGroup);
    display.dpi = group.number("DPI", display.dpi);
    return display;
}

LocationSettings readLocation(RegCtl& reg, std::int32_t screenDpi, std::int32_t defaultWidth,
                              std::int32_t defaultHeight) {
    LocationSettings location;
    location.w = defaultWidth;
    location.h = defaultHeight;
    if (readDisplay(reg).dpi != screenDpi)
        return location;
    GroupReader group(reg, LocationGroup);
    location.x = group.number("x", location.x);
    location.y = group.number("y", location.y);
    if (const auto w = group.number("w", defaultWidth); NotNegative.contains(w))
        location.w = w;
    if (const auto h = group.number("h", defaultHeight); NotNegative.contains(h))
        location.h = h;
    return location;
}

bool writeLocation(RegCtl& reg, const LocationSettings& location) {
    GroupWriter group(reg, LocationGroup);
    group.number("x", location.x);
    group.number("y", location.y);
    group.number("w", location.w);
    group.number("h", location.h);
    return group.finish();
}

bool writeDisplay(RegCtl& reg, const DisplaySettings& display) {
    GroupWriter group(reg, DisplayGroup);
    group.number("DPI", display.dpi);
    return group.finish();
}

void saveFramePlacement(RegCtl& reg, const LocationSettings& location, std::int32_t screenDpi) {
    writeLocation(reg, location);
    writeDisplay(reg, DisplaySettings{screenDpi});
}

} // namespace quorvel
