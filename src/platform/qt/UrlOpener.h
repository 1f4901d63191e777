#pragma once

#include <QString>
#include <functional>

namespace quorvel {

// The shell's "open" for a web address. The window hands the address to the desktop's handler;
// tests install their own opener so that no browser starts. A failure is not reported.
using UrlOpener = std::function<void(const QString& address)>;

void openUrl(const QString& address);
// Installs `opener`; an empty one restores the desktop's handler.
void setUrlOpener(UrlOpener opener);

} // namespace quorvel
