#include "settings/ZoomSettings.h"

namespace quorvel {

// ZoomChoices lists the stored numbers in the order of Zoom.
static_assert(ZoomChoices[static_cast<std::size_t>(Zoom::FollowDesktop)] == 0);

std::optional<int> zoomPercent(Zoom zoom) {
    if (zoom == Zoom::FollowDesktop)
        return std::nullopt;
    return ZoomChoices[static_cast<std::size_t>(zoom)];
}

Zoom readZoom(Settings& settings) {
    const std::int32_t stored = settings.read(SettingGroup::Options).number(Setting::Zoom);
    for (std::size_t i = 0; i < ZoomChoices.size(); ++i)
        if (ZoomChoices[i] == stored)
            return static_cast<Zoom>(i);
    return Zoom::Percent100;
}

SettingsWrite writeZoom(Settings& settings, Zoom zoom) {
    return settings.write(GroupWrite(SettingGroup::Options)
                              .number(Setting::Zoom, ZoomChoices[static_cast<std::size_t>(zoom)]));
}

} // namespace quorvel
