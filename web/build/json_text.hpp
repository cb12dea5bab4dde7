#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A text as a JSON string, for the programs that hand the web page and its tests the window's
// description and behaviour as data.

namespace kadenzo {

inline std::string jsonQuoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        } else {
            json += c;
        }
    }
    return json + '"';
}

}  // namespace kadenzo
