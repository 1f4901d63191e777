#include "print/DrawPrint.h"

#include "platform/qt/ScreenMetrics.h"
#include "print/ReportLines.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <cmath>

namespace quorvel {

namespace {

// The device's measures in the report's 0.01 inch and its font.
struct PageMetrics {
    double scaleX; // device pixels per 0.01 inch
    double scaleY;
    QFont font;
    int lineHeight; // in 0.01 inch
    double ascent;  // in device pixels
    int pageHeight; // the printable height, in 0.01 inch
};

PageMetrics pageMetrics(const QPaintDevice& device) {
    const double scaleX = device.logicalDpiX() / 100.0;
    const double scaleY = device.logicalDpiY() / 100.0;
    // The font is made at device size rather than scaled, so its hinting suits the device.
    QFont font =
        fontWithCellHeight(QStringLiteral("Times New Roman"),
                           static_cast<int>(std::lround(DrawPrint::FontCellHeight * scaleY)));
    const QFontMetricsF metrics(font, &device);
    return {scaleX,
            scaleY,
            font,
            static_cast<int>(std::lround(metrics.lineSpacing() / scaleY)),
            metrics.ascent(),
            static_cast<int>(device.height() / scaleY)};
}

void drawLines(QPainter& painter, const PageMetrics& m, const std::vector<ReportLine>& lines) {
    painter.save();
    painter.setFont(m.font);
    painter.setPen(Qt::black);
    for (const ReportLine& line : lines) {
        // A line's y is the top of its cell; Qt writes from the baseline.
        const QPointF at(line.x * m.scaleX, line.y * m.scaleY + m.ascent);
        painter.drawText(at, QString::fromStdString(line.text));
    }
    painter.restore();
}

} // namespace

void DrawPrint::printPage(QPainter& painter) const {
    const PageMetrics m = pageMetrics(*painter.device());
    drawLines(painter, m, reportLines(m_input, m.lineHeight));
}

bool DrawPrint::printPages(QPainter& painter, QPagedPaintDevice& device) const {
    const PageMetrics m = pageMetrics(*painter.device());
    const auto pages = reportPages(m_input, m.lineHeight, m.pageHeight);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        drawLines(painter, m, pages[i]);
    }
    return true;
}

void usePrintableArea(QPagedPaintDevice& device) {
    QPageLayout layout = device.pageLayout();
    layout.setMargins(layout.minimumMargins());
    device.setPageLayout(layout);
}

} // namespace quorvel
