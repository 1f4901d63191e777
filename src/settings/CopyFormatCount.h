#pragma once

namespace quorvel {

// How many copy formats there are: the stored Copy `format` and `quorvel format --format`
// take 0 to CopyFormatCount - 1.
inline constexpr int CopyFormatCount = 18;

} // namespace quorvel
