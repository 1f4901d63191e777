#pragma once

#include "cli/Commands.h"

#include <string>

namespace quorvel::cli {

// `quorvel holidays where`: the holiday table's file for --db-dir `dbDir` (empty: the usual
// place), as an absolute path on one line, whether or not it exists yet.
int tellTableWhere(const std::string& dbDir, CommandIo io);

} // namespace quorvel::cli
