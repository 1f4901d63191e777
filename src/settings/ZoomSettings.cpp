#include "settings/ZoomSettings.h"

#include "settings/GroupAccess.h"

#include <array>

namespace quorvel {
namespace {

// The stored number of each zoom, in the enum's order.
constexpr std::array<std::int32_t, 5> StoredZoom = {100, 125, 150, 200, 0};

} // namespace

std::optional<int> zoomPercent(Zoom zoom) {
    if (zoom == Zoom::FollowDesktop)
        return std::nullopt;
    return StoredZoom[static_cast<std::size_t>(zoom)];
}

Zoom readZoom(RegCtl& reg) {
    GroupReader group(reg, OptionsGroup);
    const std::int32_t stored = group.number("zoom", 100);
    for (std::size_t i = 0; i < StoredZoom.size(); ++i)
        if (StoredZoom[i] == stored)
            return static_cast<Zoom>(i);
    return Zoom::Percent100;
}

bool writeZoom(RegCtl& reg, Zoom zoom) {
    GroupWriter group(reg, OptionsGroup);
    group.number("zoom", StoredZoom[static_cast<std::size_t>(zoom)]);
    return group.finish();
}

} // namespace quorvel
