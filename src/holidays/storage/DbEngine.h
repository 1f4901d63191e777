#pragma once

#include "holidays/storage/DbEnvironment.h"
#include "holidays/storage/DbStatus.h"

#include <string>

namespace quorvel {

// The database engine's start-up and shutdown. The "standard database" is a directory: each
// table lives there in its own file (see Table).
class DbEngine {
public:
    static DbStatus initialize();
    // Fills env.database with a handle on env.directory ("." when empty). Fails, leaving no
    // handle, when that is not a directory.
    static DbStatus openStandardDatabase(DbEnvironment& env);
    static DbStatus setDirectory(DbHandle& handle, const std::string& directory);
    static DbStatus shutdown();
};

} // namespace quorvel
