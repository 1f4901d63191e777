#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace quorvel {

// How the option dialogs draw their picture: a work image in the button-face colour, the mask
// OR-ed in, then the picture AND-ed in; where the mask is black and the picture white the face
// shows through. Drawn stretched into `target`; nothing is drawn unless both images exist.
class MaskedPicture {
public:
    MaskedPicture() = default;
    MaskedPicture(const QImage& picture, const QImage& mask);

    bool isValid() const { return !m_combined.isNull(); }
    // The picture's rectangle: the placeholder's top-left, the nominal size × DpiScale, truncated.
    static QRect targetRect(QPoint placeholderTopLeft, QSize nominal);
    // The raster operations on the button face `face`.
    static QImage combine(const QImage& picture, const QImage& mask, QRgb face);

    void draw(QPainter& painter, const QRect& target) const;

private:
    QImage m_combined;
};

} // namespace quorvel
