#pragma once

#include <functional>

namespace quorvel {

// Where a dialog's Help button sends its topic's context number; an empty one does nothing.
using HelpRequest = std::function<void(int context)>;

} // namespace quorvel
