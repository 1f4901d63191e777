#pragma once

#include "date/TDate.h"
#include "text/PasteRecogniser.h"

#include <optional>

namespace quorvel {

enum class ShowMessages { No, Yes };

// Puts `date` on the clipboard in copy format `format` (any other index: format 0) as plain
// text without a line end, and remembers it as the session's last copy. Without a clipboard
// (no application) nothing happens.
void copyDateToClipboard(TDate date, int format);

// The clipboard's text as Paste Date recognises it.
PasteResult recogniseClipboard();

// The pasted date, or nothing; with ShowMessages::Yes a refusal shows its message under the
// caption "Paste" first. The Paste menu items ask silently each time a menu opens.
std::optional<TDate> pasteDateFromClipboard(ShowMessages show);

} // namespace quorvel
