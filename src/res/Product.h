#pragma once

namespace quorvel {

// What the program calls itself in captions and its About box.
inline constexpr const char* ProductName = "Quorvel v2.5";

// The name the desktop knows the program by: its desktop entry, AppStream metainfo and icon
// as installed, and the icon of the shortcuts it writes.
inline constexpr const char* ProductAppId = "example.quorvel.Quorvel";

// The product's web site, shown and opened by the About box. The product has no site yet, so
// this is a placeholder under the reserved .example domain, which opens nothing real.
inline constexpr const char* ProductWebAddress = "https://www.quorvel.example/";

} // namespace quorvel
