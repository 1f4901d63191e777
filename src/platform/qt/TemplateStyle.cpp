#include "platform/qt/TemplateStyle.h"

#include "platform/qt/ScreenMetrics.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>

namespace quorvel {

TemplateStyle::TemplateStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
    setParent(qApp); // goes with the application, after every widget that uses it
}

TemplateStyle* TemplateStyle::instance() {
    static QPointer<TemplateStyle> style;
    if (!style)
        style = new TemplateStyle;
    return style;
}

int TemplateStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    switch (metric) {
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
        return scaledRounded(RadioMark);
    case PM_RadioButtonLabelSpacing:
        return scaledRounded(RadioSpacing);
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing:
        // The desktop sizes check boxes for its own font; the zoom grows them with the
        // template's text, and the style draws the larger box and tick anew.
        return static_cast<int>(
            std::lround(QProxyStyle::pixelMetric(metric, option, widget) * zoomFactor()));
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QRect TemplateStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                    SubControl sub, const QWidget* widget) const {
    if (control == CC_ComboBox && option) {
        const QRect whole = option->rect;
        const int frame = scaledRounded(ComboFrame);
        const int arrow = scaledRounded(ComboArrow);
        QRect part;
        switch (sub) {
        case SC_ComboBoxArrow:
            part = QRect(whole.right() - frame - arrow + 1, whole.top() + frame, arrow,
                         whole.height() - 2 * frame);
            break;
        case SC_ComboBoxEditField:
            part = QRect(whole.left() + frame, whole.top() + frame,
                         whole.width() - 2 * frame - arrow, whole.height() - 2 * frame);
            break;
        case SC_ComboBoxFrame:
            part = whole;
            break;
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
        return visualRect(option->direction, whole, part);
    }
    if (control == CC_GroupBox && option) {
        const QRect whole = option->rect;
        const int line = option->fontMetrics.height() / 2; // through the title's middle
        switch (sub) {
        case SC_GroupBoxFrame:
            return whole.adjusted(0, line, 0, 0);
        case SC_GroupBoxContents:
            return whole.adjusted(1, option->fontMetrics.height(), -1, -1);
        case SC_GroupBoxLabel: {
            const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
            const QString text = box ? box->text : QString();
            const int indent = option->fontMetrics.averageCharWidth();
            const int width = option->fontMetrics.horizontalAdvance(text);
            return visualRect(option->direction, whole,
                              QRect(whole.left() + indent, whole.top(),
                                    std::min(width, whole.width() - 2 * indent),
                                    option->fontMetrics.height()));
        }
        default:
            return QProxyStyle::subControlRect(control, option, sub, widget);
        }
    }
    return QProxyStyle::subControlRect(control, option, sub, widget);
}

void TemplateStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // An etched line, drawn here: the styles' own group frames keep below a title row.
    qDrawShadeRect(painter, subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget),
                   box->palette, true, 1, 0);
    if (box->text.isEmpty())
        return;
    // The title stands on the line: the line is wiped out behind it, a little either side.
    const QRect title = subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
    const int gap = scaledRounded(2);
    painter->save();
    painter->setClipRect(box->rect);
    painter->fillRect(title.adjusted(-gap, 0, gap, 0), box->palette.window());
    drawItemText(painter, title, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                 box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
    painter->restore();
}

} // namespace quorvel
