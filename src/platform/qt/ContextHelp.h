#pragma once

#include "res/HelpTopics.h"

#include <map>
#include <span>

class QWidget;

namespace quorvel {

class TemplateControls;

// Help on single controls of a dialog, as the help viewer's control pop-ups: F1 shows the
// pop-up of the control that has the focus; the title-bar question mark, or Shift+F1, turns
// the pointer into a question mark and the control clicked next shows its pop-up. Each
// control shows the context number it has in `contexts`; any other control shows context 0.
// The dialog keeps the handling for its lifetime; call once, after its controls exist and
// before it is shown (it asks the window manager for the question-mark button).
void installContextHelp(QWidget& dialog, const std::map<QWidget*, int>& contexts);

// The controls of a template with their contexts from a table by control id.
std::map<QWidget*, int> contextsOf(const TemplateControls& controls,
                                   std::span<const ControlHelp> table);

} // namespace quorvel
