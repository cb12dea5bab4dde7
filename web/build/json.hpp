#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Writing JSON, for the programs that hand the web page and its tests the window's description
// and behaviour as data.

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

// The members of an object, each written as `"key": value`.
class JsonMembers {
public:
    JsonMembers& add(std::string_view key, const std::string& value) {
        text_ += (text_.empty() ? "" : ", ") + jsonQuoted(key) + ": " + value;
        return *this;
    }
    std::string object() const { return "{" + text_ + "}"; }

private:
    std::string text_;
};

// An array on one line.
inline std::string jsonInlineArray(const std::vector<std::string>& elements) {
    std::string json;
    for (const std::string& element : elements) {
        json += (json.empty() ? "" : ", ") + element;
    }
    return "[" + json + "]";
}

// An array with each element on a line of its own, indented by `indent` and two blanks more.
inline std::string jsonArray(const std::vector<std::string>& elements, std::string_view indent) {
    std::string json = "[";
    for (std::size_t i = 0; i < elements.size(); ++i) {
        json += std::string(i == 0 ? "\n" : ",\n") + std::string(indent) + "  " + elements[i];
    }
    return json + "\n" + std::string(indent) + "]";
}

// A number as C's shortest "%g" writes it: enough for the sizes and points of the window.
inline std::string jsonNumber(double number) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", number);
    return text;
}

}  // namespace kadenzo
