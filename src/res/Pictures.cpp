#include "res/Pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace quorvel {
namespace {

const QColor Red(255, 0, 0);
const QColor Green(0, 255, 0);
const QColor Ink(24, 48, 96);

constexpr QSize SplashSize(360, 180);
constexpr QSize IconInfoSize(36, 35);
constexpr QSize CountSize(128, 64);
constexpr QSize OtherOptionsSize(64, 64);
constexpr QSize ProgramSize(32, 32);

struct LetterResource {
    char letter;
    std::array<int, 4> ids; // by DPI tier
};

// clang-format off
constexpr std::array<LetterResource, 9> Letters{{
    {'E', {500, 509, 517, 525}}, {'F', {501, 510, 518, 526}}, {'H', {502, 511, 519, 527}},
    {'L', {503, 512, 520, 528}}, {'M', {504, 513, 521, 529}}, {'S', {505, 514, 522, 530}},
    {'T', {506, 515, 523, 531}}, {'W', {507, 516, 524, 532}},
    {'R', {540, 541, 542, 543}}, // the roll of a calculation's result to a working day
}};
constexpr std::array<QSize, 4> CellSizes{{{11, 13}, {14, 17}, {17, 21}, {20, 25}}};
// clang-format on

void drawLetter(QPainter& painter, const QRect& cell, char letter) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(cell.height() * 3 / 4);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(cell, Qt::AlignCenter, QString(QLatin1Char(letter)));
}

QImage letterStrip(char letter, QSize cell) {
    const int cells = letter == 'S' ? 3 : 2;
    QImage image(cell.width() * cells, cell.height(), QImage::Format_RGB32);
    QPainter painter(&image);
    for (int i = 0; i < cells; ++i) {
        const QRect area(i * cell.width(), 0, cell.width(), cell.height());
        if (i == 2) {
            painter.fillRect(area, Red);
            QPainterPath below; // under the diagonal from lower left to upper right
            below.moveTo(area.bottomLeft() + QPoint(0, 1));
            below.lineTo(area.topRight() + QPoint(1, 0));
            below.lineTo(area.bottomRight() + QPoint(1, 1));
            below.closeSubpath();
            painter.fillPath(below, Green);
        } else {
            painter.fillRect(area, i == 0 ? Red : Green);
        }
        drawLetter(painter, area, letter);
    }
    return image;
}

// A masked picture's canvas: white under the picture, black (nothing shows) under its mask.
QImage canvas(QSize size, bool mask) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(mask ? Qt::black : Qt::white);
    return image;
}

// Lets a picture drawn in its own size's coordinates fill `image`, whatever size that is: the
// shapes are drawn anew at the larger size rather than their pixels stretched.
void drawInOwnSize(QPainter& painter, const QImage& image, QSize own) {
    if (image.size() != own)
        painter.scale(static_cast<double>(image.width()) / own.width(),
                      static_cast<double>(image.height()) / own.height());
}

// The mask of a picture that shows within one rounded rectangle.
QImage roundedMask(QSize pixels, QSize own, const QRectF& shape, double radius) {
    QImage image = canvas(pixels, true);
    QPainter painter(&image);
    drawInOwnSize(painter, image, own);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(shape.adjusted(-1, -1, 1, 1), radius, radius);
    return image;
}

QImage iconInfo(QSize pixels, bool mask) {
    QImage image = canvas(pixels, mask);
    QPainter painter(&image);
    drawInOwnSize(painter, image, IconInfoSize);
    painter.setRenderHint(QPainter::Antialiasing, !mask);
    const QRectF circle(2, 1.5, 32, 32);
    painter.setPen(Qt::NoPen);
    painter.setBrush(mask ? QColor(Qt::white) : QColor(30, 90, 200));
    painter.drawEllipse(circle);
    if (!mask) {
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(15.5, 7, 5, 5));
        painter.drawRoundedRect(QRectF(15.5, 14, 5, 14), 1.5, 1.5);
    }
    return image;
}

void drawCalendarPage(QPainter& painter, const QRectF& page, bool detailed) {
    painter.setPen(QPen(Ink, page.width() / 48.0));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(page, page.width() / 12.0, page.width() / 12.0);
    const QRectF band(page.left(), page.top(), page.width(), page.height() * 0.26);
    QPainterPath top;
    top.addRoundedRect(band, page.width() / 12.0, page.width() / 12.0);
    painter.fillPath(top, QColor(200, 40, 40));
    if (!detailed)
        return;
    // A small month grid with one highlighted day.
    const double cellW = page.width() / 7.6;
    const double cellH = (page.height() - band.height()) / 6.0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 7; ++c) {
            const QRectF cell(page.left() + cellW * (0.3 + c), band.bottom() + cellH * (0.4 + r),
                              cellW * 0.8, cellH * 0.7);
            const bool marked = r == 2 && c == 4;
            painter.fillRect(cell, marked ? QColor(0, 0, 255) : QColor(225, 228, 235));
        }
}

