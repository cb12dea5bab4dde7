// Presses sections of the native form as the differential test asks, and prints the effects of
// each press in their text form followed by an empty line, for comparison with the web page's
// module.
//
// Input, one press a line: the section's number (0 the speed, 1 the clock time), then each input
// text as hexadecimal UTF-8 bytes, "-" for an empty text, all separated by single spaces.
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "form/effects_text.hpp"
#include "form/sections.hpp"

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The bytes that `hex` spells, or false where it spells none.
bool decodeHex(std::string_view hex, std::string& bytes) {
    bytes.clear();
    if (hex == "-") {
        return true;
    }
    if (hex.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0) {
            return false;
        }
        bytes += static_cast<char>(high * 16 + low);
    }
    return true;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    for (int number = 1; std::getline(std::cin, line); ++number) {
        std::istringstream words(line);
        std::size_t section = 0;
        words >> section;
        if (!words || section >= kadenzo::sections.size()) {
            std::fprintf(stderr, "line %d: no section\n", number);
            return 2;
        }
        const kadenzo::Section& pressed = kadenzo::sections[section];
        std::vector<std::string> texts(pressed.inputs.size());
        for (std::string& text : texts) {
            std::string hex;
            if (!(words >> hex) || !decodeHex(hex, text)) {
                std::fprintf(stderr, "line %d: an input text is missing or not hexadecimal\n",
                             number);
                return 2;
            }
        }
        const std::vector<std::string_view> views(texts.begin(), texts.end());
        std::cout << kadenzo::effectsText(pressed.press(views)) << '\n';
    }
    return 0;
}
