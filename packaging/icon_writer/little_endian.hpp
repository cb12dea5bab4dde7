#pragma once

#include <cstdint>
#include <vector>

// Windows' file formats store their numbers least significant byte first.

namespace kadenzo {

inline void put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(value & 0xff);
    out.push_back(value >> 8 & 0xff);
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

}  // namespace kadenzo
