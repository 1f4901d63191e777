#pragma once

#include "platform/MessageBox.h"

#include <deque>
#include <ostream>
#include <string>
#include <vector>

namespace quorvel::testing {

// Records every message shown and answers from a script; installs itself for its lifetime.
// With the script empty it answers OK for an OK box and the declining button otherwise.
class ScriptedMessageBox : public MessageBoxService {
public:
    struct Shown {
        std::string text;
        std::string caption;
        unsigned flags;

        friend bool operator==(const Shown&, const Shown&) = default;
        friend void PrintTo(const Shown& shown, std::ostream* out) {
            *out << '"' << shown.text << "\" / \"" << shown.caption << "\" / " << shown.flags;
        }
    };

    ScriptedMessageBox() { setMessageBoxService(this); }
    ~ScriptedMessageBox() override { setMessageBoxService(nullptr); }
    ScriptedMessageBox(const ScriptedMessageBox&) = delete;
    ScriptedMessageBox& operator=(const ScriptedMessageBox&) = delete;

    void answer(MessageBoxAnswer next) { m_script.push_back(next); }

    MessageBoxAnswer show(const std::string& text, const std::string& caption,
                          unsigned flags) override {
        m_shown.push_back({text, caption, flags});
        if (!m_script.empty()) {
            const auto next = m_script.front();
            m_script.pop_front();
            return next;
        }
        switch (flags & 0x0Fu) {
        case MbOkCancel:
        case MbRetryCancel:
            return MessageBoxAnswer::Cancel;
        case MbYesNo:
            return MessageBoxAnswer::No;
        default:
            return MessageBoxAnswer::Ok;
        }
    }

    const std::vector<Shown>& shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    std::deque<MessageBoxAnswer> m_script;
    std::vector<Shown> m_shown;
};

} // namespace quorvel::testing
