#include "platform/MessageBox.h"

#include "res/StringTable.h"

#include <cstdio>
#include <tuple>
#include <vector>

namespace quorvel {
namespace {

MessageBoxService* installed = nullptr;

struct ShownMessage {
    std::string text;
    std::string caption;
    unsigned flags;
    MessageBoxAnswer answer;
};

// The open scopes' state; boxes are shown on the one user-interface thread only.
int scopeDepth = 0;
std::vector<ShownMessage> shownInScope;
std::size_t boxesShown = 0;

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
    if (scopeDepth > 0) {
        for (const ShownMessage& m : shownInScope)
            if (std::tie(m.text, m.caption, m.flags) == std::tie(text, caption, flags))
                return m.answer;
    }
    ++boxesShown;
    const MessageBoxAnswer answer = messageBoxes().show(text, caption, flags);
    if (scopeDepth > 0)
        shownInScope.push_back({text, caption, flags, answer});
    return answer;
}

MessageScope::MessageScope() : m_shownBefore(boxesShown) {
    ++scopeDepth;
}

MessageScope::~MessageScope() {
    if (--scopeDepth == 0)
        shownInScope.clear();
}

bool MessageScope::anyShown() const {
    return boxesShown != m_shownBefore;
}

MessageBoxAnswer messageBoxById(int textId, int captionId, unsigned flags) {
    const char* text = stringById(textId);
    const char* caption = stringById(captionId);
    return showMessage(text ? text : "", caption ? caption : "", flags);
}

MessageBoxAnswer ConsoleMessageBox::show(const std::string& text, const std::string&,
                                         unsigned flags) {
    // As every message the program writes on standard error, it begins with its name.
    std::fprintf(stderr, "quorvel: %s\n", text.c_str());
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
