// The names by which windows show and unload each other.
#pragma once

#include <string_view>

namespace lexzell::WindowName {

inline constexpr std::string_view zell2 = "zell2";        // main window
inline constexpr std::string_view zellhelp = "zellhelp";  // help
inline constexpr std::string_view zelltech = "zelltech";  // support
inline constexpr std::string_view lzabout = "lzabout";    // about
inline constexpr std::string_view zell9 = "zell9";        // player
inline constexpr std::string_view zell6 = "zell6";        // wait
inline constexpr std::string_view zell5 = "zell5";        // timed play
inline constexpr std::string_view zell12 = "zell12";      // Guess All play
inline constexpr std::string_view zell8 = "zell8";        // timed score card
inline constexpr std::string_view zell13 = "zell13";      // Guess All score card
inline constexpr std::string_view ZELL11 = "ZELL11";      // possible-word list
inline constexpr std::string_view zell10 = "zell10";      // averages

}  // namespace lexzell::WindowName
