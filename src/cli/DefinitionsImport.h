#pragma once

#include "cli/Commands.h"

#include <string>

namespace quorvel::cli {

// `holidays add --from-json FILE|-`: stores every definition of the document, all or nothing.
// A document that is no such JSON, or one definition `holidays add` would refuse or whose base
// date is taken, is a usage error naming the definition and its field; nothing is written.
int addDefinitionsFromJson(const std::string& file, const std::string& dbDir, CommandIo io);

} // namespace quorvel::cli
