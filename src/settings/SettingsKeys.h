#pragma once

namespace quorvel {

// The program's key below the user's root and its ten groups.
inline constexpr const char* ProductKey = "Software\\Quorvel\\Version 2.5";

} // namespace quorvel
