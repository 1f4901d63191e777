#include "platform/qt/UrlOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace quorvel {
namespace {

UrlOpener& installed() {
    static UrlOpener opener;
    return opener;
}

} // namespace

void openUrl(const QString& address) {
    if (const UrlOpener& opener = installed())
        opener(address);
    else
        QDesktopServices::openUrl(QUrl(address));
}

void setUrlOpener(UrlOpener opener) {
    installed() = std::move(opener);
}

} // namespace quorvel
