#include "print/DrawPrint.h"

#include "platform/qt/ScreenMetrics.h"
#include "print/ReportLines.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace quorvel {

void DrawPrint::printPage(QPainter& painter) const {
    // Device pixels per 0.01 inch.
    const QPaintDevice* device = painter.device();
    const double scaleX = device->logicalDpiX() / 100.0;
    const double scaleY = device->logicalDpiY() / 100.0;

    // The font is made at device size rather than scaled, so its hinting suits the device.
    const QFont font = fontWithCellHeight(QStringLiteral("Times New Roman"),
                                          static_cast<int>(std::lround(FontCellHeight * scaleY)));
    const QFontMetricsF metrics(font, device);
    const int lineHeight = static_cast<int>(std::lround(metrics.lineSpacing() / scaleY));

    painter.save();
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (const ReportLine& line : reportLines(m_input, lineHeight)) {
        // A line's y is the top of its cell; Qt writes from the baseline.
        const QPointF at(line.x * scaleX, line.y * scaleY + metrics.ascent());
        painter.drawText(at, QString::fromStdString(line.text));
    }
    painter.restore();
}

void usePrintableArea(QPagedPaintDevice& device) {
    QPageLayout layout = device.pageLayout();
    layout.setMargins(layout.minimumMargins());
    device.setPageLayout(layout);
}

} // namespace quorvel
