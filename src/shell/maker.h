// Who makes the game, and how to reach them. The contact values are reserved ones that reach nobody.
#pragma once

namespace lexzell::maker {

inline constexpr const char* kName = "the Lexzell project";
inline constexpr const char* kEmail = "support@example.org";
inline constexpr const char* kBulletinBoard = "(555) 555-0142";
inline constexpr const char* kWebAddress = "https://lexzell.example.org";
inline constexpr const char* kStreet = "8 Example Street";
inline constexpr const char* kTown = "Exampletown, XX 00000";

inline constexpr const char* kCopyright = "Copyright © 2026 the Lexzell project";

}  // namespace lexzell::maker
