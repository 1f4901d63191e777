#pragma once

namespace quorvel {

// What a Table is opened for. Read never writes a byte: no table is created, the file is not
// switched to WAL, and a file the user cannot write is still read. ReadWrite creates the
// table when it is missing and refuses a file it could not write.
enum class TableAccess { ReadWrite, Read };

} // namespace quorvel
