// Prints the window's description as one JSON document, from which the build writes the web
// page: the window, the fixed colours around the page, the page's own message and its words, its
// 48 controls with their places and accessible names, and each section's button, inputs and
// results.
//
// Usage: kadenzo_describe > description.json
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "form/controls.hpp"
#include "form/sections.hpp"
#include "form/texts.hpp"
#include "form/window.hpp"

namespace {

using namespace kadenzo;
// Members in the order written, for a reader of the file.
using Json = nlohmann::ordered_json;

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
Json names(const Ids& ids) {
    Json named = Json::array();
    for (const ControlId id : ids) {
        named.push_back(controlName(id));
    }
    return named;
}

std::string colour(std::uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(rgb));
    return text;
}

Json control(const ControlEntry& c) {
    const Font font = fontOf(c.font);
    return {
        {"kind", kindName(c.kind)},
        {"name", controlName(c.id)},
        {"container", c.container == mainWindow ? Json() : Json(controlName(c.container))},
        {"left", c.left},
        {"top", c.top},
        {"width", c.width},
        {"height", c.height},
        {"points", font.points},
        {"bold", font.bold},
        {"text", c.text},
        {"role", roleName(c.role)},
        {"maxLength", c.maxLength},
        {"accessibleName", accessibleNameOf(c.id)},
        {"heading", headingLevelOf(c.id)},
    };
}

Json section(const Section& s) {
    return {{"button", controlName(s.button)},
            {"inputs", names(s.inputs)},
            {"results", names(s.results)}};
}

template <typename Rows, typename Write>
Json rows(const Rows& all, Write write) {
    Json written = Json::array();
    for (const auto& row : all) {
        written.push_back(write(row));
    }
    return written;
}

}  // namespace

int main() {
    const Json description = {
        {"title", windowTitle},
        {"fontFace", fontFace},
        {"standInFontFace", standInFontFace},
        {"twipsPerPixel", twipsPerPixel},
        {"clientWidth", clientWidth},
        {"clientHeight", clientHeight},
        {"splash", colour(splashBackground)},
        {"barLight", colour(barColourLight)},
        {"barDark", colour(barColourDark)},
        {"notLoadedText", notLoadedText},
        {"message",
         {{"button", messageButtonText},
          {"warningIcon", warningIconName},
          {"errorIcon", errorIconName}}},
        {"controls", rows(controls, control)},
        {"sections", rows(sections, section)},
    };
    return std::puts(description.dump(2).c_str()) < 0 ? 1 : 0;
}
