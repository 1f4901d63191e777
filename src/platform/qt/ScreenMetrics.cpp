#include "platform/qt/ScreenMetrics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quorvel {
namespace {

int g_screenDpi = 96;
double g_zoom = 1.0;

} // namespace

int screenDpi() {
    return g_screenDpi;
}

float dpiScale() {
    return static_cast<float>(g_screenDpi * g_zoom / 96.0);
}

void setScreenDpi(int dpi) {
    g_screenDpi = dpi > 0 ? dpi : 96;
}

void measureScreenDpi() {
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setScreenDpi(static_cast<int>(std::lround(screen->logicalDotsPerInchX())));
}

double zoomFactor() {
    return g_zoom;
}

void setZoomFactor(double factor) {
    g_zoom = factor > 0 ? factor : 1.0;
}

int zoomedDpi() {
    return static_cast<int>(std::lround(g_screenDpi * g_zoom));
}

int scaledRounded(int n) {
    const float value = static_cast<float>(n) * dpiScale();
    const float whole = std::floor(value);
    return static_cast<int>(whole) + (value - whole > 0.5f ? 1 : 0);
}

int scaledTruncated(int n) {
    return static_cast<int>(static_cast<float>(n) * dpiScale());
}

QFont fontWithCellHeight(const QString& family, int cellHeight) {
    QFont font(family);
    font.setWeight(QFont::Normal);
    font.setPixelSize(cellHeight > 0 ? cellHeight : 1);
    // The em is smaller than the cell; scale it down once from the measured cell.
    const int measured = QFontMetrics(font).height();
    if (measured > cellHeight && cellHeight > 0) {
        const int pixels = std::max(
            1,
            static_cast<int>(std::lround(static_cast<double>(cellHeight) * cellHeight / measured)));
        font.setPixelSize(pixels);
    }
    return font;
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize area = screen->size();
    const QSize size = window.frameGeometry().size();
    window.move((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
}

} // namespace quorvel
