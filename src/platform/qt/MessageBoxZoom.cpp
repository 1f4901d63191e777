#include "platform/qt/MessageBoxZoom.h"

#include "platform/qt/DialogUnits.h"
#include "res/Pictures.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <optional>

namespace quorvel {
namespace {

// The icon's side at 100 %: what the desktop's message boxes show.
constexpr int IconSide = 32;

struct IconKind {
    QStyle::StandardPixmap standard;
    MessageIcon own;
};

std::optional<IconKind> kindOf(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Critical:
        return IconKind{QStyle::SP_MessageBoxCritical, MessageIcon::Stop};
    case QMessageBox::Warning:
        return IconKind{QStyle::SP_MessageBoxWarning, MessageIcon::Exclamation};
    case QMessageBox::Question:
        return IconKind{QStyle::SP_MessageBoxQuestion, MessageIcon::Question};
    default:
        return std::nullopt;
    }
}

// The desktop's icon when it has the pixels asked for (a scalable theme does), else ours drawn
// at them; a stretched bitmap would show its steps.
QPixmap iconAt(const QMessageBox& box, IconKind kind, int side, double ratio) {
    const int pixels = static_cast<int>(std::lround(side * ratio));
    const QIcon desktop = box.style()->standardIcon(kind.standard, nullptr, &box);
    QPixmap offered = desktop.pixmap(QSize(side, side), ratio);
    if (offered.width() >= pixels)
        return offered;
    QImage own = messageIcon(kind.own, pixels);
    own.setDevicePixelRatio(ratio);
    return QPixmap::fromImage(own);
}

} // namespace

void fitToZoom(QMessageBox& box) {
    QFont font = box.font();
    const double desktop = font.pointSizeF();
    const double zoomed = DialogUnits::templateFont().pointSizeF();
    const double growth = desktop > 0 ? std::max(1.0, zoomed / desktop) : 1.0;
    const double ratio = box.devicePixelRatio();
    if (growth == 1.0 && ratio == 1.0)
        return;
    if (growth > 1.0) {
        font.setPointSizeF(desktop * growth);
        box.setFont(font);
    }
    if (const auto kind = kindOf(box.icon())) {
        const int side = static_cast<int>(std::lround(IconSide * growth));
        box.setIconPixmap(iconAt(box, *kind, side, ratio));
    }
}

} // namespace quorvel
