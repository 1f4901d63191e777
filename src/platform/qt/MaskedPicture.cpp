#include "platform/qt/MaskedPicture.h"

#include "platform/qt/ScreenMetrics.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <utility>

namespace quorvel {

MaskedPicture::MaskedPicture(Drawing picture, Drawing mask, PicturePixels pixels)
    : m_picture(std::move(picture)), m_mask(std::move(mask)), m_pixels(pixels),
      m_face(QApplication::palette().color(QPalette::Button).rgb()) {}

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

QImage MaskedPicture::image(QSize devicePixels) const {
    if (!isValid() || devicePixels.isEmpty())
        return {};
    if (m_drawn.size() == devicePixels)
        return m_drawn;
    const int grain = m_pixels == PicturePixels::Doubled ? 2 : 1;
    const QSize art(std::max(1, devicePixels.width() / grain),
                    std::max(1, devicePixels.height() / grain));
    const QImage picture = m_picture(art);
    const QImage mask = m_mask(art);
    if (picture.isNull() || mask.isNull())
        return {};
    QImage combined = combine(picture, mask, m_face);
    if (combined.size() != devicePixels)
        combined = combined.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    m_drawn = combined;
    return m_drawn;
}

void MaskedPicture::draw(QPainter& painter, const QRect& target) const {
    // The device transform carries the screen's pixel ratio, so the picture is drawn at the
    // pixels the screen really has.
    const QSize device = painter.deviceTransform().mapRect(QRectF(target)).size().toSize();
    const QImage drawn = image(device);
    if (!drawn.isNull())
        painter.drawImage(QRectF(target), drawn);
}

} // namespace quorvel
