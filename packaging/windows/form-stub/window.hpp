#pragma once
// Stand-in for the form library's window description until that library is on main.

#include <string_view>

namespace kadenzo {

inline constexpr std::string_view windowTitle = "Kadenzo";
inline constexpr int clientWidth = 9900;
inline constexpr int clientHeight = 8055;
inline constexpr int twipsPerPixel = 15;

}  // namespace kadenzo
