#include "settings/FrameSettings.h"

namespace quorvel {

DisplaySettings readDisplay(Settings& settings) {
    return {settings.read(SettingGroup::Display).number(Setting::DisplayDpi)};
}

LocationSettings readLocation(Settings& settings, std::int32_t screenDpi, std::int32_t defaultWidth,
                              std::int32_t defaultHeight) {
    LocationSettings location;
    location.w = defaultWidth;
    location.h = defaultHeight;
    if (readDisplay(settings).dpi != screenDpi)
        return location;
    const GroupValues group = settings.read(SettingGroup::Location);
    location.x = group.number(Setting::LocationX);
    location.y = group.number(Setting::LocationY);
    location.w = group.number(Setting::LocationW, defaultWidth);
    location.h = group.number(Setting::LocationH, defaultHeight);
    return location;
}

SettingsWrite writeLocation(Settings& settings, const LocationSettings& location) {
    GroupWrite group(SettingGroup::Location);
    group.number(Setting::LocationX, location.x)
        .number(Setting::LocationY, location.y)
        .number(Setting::LocationW, location.w)
        .number(Setting::LocationH, location.h);
    return settings.write(group);
}

SettingsWrite writeDisplay(Settings& settings, const DisplaySettings& display) {
    return settings.write(
        GroupWrite(SettingGroup::Display).number(Setting::DisplayDpi, display.dpi));
}

FramePlacementWrites saveFramePlacement(Settings& settings, const LocationSettings& location,
                                        std::int32_t screenDpi) {
    FramePlacementWrites writes;
    writes.location = writeLocation(settings, location);
    writes.display = writeDisplay(settings, DisplaySettings{screenDpi});
    return writes;
}

} // namespace quorvel
