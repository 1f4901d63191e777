#pragma once

namespace quorvel {

class RegCtl;

// After Copy Date Special's OK: stores `chosen` under Copy only when it differs from
// `previous`. A key that cannot be made shows "Couldn't create registry key - Copy"; the
// choice stays in effect for the session either way. False only on that failure.
bool storeCopyFormatIfChanged(RegCtl& reg, int previous, int chosen);

} // namespace quorvel
