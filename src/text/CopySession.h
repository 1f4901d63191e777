#pragma once

#include "date/TDate.h"

#include <string>

namespace quorvel {

// The most recent copy of this run: pasting exactly its text back gives its date, whatever
// the format. Empty (and the invalid date) before the first copy; only a copy changes it.
class CopySession {
public:
    void remember(std::string text, TDate date) {
        m_text = std::move(text);
        m_date = date;
    }
    const std::string& lastCopiedText() const { return m_text; }
    TDate lastCopiedDate() const { return m_date; }

private:
    std::string m_text;
    TDate m_date;
};

// The program's one session, which the clipboard entry points share.
CopySession& copySession();

} // namespace quorvel
