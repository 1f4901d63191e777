#include "ui/MyHint.h"

#include "platform/qt/ScreenMetrics.h"

#include <QFontMetrics>
#include <QPainter>
#include <QScreen>

namespace quorvel {

MyHint::MyHint()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_font(fontWithCellHeight(QStringLiteral("MS Sans Serif"), scaledRounded(15))) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Holiday"));
}

QString MyHint::textFor(const std::optional<QString>& description) {
    if (!description)
        return QStringLiteral("Couldn't find holiday description!");
    return description->isEmpty() ? QStringLiteral("Unnamed Holiday") : *description;
}

QRect MyHint::placement(QPoint anchor, QSize size, Side side, int screenWidth) {
    const int w = size.width();
    QPoint shift;
    if (side == Side::Left)
        shift = anchor.x() + w + 3 < screenWidth ? QPoint(3, -12) : QPoint(-w - 18, -12);
    else
        shift = anchor.x() - w - 3 > 0 ? QPoint(-w - 3, -12) : QPoint(18, -12);
    return {anchor + shift, size};
}

void MyHint::ShowAt(QPoint anchor, const std::optional<QString>& description, Side side) {
    m_text = textFor(description);
    setAccessibleDescription(m_text);
    const QFontMetrics metrics(m_font);
    const QSize size(metrics.horizontalAdvance(m_text) + 8, metrics.height() + 4);
    const QScreen* screen = this->screen();
    const int screenWidth = screen ? screen->size().width() : 0;
    setGeometry(placement(anchor, size, side, screenWidth));
    show();
    raise();
    repaint();
}

void MyHint::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1)); // the thin window border
    painter.setFont(m_font);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, m_text);
}

} // namespace quorvel
