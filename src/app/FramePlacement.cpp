#include "app/FramePlacement.h"

#include <array>
#include <utility>

namespace quorvel::frame {

QPoint restoredPosition(int x, int y, QSize window, QSize screen) {
    if (static_cast<unsigned>(x) > static_cast<unsigned>(screen.width()) ||
        static_cast<unsigned>(y) > static_cast<unsigned>(screen.height()))
        return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
    return {x, y};
}

QString menuTitle(const QString& text, bool shortForm) {
    static const std::array<std::pair<const char*, const char*>, 4> titles{{
        {"&File", "&Fi"},
        {"&Edit", "&Ed"},
        {"&Options", "&Op"},
        {"&Help", "&Hp"},
    }};
    for (const auto& [full, shortened] : titles) {
        if (shortForm && text == QLatin1String(full))
            return QString::fromLatin1(shortened);
        if (!shortForm && text == QLatin1String(shortened))
            return QString::fromLatin1(full);
    }
    return text;
}

int indicatorTier(int dpi) {
    return dpi <= 96 ? 0 : dpi <= 120 ? 1 : dpi <= 144 ? 2 : 3;
}

} // namespace quorvel::frame
