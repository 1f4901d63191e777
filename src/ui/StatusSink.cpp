#include "ui/StatusSink.h"

namespace quorvel {

const char* busyStatusText(int mode, bool startingUp) {
    switch (mode) {
    case 1:
        return "Working . . .";
    case 2:
        return startingUp ? "Loading holidays. . ." : "Reloading holidays. . .";
    default:
        return "Initializing . . .";
    }
}

} // namespace quorvel
