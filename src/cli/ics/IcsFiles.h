#pragma once

#include "cli/IcsExchange.h"

namespace quorvel::cli {

// Export and import through libical.
IcsExchange icsFiles();

} // namespace quorvel::cli
