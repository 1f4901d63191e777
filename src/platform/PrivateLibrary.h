#pragma once

#include <string>

namespace quorvel {

// A function of one of the program's own shared libraries, loaded when first needed: the
// library beside the running executable (the build tree), else in the install's private
// library folder. `function` is null when neither loads; `problem` then says why.
struct PrivateFunction {
    void* function = nullptr;
    std::string problem;
};
PrivateFunction loadPrivateFunction(const std::string& libraryFile, const char* name);

} // namespace quorvel
