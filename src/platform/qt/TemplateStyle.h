#pragma once

#include <QProxyStyle>

namespace quorvel {

// The frames the dialog templates were laid out for, over whatever style the desktop draws
// with: a group box's line runs through the middle of its title, so what it frames (placed by
// the template just below that line) lies inside it; a closed drop-down list gives its text
// all but a narrow arrow; radio marks are small enough for the templates' narrow buttons and
// grow with the screen's DPI; check boxes grow with the zoom.
class TemplateStyle : public QProxyStyle {
public:
    // The one instance, owned by the application.
    static TemplateStyle* instance();

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;

    // Pixels at 96 DPI, scaled by the screen's DPI.
    static constexpr int RadioMark = 10;
    static constexpr int RadioSpacing = 1;
    static constexpr int ComboArrow = 14;
    static constexpr int ComboFrame = 2;

private:
    TemplateStyle();
};

} // namespace quorvel
