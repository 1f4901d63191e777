#include "platform/qt/DialogUnits.h"

#include "platform/qt/ScreenMetrics.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <cstdlib>

namespace quorvel {
namespace {

int averageLetterWidth(const QFontMetrics& metrics) {
    static const QString letters =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
}

} // namespace

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    m_baseX = averageLetterWidth(metrics);
    m_baseY = metrics.height();
}

int DialogUnits::mulDiv(int value, Ratio ratio) {
    const long long product = static_cast<long long>(value) * ratio.numerator;
    const long long half = ratio.denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / ratio.denominator
                                         : -((-product + half) / ratio.denominator));
}

QFont DialogUnits::templateFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    // Points become pixels at the screen's logical DPI; the program's own DPI figure (measured
    // from that screen at start-up) decides here, as it does for every other size it scales,
    // and so does the user's zoom.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double logical = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double points = 8.0 * zoomFactor();
    font.setPointSizeF(logical > 0 ? points * screenDpi() / logical : points);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace quorvel
