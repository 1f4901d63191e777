#pragma once

namespace quorvel {

// On Linux Qt names a drop-down list by its current item. The program's lists are named for
// what they hold ("Left month", "Unit"), so a list with an accessible name of its own reports
// that name and keeps its current item as its value. Call once, after the application exists.
void installAccessibleNames();

} // namespace quorvel
