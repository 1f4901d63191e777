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
    board->setText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    copySession().remember(std::move(text), date);
}

PasteResult recogniseClipboard() {
    QClipboard* board = clipboard();
    // 8-bit text as the clipboard's plain text offers it: a character outside Latin-1 reads
    // as '?', so the 30-character limit counts characters, not bytes of an encoding.
    const QByteArray text =
        board ? board->text().left(static_cast<qsizetype>(PasteLimit)).toLatin1() : QByteArray();
    return recognisePaste(std::string_view(text.constData(), static_cast<std::size_t>(text.size())),
                          copySession());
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
