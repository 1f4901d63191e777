#pragma once

#include <cstddef>
#include <string>

namespace quorvel {

// Message-box flags as the program's messages name them: buttons in the low nibble, icon above.
enum MessageBoxFlags : unsigned {
    MbOk = 0,
    MbOkCancel = 1,
    MbYesNo = 4,
    MbRetryCancel = 5,
    MbIconStop = 16,
    MbIconQuestion = 32,
    MbIconExclamation = 48,
};

enum class MessageBoxAnswer { Ok = 1, Cancel = 2, Retry = 4, Yes = 6, No = 7 };

// The one seam through which the program shows its messages. The window installs a
// QMessageBox-backed service, the command line a console one, tests a scripted recorder.
class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual MessageBoxAnswer show(const std::string& text, const std::string& caption,
                                  unsigned flags) = 0;
};

// The installed service; a console service (standard error, declining answers) until one is set.
MessageBoxService& messageBoxes();
// Installs `service` (not owned); nullptr restores the console service.
void setMessageBoxService(MessageBoxService* service);

// Shows the string-table text `textId` with the string-table caption `captionId`.
MessageBoxAnswer messageBoxById(int textId, int captionId, unsigned flags);
MessageBoxAnswer showMessage(const std::string& text, const std::string& caption, unsigned flags);

// One user action (a choice, a press): while a scope is open a message already shown in it is
// not shown again, and gets the answer it got the first time. Scopes nest; the outermost counts.
class MessageScope {
public:
    MessageScope();
    ~MessageScope();
    MessageScope(const MessageScope&) = delete;
    MessageScope& operator=(const MessageScope&) = delete;

    // Whether any box was on screen since this scope opened.
    bool anyShown() const;

private:
    std::size_t m_shownBefore;
};

// Writes "text" to a stream and answers OK for a lone OK button and the declining button
// (Cancel, No) otherwise, unless told to agree.
class ConsoleMessageBox : public MessageBoxService {
public:
    enum class Answering { Decline, Agree };
    explicit ConsoleMessageBox(Answering answering = Answering::Decline) : m_answering(answering) {}
    MessageBoxAnswer show(const std::string& text, const std::string& caption,
                          unsigned flags) override;

private:
    Answering m_answering;
};

} // namespace quorvel
