#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <utility>

namespace quorvel::testing {

// Swaps the first two cell pointers of the first leaf page holding two cells or more: every
// page still parses, but its rows are out of key order, so a scan skips some and a find
// misses others. False when the file has no such page.
inline bool swapCellsOfALeafPage(const std::string& file) {
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto byteAt = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const std::size_t pageSize = byteAt(16) * 256u + byteAt(17);
    for (std::size_t page = pageSize; page + pageSize <= bytes.size(); page += pageSize) {
        const bool indexLeaf = byteAt(page) == 0x0A; // WITHOUT ROWID rows live in one
        if (indexLeaf && byteAt(page + 3) * 256u + byteAt(page + 4) >= 2) {
            std::swap(bytes[page + 8], bytes[page + 10]);
            std::swap(bytes[page + 9], bytes[page + 11]);
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
            return true;
        }
    }
    return false;
}

} // namespace quorvel::testing
