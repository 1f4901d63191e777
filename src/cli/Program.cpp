#include "cli/Program.h"

#include "cli/FileOutput.h"
#include "cli/Messages.h"

#include <csignal>
#include <cstring>
#include <iostream>
#include <unistd.h>

namespace quorvel::cli {

int runProgram(int argc, char** argv, const ProgramParts& parts) {
    // Past the file-size limit a write then fails with EFBIG and is reported like any other,
    // and a table being written rolls back, instead of the process dying mid-write.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    FileOutput output(STDOUT_FILENO);
    std::ostream out(&output);
    const int status = runCli(argc, argv, {std::cin, out, std::cerr}, parts);
    out.flush();
    if (const int error = output.finish()) {
        complain(std::cerr) << "write error: " << std::strerror(error) << '\n';
        return ExitRefused;
    }
    return status;
}

} // namespace quorvel::cli
