#include "platform/qt/HelpViewer.h"

#include <QDesktopServices>
#include <QWhatsThis>

namespace quorvel {
namespace {

HelpViewer* installed = nullptr;

} // namespace

bool DesktopHelpViewer::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void DesktopHelpViewer::showPopup(const QPoint& globalPos, const QString& text, QWidget* control) {
    QWhatsThis::showText(globalPos, text, control);
}

HelpViewer& helpViewer() {
    static DesktopHelpViewer desktop;
    return installed ? *installed : desktop;
}

void setHelpViewer(HelpViewer* viewer) {
    installed = viewer;
}

} // namespace quorvel
