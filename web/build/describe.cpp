// Prints the window's description as one JSON document, from which the build writes the web
// page: the window, the fixed colours around the page and the page's own message, its 48
// controls with their places and accessible names, and each section's button, inputs and results.
//
// Usage: kadenzo_describe > description.json
#include <cstdio>
#include <string>
#include <string_view>

#include "form/controls.hpp"
#include "form/sections.hpp"
#include "form/texts.hpp"
#include "form/window.hpp"
#include "web/build/json_text.hpp"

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
    std::string out = "[";
    for (const ControlId id : ids) {
        out += (out.size() > 1 ? "," : "") + jsonQuoted(controlName(id));
    }
    return out + ']';
}

void printControls() {
    std::printf("\"controls\":[\n");
    for (std::size_t row = 0; row < controls.size(); ++row) {
        const ControlEntry& c = controls[row];
        const Font font = fontOf(c.font);
        std::printf(
            "{\"kind\":\"%s\",\"name\":%s,\"container\":%s,\"left\":%d,\"top\":%d,\"width\":%d,"
            "\"height\":%d,\"points\":%g,\"bold\":%s,\"text\":%s,\"role\":\"%s\","
            "\"maxLength\":%d,\"accessibleName\":%s,\"heading\":%d}%s\n",
            kindName(c.kind).data(), jsonQuoted(controlName(c.id)).c_str(),
            c.container == mainWindow ? "null" : jsonQuoted(controlName(c.container)).c_str(),
            c.left, c.top, c.width, c.height, font.points, font.bold ? "true" : "false",
            jsonQuoted(c.text).c_str(), roleName(c.role).data(), c.maxLength,
            jsonQuoted(accessibleNameOf(c.id)).c_str(), headingLevelOf(c.id),
            row + 1 < controls.size() ? "," : "");
    }
    std::printf("],\n");
}

void printSections() {
    std::printf("\"sections\":[\n");
    for (std::size_t i = 0; i < sections.size(); ++i) {
        std::printf("{\"button\":%s,\"inputs\":%s,\"results\":%s}%s\n",
                    jsonQuoted(controlName(sections[i].button)).c_str(),
                    names(sections[i].inputs).c_str(), names(sections[i].results).c_str(),
                    i + 1 < sections.size() ? "," : "");
    }
    std::printf("]\n");
}

}  // namespace

int main() {
    std::printf(
        "{\"title\":%s,\"fontFace\":%s,\"standInFontFace\":%s,\"twipsPerPixel\":%d,"
        "\"clientWidth\":%d,\"clientHeight\":%d,\"splash\":\"#%06x\",\"barLight\":\"#%06x\","
        "\"barDark\":\"#%06x\",\"notLoadedText\":%s,\n",
        jsonQuoted(windowTitle).c_str(), jsonQuoted(fontFace).c_str(),
        jsonQuoted(standInFontFace).c_str(), twipsPerPixel, clientWidth, clientHeight,
        static_cast<unsigned>(splashBackground), static_cast<unsigned>(barColourLight),
        static_cast<unsigned>(barColourDark), jsonQuoted(notLoadedText).c_str());
    printControls();
    printSections();
    std::printf("}\n");
    return 0;
}
