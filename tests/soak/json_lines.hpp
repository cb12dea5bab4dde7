// Just enough JSON for the soak host's lines: values read into a small tree, texts kept as
// UTF-16 so that half a character arrives as it was sent; and texts written back as JSON strings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kadenzo::soak {

struct Json {
    enum class Type { Null, Bool, Number, String, Array, Object };
    Type type = Type::Null;
    bool boolean = false;
    double number = 0;
    std::u16string text;
    std::vector<Json> items;
    // An object's members: their names, and their values in the same order.
    std::vector<std::string> names;
    std::vector<Json> values;

    // The member of that name; a null value if there is none.
    const Json& operator[](std::string_view name) const;
};

// The value that `line` spells in full, or none.
std::optional<Json> parseJson(std::string_view line);
// `text` as a JSON string, every unit outside printable ASCII as \u escape.
std::string jsonString(std::u16string_view text);

}  // namespace kadenzo::soak
