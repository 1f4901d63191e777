/*
 * Copies dates to the Qt clipboard and reads them back. A copy also leaves its text and date in
 * copySession(), which a later paste hands to the recogniser along with the clipboard's text.
 * Without a clipboard a copy does nothing, while a paste goes on with empty text.
 */
#include "text/Clipboard.h"

#include "platform/MessageBox.h"
#include "res/StringTable.h"
#include "text/CopyFormats.h"
#include "text/CopySession.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quorvel {
namespace {

QClipboard* clipboard() {
    // The cast gives null both without an application object and under a plain QCoreApplication,
    // which has no clipboard.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance())
               ? QGuiApplication::clipboard()
               : nullptr;
}

} // namespace

void copyDateToClipboard(TDate date, int format) {
    QClipboard* board = clipboard();
    if (!board)
        return;
    std::string text = CopyFormats::text(date, format);
    board->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Comes last because it moves `text` away, which setText() still needs.
    copySession().remember(std::move(text), date);
}

PasteResult recogniseClipboard() {
    QClipboard* board = clipboard();
    // The limit counts characters; the text goes on as UTF-8, the encoding of a locale's own
    // date forms (2000年9月29日).
    QString text = board ? board->text().left(static_cast<qsizetype>(PasteLimit)) : QString();
    if (const qsizetype nul = text.indexOf(QChar(u'\0')); nul >= 0)
        text.truncate(nul);
    const QByteArray bytes = text.toUtf8();
    return recognisePasteBuffer(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), copySession());
}

std::optional<TDate> pasteDateFromClipboard(ShowMessages show) {
    const PasteResult result = recogniseClipboard();
    if (result.recognised())
        return result.date;
    if (show == ShowMessages::Yes)
        showMessage(pasteMessage(result.refusal), stringById(IdsPasteCaption), MbOk);
    return std::nullopt;
}

} // namespace quorvel
