#pragma once

#include <QImage>
#include <QRect>
#include <functional>

class QPainter;

namespace quorvel {

// How many screen pixels each pixel of a picture's artwork takes: the About box shows its
// 32-pixel picture two by two.
enum class PicturePixels { Single, Doubled };

// How the option dialogs draw their picture: a work image in the button-face colour, the mask
// OR-ed in, then the picture AND-ed in; where the mask is black and the picture white the face
// shows through. The picture and mask are drawn anew at the device pixel size of `target`, so a
// zoom or a high-density screen gets sharp edges, not stretched ones; nothing is drawn unless
// both exist.
class MaskedPicture {
public:
    // Draws the picture or its mask `pixels` in size.
    using Drawing = std::function<QImage(QSize pixels)>;

    MaskedPicture() = default;
    MaskedPicture(Drawing picture, Drawing mask, PicturePixels pixels = PicturePixels::Single);

    bool isValid() const { return m_picture && m_mask; }
    // The picture's rectangle: the placeholder's top-left, the nominal size × DpiScale, truncated.
    static QRect targetRect(QPoint placeholderTopLeft, QSize nominal);
    // The raster operations on the button face `face`.
    static QImage combine(const QImage& picture, const QImage& mask, QRgb face);

    // The combined picture `devicePixels` in size; null when invalid.
    QImage image(QSize devicePixels) const;
    void draw(QPainter& painter, const QRect& target) const;

private:
    Drawing m_picture;
    Drawing m_mask;
    PicturePixels m_pixels = PicturePixels::Single;
    QRgb m_face = 0;
    mutable QImage m_drawn; // the last size asked for, kept for the next paint
};

} // namespace quorvel
