#include "text/CopySession.h"

namespace quorvel {

CopySession& copySession() {
    static CopySession session;
    return session;
}

} // namespace quorvel
