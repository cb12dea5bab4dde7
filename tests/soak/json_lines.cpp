/*
 * Reads one line of JSON into a Json tree by recursive descent, and writes UTF-16 text back as a
 * JSON string. The Parser holds the text and one cursor, at_, that every method advances.
 * document() takes one value and then lets only blanks remain. value() looks at the first
 * character after any blanks and hands off to object(), array() or string(), or reads a literal or
 * a number. Any malformed piece returns nullopt or false up the chain, so a line that is only
 * partly JSON gives no value at all.
 */
#include "tests/soak/json_lines.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "tests/soak/soak.hpp"

namespace kadenzo::soak {

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<Json> document() {
        std::optional<Json> value = this->value();
        skipBlanks();
        // Anything but blanks after the value fails the line: "1 2" reads 1 and stops at the 2.
        return value && at_ == text_.size() ? value : std::nullopt;
    }

private:
    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\r' || text_[at_] == '\n')) {
            ++at_;
        }
    }

    // Blanks are skipped before looking, so commas, colons and closing brackets may have blanks
    // around them.
    bool take(char c) {
        skipBlanks();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // Blanks are not skipped here; substr stops at the end, so a short tail just fails to compare
    // equal.
    bool word(std::string_view spelled) {
        if (text_.substr(at_, spelled.size()) == spelled) {
            at_ += spelled.size();
            return true;
        }
        return false;
    }

    std::optional<Json> value() {
        skipBlanks();
        if (at_ >= text_.size()) {
            return std::nullopt;
        }
        // A default Json is of type Null, so the "null" branch returns it as it is.
        Json json;
        const char c = text_[at_];
        if (c == '{') {
            return object();
        }
        if (c == '[') {
            return array();
        }
        if (c == '"') {
            json.type = Json::Type::String;
            return string(json.text) ? std::optional(json) : std::nullopt;
        }
        if (word("null")) {
            return json;
        }
        if (word("true") || word("false")) {
            json.type = Json::Type::Bool;
            // The last two characters tell the literal apart: "true" ends in "ue" and "false" in
            // "se".
            json.boolean = text_[at_ - 1] == 'e' && text_[at_ - 2] == 'u';
            return json;
        }
        // strtod needs a terminated string, so it reads a copy of at most 32 characters from the
        // cursor.
        const std::string number(text_.substr(at_, 32));
        char* end = nullptr;
        json.number = std::strtod(number.c_str(), &end);
        // If strtod used no character, nothing here starts a number, such as a stray '}'.
        if (end == number.c_str()) {
            return std::nullopt;
        }
        // The cursor moves by as many characters as strtod used: "12.5," moves it 4.
        at_ += static_cast<std::size_t>(end - number.c_str());
        json.type = Json::Type::Number;
        return json;
    }

    std::optional<Json> object() {
        // Skips the '{' that value() has already seen.
        ++at_;
        Json json;
        json.type = Json::Type::Object;
        if (take('}')) {
            return json;
        }
        do {
            skipBlanks();
            std::u16string name;
            // The quote is checked here because string() skips the character under the cursor
            // without looking at it.
            if (at_ >= text_.size() || text_[at_] != '"' || !string(name) || !take(':')) {
                return std::nullopt;
            }
            std::optional<Json> member = value();
            if (!member) {
                return std::nullopt;
            }
            // Names are kept as UTF-8 so that operator[] can compare them with a string_view;
            // repeated names are all kept.
            json.names.push_back(toUtf8(name));
            json.values.push_back(std::move(*member));
        } while (take(','));
        // A comma must be followed by another member, so "{"a":1,}" fails when no name follows it.
        return take('}') ? std::optional(std::move(json)) : std::nullopt;
    }

    std::optional<Json> array() {
        ++at_;
        Json json;
        json.type = Json::Type::Array;
        if (take(']')) {
            return json;
        }
        do {
            std::optional<Json> item = value();
            if (!item) {
                return std::nullopt;
            }
            json.items.push_back(std::move(*item));
        } while (take(','));
        return take(']') ? std::optional(std::move(json)) : std::nullopt;
    }

    // A string from its opening quote; raw UTF-8 between the escapes.
    bool string(std::u16string& text) {
        // Skips the opening quote; run marks where the raw stretch not yet appended begins.
        ++at_;
        std::size_t run = at_;
        // Appends the raw UTF-8 from run up to the cursor, converted to UTF-16.
        const auto flush = [&] { text += toUtf16(text_.substr(run, at_ - run)); };
        while (at_ < text_.size() && text_[at_] != '"') {
            if (text_[at_] != '\\') {
                ++at_;
                continue;
            }
            flush();
            if (at_ + 1 >= text_.size()) {
                return false;
            }
            const char escaped = text_[at_ + 1];
            at_ += 2;
            static constexpr std::string_view from = "\"\\/bfnrt";
            static constexpr std::u16string_view to = u"\"\\/\b\f\n\r\t";
            // A short escape maps by its position: 'n' is at index 5 of from, and index 5 of to is
            // a newline.
            if (const std::size_t k = from.find(escaped); k != std::string_view::npos) {
                text += to[k];
            } else if (escaped == 'u' && at_ + 4 <= text_.size()) {
                const std::string hex(text_.substr(at_, 4));
                text += static_cast<char16_t>(std::strtoul(hex.c_str(), nullptr, 16));
                at_ += 4;
            } else {
                return false;
            }
            run = at_;
        }
        // The text ended before a closing quote.
        if (at_ >= text_.size()) {
            return false;
        }
        flush();
        ++at_;
        return true;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

// Searches linearly and returns the first member of that name. If there is none, it returns one
// shared null value, so lookups such as json["a"]["b"] can be chained on members that are absent.
const Json& Json::operator[](std::string_view name) const {
    static const Json null;
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (names[k] == name) {
            return values[k];
        }
    }
    return null;
}

std::optional<Json> parseJson(std::string_view line) {
    return Parser(line).document();
}

std::string jsonString(std::u16string_view text) {
    std::string json = "\"";
    for (char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7f && unit != u'"' && unit != u'\\') {
            json += static_cast<char>(unit);
        } else {
            std::array<char, 8> escaped{};
            std::snprintf(escaped.data(), escaped.size(), "\\u%04x", static_cast<unsigned>(unit));
            json += escaped.data();
        }
    }
    return json + "\"";
}

}  // namespace kadenzo::soak
