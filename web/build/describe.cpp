// Prints the window's description as one JSON document, from which the build writes the web
// page: the window, the fixed colours around the page, the page's own message and its words, its
// 48 controls with their places and accessible names, and each section's button, inputs and
// results.
//
// Usage: kadenzo_describe > description.json
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "form/controls.hpp"
#include "form/sections.hpp"
#include "form/texts.hpp"
#include "form/window.hpp"
#include "web/build/json.hpp"

namespace {

using namespace kadenzo;

std::string_view kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Frame:
            return "frame";
        case ControlKind::Label:
            return "label";
        case ControlKind::TextBox:
            return "textBox";
        case ControlKind::Button:
            return "button";
    }
    return {};
}

std::string_view roleName(FieldRole role) {
    switch (role) {
        case FieldRole::None:
            return "none";
        case FieldRole::Input:
            return "input";
        case FieldRole::Result:
            return "result";
    }
    return {};
}

template <typename Ids>
std::string names(const Ids& ids) {
    std::vector<std::string> quoted;
    quoted.reserve(ids.size());
    for (const ControlId id : ids) {
        quoted.push_back(jsonQuoted(controlName(id)));
    }
    return jsonInlineArray(quoted);
}

std::string colour(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
    return jsonQuoted(text);
}

std::string control(const ControlEntry& c) {
    const Font font = fontOf(c.font);
    return JsonMembers()
        .add("kind", jsonQuoted(kindName(c.kind)))
        .add("name", jsonQuoted(controlName(c.id)))
        .add("container", c.container == mainWindow ? "null" : jsonQuoted(controlName(c.container)))
        .add("left", std::to_string(c.left))
        .add("top", std::to_string(c.top))
        .add("width", std::to_string(c.width))
        .add("height", std::to_string(c.height))
        .add("points", jsonNumber(font.points))
        .add("bold", font.bold ? "true" : "false")
        .add("text", jsonQuoted(c.text))
        .add("role", jsonQuoted(roleName(c.role)))
        .add("maxLength", std::to_string(c.maxLength))
        .add("accessibleName", jsonQuoted(accessibleNameOf(c.id)))
        .add("heading", std::to_string(headingLevelOf(c.id)))
        .object();
}

std::string section(const Section& s) {
    return JsonMembers()
        .add("button", jsonQuoted(controlName(s.button)))
        .add("inputs", names(s.inputs))
        .add("results", names(s.results))
        .object();
}

template <typename Rows, typename Write>
std::string rows(const Rows& all, Write write) {
    std::vector<std::string> written;
    written.reserve(all.size());
    for (const auto& row : all) {
        written.push_back(write(row));
    }
    return jsonArray(written, "");
}

}  // namespace

int main() {
    const std::string json =
        JsonMembers()
            .add("title", jsonQuoted(windowTitle))
            .add("fontFace", jsonQuoted(fontFace))
            .add("standInFontFace", jsonQuoted(standInFontFace))
            .add("twipsPerPixel", std::to_string(twipsPerPixel))
            .add("clientWidth", std::to_string(clientWidth))
            .add("clientHeight", std::to_string(clientHeight))
            .add("splash", colour(splashBackground))
            .add("barLight", colour(barColourLight))
            .add("barDark", colour(barColourDark))
            .add("notLoadedText", jsonQuoted(notLoadedText))
            .add("message", JsonMembers()
                                .add("button", jsonQuoted(messageButtonText))
                                .add("warningIcon", jsonQuoted(warningIconName))
                                .add("errorIcon", jsonQuoted(errorIconName))
                                .object())
            .add("controls", rows(controls, control))
            .add("sections", rows(sections, section))
            .object();
    return std::puts(json.c_str()) < 0 ? 1 : 0;
}
