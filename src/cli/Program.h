#pragma once

#include "cli/Commands.h"

namespace quorvel::cli {

// The program's run on its standard streams: runCli, then the check that standard output took
// everything ("quorvel: write error: REASON", refused, when it did not).
int runProgram(int argc, char** argv, const ProgramParts& parts);

} // namespace quorvel::cli
