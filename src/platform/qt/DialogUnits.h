#pragma once

#include <QFont>
#include <QRect>

namespace quorvel {

// Dialog templates are laid out in dialog units: a quarter of the dialog font's average
// character width across, an eighth of its height down. One instance converts for one font.
class DialogUnits {
public:
    // Base units measured on `font`: the average width of "A".."Z" and "a".."z", rounded, and
    // the font's height.
    explicit DialogUnits(const QFont& font);
    DialogUnits(int baseX, int baseY) : m_baseX(baseX), m_baseY(baseY) {}

    int baseX() const { return m_baseX; }
    int baseY() const { return m_baseY; }

    // Each value mapped on its own and rounded to the nearest pixel, as templates are.
    int toPixelsX(int units) const { return mulDiv(units, {m_baseX, 4}); }
    int toPixelsY(int units) const { return mulDiv(units, {m_baseY, 8}); }
    QRect toPixels(int x, int y, int width, int height) const {
        return {toPixelsX(x), toPixelsY(y), toPixelsX(width), toPixelsY(height)};
    }

    // "MS Sans Serif" 8, the font every template of the program names.
    static QFont templateFont();

private:
    struct Ratio {
        int numerator;
        int denominator;
    };
    static int mulDiv(int value, Ratio ratio);

    int m_baseX;
    int m_baseY;
};

} // namespace quorvel
