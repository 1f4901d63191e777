#include "ui/ZoomSteps.h"

#include <algorithm>
#include <array>

namespace quorvel::zoom {
namespace {

constexpr std::array<Zoom, 4> Levels{Zoom::Percent100, Zoom::Percent125, Zoom::Percent150,
                                     Zoom::Percent200};

double levelFactor(Zoom level) {
    return zoomPercent(level).value_or(100) / 100.0;
}

// Factors within this of each other are one level: a followed 10-point font is 125 %.
constexpr double Tolerance = 1e-6;

} // namespace

double factorOf(Zoom zoom, double desktopPoints) {
    if (const std::optional<int> percent = zoomPercent(zoom))
        return *percent / 100.0;
    if (desktopPoints <= 0)
        return 1.0;
    return std::clamp(desktopPoints / TemplatePoints, 1.0, LargestFollowed);
}

Zoom larger(double factor) {
    for (Zoom level : Levels)
        if (levelFactor(level) > factor + Tolerance)
            return level;
    return Levels.back();
}

Zoom smaller(double factor) {
    for (auto it = Levels.rbegin(); it != Levels.rend(); ++it)
        if (levelFactor(*it) < factor - Tolerance)
            return *it;
    return Levels.front();
}

} // namespace quorvel::zoom
