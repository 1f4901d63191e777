#pragma once

#include "cli/Args.h"

namespace quorvel::cli {

// Takes `--config-dir DIR` out of the words and moves the settings store there for this run.
// Every subcommand that reads settings calls it before touching them. False for an empty DIR
// (a usage error); a missing DIR shows in args.error().
bool applyConfigDirOption(Args& args);

} // namespace quorvel::cli
