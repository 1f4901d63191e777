#include "platform/MessageBox.h"

#include "res/StringTable.h"

#include <cstdio>

namespace quorvel {
namespace {

MessageBoxService* installed = nullptr;

ConsoleMessageBox& consoleService() {
    static ConsoleMessageBox console;
    return console;
}

} // namespace

MessageBoxService& messageBoxes() {
    return installed ? *installed : consoleService();
}

void setMessageBoxService(MessageBoxService* service) {
    installed = service;
}

MessageBoxAnswer showMessage(const std::string& text, const std::string& caption, unsigned flags) {
    return messageBoxes().show(text, caption, flags);
}

MessageBoxAnswer messageBoxById(int textId, int captionId, unsigned flags) {
    const char* text = stringById(textId);
    const char* caption = stringById(captionId);
    return showMessage(text ? text : "", caption ? caption : "", flags);
}

MessageBoxAnswer ConsoleMessageBox::show(const std::string& text, const std::string&,
                                         unsigned flags) {
    std::fprintf(stderr, "%s\n", text.c_str());
    const bool agree = m_answering == Answering::Agree;
    switch (flags & 0x0Fu) {
    case MbOkCancel:
        return agree ? MessageBoxAnswer::Ok : MessageBoxAnswer::Cancel;
    case MbYesNo:
        return agree ? MessageBoxAnswer::Yes : MessageBoxAnswer::No;
    case MbRetryCancel:
        return MessageBoxAnswer::Cancel; // a console cannot wait for the other side
    default:
        return MessageBoxAnswer::Ok;
    }
}

} // namespace quorvel
