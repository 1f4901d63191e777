#include "platform/qt/SavedPlace.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <vector>

namespace quorvel {
int titleBarHeight(const QWidget& window) {
    // Before the window manager has framed a window its title bar is not known; the style's
    // figure stands in for it.
    const int framed = window.geometry().top() - window.frameGeometry().top();
    const int styled = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return std::max({framed, styled, 1});
}

bool titleBarReachable(QRect frame, int titleBarHeight, std::span<const QRect> screens) {
    const QRect titleBar(frame.topLeft(), QSize(frame.width(), titleBarHeight));
    for (const QRect& screen : screens) {
        const QRect shown = titleBar.intersected(screen);
        if (shown.height() >= titleBarHeight && shown.width() >= titleBarHeight)
            return true;
    }
    return false;
}

QPoint placeOnScreen(QPoint saved, QSize frameSize, int titleBarHeight,
                     std::span<const QRect> screens, QRect fallback) {
    if (titleBarReachable(QRect(saved, frameSize), titleBarHeight, screens))
        return saved;
    return {fallback.x() + (fallback.width() - frameSize.width()) / 2,
            fallback.y() + (fallback.height() - frameSize.height()) / 2};
}

void moveToSavedPlace(QWidget& window, QPoint saved) {
    std::vector<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.push_back(screen->geometry());
    const QScreen* home = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect fallback = home ? home->geometry() : QRect();
    window.move(placeOnScreen(saved, window.frameGeometry().size(), titleBarHeight(window), screens,
                              fallback));
}

} // namespace quorvel