QImage splash(QSize pixels) {
    QImage image(pixels, QImage::Format_RGB32);
    QPainter painter(&image);
    drawInOwnSize(painter, image, SplashSize);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect own(QPoint(0, 0), SplashSize);
    QLinearGradient sky(0, 0, 0, 180);
    sky.setColorAt(0, QColor(238, 242, 250));
    sky.setColorAt(1, QColor(196, 208, 232));
    painter.fillRect(own, sky);
    drawCalendarPage(painter, QRectF(24, 34, 104, 112), true);

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(46);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(Ink);
    painter.drawText(QRect(146, 36, 200, 56), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Quorvel"));
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPixelSize(15);
    painter.setFont(body);
    painter.drawText(QRect(148, 94, 200, 20), Qt::AlignLeft, QStringLiteral("Version 2.5"));
    body.setPixelSize(12);
    painter.setFont(body);
    painter.drawText(
        QRect(148, 118, 200, 36), Qt::AlignLeft | Qt::TextWordWrap,
        QStringLiteral("Calendar and date arithmetic:\nworking days, deadlines, holidays"));
    painter.setPen(QPen(Ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(own.adjusted(0, 0, -1, -1));
    return image;
}

// The Count dialog's picture, 128 × 64: a week strip whose working days are ticked.
QImage countPicture(QSize pixels, bool mask) {
    const QRectF panel(2.5, 4.5, 123, 55);
    if (mask)
        return roundedMask(pixels, CountSize, panel, 6);
    QImage image = canvas(pixels, false);
    QPainter painter(&image);
    drawInOwnSize(painter, image, CountSize);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Ink, 1.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(panel, 6, 6);
    QPainterPath band;
    band.addRoundedRect(QRectF(panel.left(), panel.top(), panel.width(), 16), 6, 6);
    painter.fillPath(band, QColor(200, 40, 40));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(10);
    painter.setFont(font);
    const char* letters = "SMTWTFS";
    const double cell = 16.5;
    for (int i = 0; i < 7; ++i) {
        const double left = panel.left() + 4 + i * cell;
        painter.setPen(Qt::white);
        painter.drawText(QRectF(left, panel.top() + 2, cell, 13), Qt::AlignCenter,
                         QString(QLatin1Char(letters[i])));
        const QRectF box(left + 2, panel.top() + 22, cell - 4, cell - 4);
        painter.setPen(QPen(Ink, 1));
        painter.setBrush(QColor(225, 228, 235));
        painter.drawRect(box);
        const bool working = i > 0 && i < 6;
        if (working) {
            QPainterPath tick;
            tick.moveTo(box.left() + 2.5, box.center().y());
            tick.lineTo(box.left() + 5.5, box.bottom() - 2.5);
            tick.lineTo(box.right() - 2, box.top() + 2);
            painter.setPen(QPen(QColor(20, 140, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(tick);
        }
    }
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Ink);
    painter.drawText(QRectF(panel.left(), panel.top() + 38, panel.width(), 16), Qt::AlignCenter,
                     QStringLiteral("1 2 3 4 5"));
    return image;
}

// The Other Options dialog's picture, 64 × 64: three switches, two of them on.
QImage otherOptionsPicture(QSize pixels, bool mask) {
    QImage image = canvas(pixels, mask);
    QPainter painter(&image);
    drawInOwnSize(painter, image, OtherOptionsSize);
    painter.setRenderHint(QPainter::Antialiasing, !mask);
    constexpr bool On[] = {true, false, true};
    for (int i = 0; i < 3; ++i) {
        const QRectF track(6, 6 + i * 19, 52, 14);
        painter.setPen(mask ? QPen(Qt::NoPen) : QPen(Ink, 1.2));
        painter.setBrush(mask ? QColor(Qt::white)
                              : (On[i] ? QColor(40, 160, 70) : QColor(190, 194, 204)));
        painter.drawRoundedRect(track, 7, 7);
        if (mask)
            continue;
        const double knobLeft = On[i] ? track.right() - 13 : track.left() + 1;
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(knobLeft, track.top() + 1, 12, 12));
    }
    return image;
}

// The About box's picture, 32 × 32: the program's calendar page.
QImage programPicture(QSize pixels, bool mask) {
    const QRectF page(2, 2, 28, 28);
    if (mask)
        return roundedMask(pixels, ProgramSize, page, 3);
    QImage image = canvas(pixels, false);
    QPainter painter(&image);
    drawInOwnSize(painter, image, ProgramSize);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCalendarPage(painter, page, true);
    return image;
}

QImage splashPicture(QSize pixels, bool /*mask*/) {
    return splash(pixels);
}

struct NamedPicture {
    std::string_view base;
    QSize size;
    bool masked;
    QImage (*draw)(QSize pixels, bool mask);
};

constexpr std::array<NamedPicture, 5> NamedPictures{{
    {"Splash", SplashSize, false, splashPicture},
    {"IconInfo", IconInfoSize, true, iconInfo},
    {"Count", CountSize, true, countPicture},
    {"OthOpts", OtherOptionsSize, true, otherOptionsPicture},
    {"Quorvel", ProgramSize, true, programPicture},
}};

// "<base>_BMP", or "<base>_Mask_BMP" for a picture with a mask.
const NamedPicture* findPicture(std::string_view name) {
    constexpr std::string_view Picture = "_BMP";
    constexpr std::string_view Mask = "_Mask_BMP";
    for (const NamedPicture& picture : NamedPictures) {
        if (!name.starts_with(picture.base))
            continue;
        const std::string_view rest = name.substr(picture.base.size());
        if (rest == Picture || (picture.masked && rest == Mask))
            return &picture;
    }
    return nullptr;
}

} // namespace

QImage namedBitmap(std::string_view name) {
    return namedBitmap(name, namedBitmapSize(name));
}

QImage namedBitmap(std::string_view name, QSize pixels) {
    const NamedPicture* picture = findPicture(name);
    if (!picture || pixels.isEmpty())
        return {};
    return picture->draw(pixels, name.ends_with("_Mask_BMP"));
}

QSize namedBitmapSize(std::string_view name) {
    const NamedPicture* picture = findPicture(name);
    return picture ? picture->size : QSize();
}

QImage namedBitmapForScreen(std::string_view name, double ratio) {
    const QSize own = namedBitmapSize(name);
    QImage image = namedBitmap(name, ratio == 1.0 ? own : own * ratio);
    if (!image.isNull())
        image.setDevicePixelRatio(ratio);
    return image;
}

QImage bitmapResource(int id) {
    return bitmapResource(id, 1.0);
}

QImage bitmapResource(int id, double ratio) {
    for (const LetterResource& letter : Letters)
        for (std::size_t tier = 0; tier < letter.ids.size(); ++tier)
            if (letter.ids[tier] == id) {
                const QSize cell = CellSizes[tier];
                QImage strip = letterStrip(letter.letter, ratio == 1.0 ? cell : cell * ratio);
                strip.setDevicePixelRatio(ratio);
                return strip;
            }
    return {};
}

QImage applicationIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const double margin = size / 16.0;
    drawCalendarPage(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin),
                     size >= 32);
    return image;
}

QImage messageIcon(MessageIcon icon, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(pixels / 32.0, pixels / 32.0); // drawn on a 32-unit square
    const QPen outline(QColor(40, 40, 40, 160), 1);
    switch (icon) {
    case MessageIcon::Stop: {
        painter.setPen(outline);
        painter.setBrush(QColor(205, 35, 35));
        painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        painter.setPen(QPen(Qt::white, 3.6, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        painter.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        break;
    }
    case MessageIcon::Exclamation: {
        QPainterPath triangle;
        triangle.moveTo(16, 2.5);
        triangle.lineTo(30.5, 28.5);
        triangle.lineTo(1.5, 28.5);
        triangle.closeSubpath();
        painter.setPen(QPen(QColor(120, 90, 0), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(QColor(250, 200, 40));
        painter.drawPath(triangle);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(30, 30, 30));
        painter.drawRoundedRect(QRectF(14.4, 10, 3.2, 11), 1.4, 1.4);
        painter.drawEllipse(QRectF(14.3, 22.6, 3.4, 3.4));
        break;
    }
    case MessageIcon::Question: {
        painter.setPen(outline);
        painter.setBrush(QColor(30, 90, 200));
        painter.drawEllipse(QRectF(1.5, 1.5, 29, 29));
        QFont font(QStringLiteral("Liberation Sans"));
        font.setBold(true);
        font.setPixelSize(22);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    }
    return image;
}

} // namespace quorvel
