#include "platform/qt/MaskedPicture.h"

#include "platform/qt/ScreenMetrics.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace quorvel {

MaskedPicture::MaskedPicture(const QImage& picture, const QImage& mask) {
    if (picture.isNull() || mask.isNull())
        return;
    m_combined = combine(picture, mask, QApplication::palette().color(QPalette::Button).rgb());
}

QRect MaskedPicture::targetRect(QPoint placeholderTopLeft, QSize nominal) {
    return {placeholderTopLeft,
            QSize(scaledTruncated(nominal.width()), scaledTruncated(nominal.height()))};
}

QImage MaskedPicture::combine(const QImage& picture, const QImage& mask, QRgb face) {
    QImage work(picture.size(), QImage::Format_RGB32);
    const QImage pic = picture.convertToFormat(QImage::Format_RGB32);
    const QImage msk = mask.convertToFormat(QImage::Format_RGB32)
                           .scaled(picture.size()); // a mask of another size still lines up
    for (int y = 0; y < work.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(pic.constScanLine(y));
        const auto* m = reinterpret_cast<const QRgb*>(msk.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(work.scanLine(y));
        for (int x = 0; x < work.width(); ++x)
            out[x] = ((face | m[x]) & p[x]) | 0xFF000000u;
    }
    return work;
}

void MaskedPicture::draw(QPainter& painter, const QRect& target) const {
    if (!isValid())
        return;
    painter.drawImage(target, m_combined);
}

} // namespace quorvel
