/*
 * Turns a press's effects into the header's tab-separated text, one line per effect in list order,
 * so an empty list gives an empty string.
 */
#include "form/effects_text.hpp"

#include <type_traits>
#include <variant>

namespace kadenzo {

std::string effectsText(const Effects& effects) {
    std::string text;
    for (const Effect& effect : effects) {
        std::visit(
            [&text](const auto& e) {
                using Kind = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<Kind, WriteText>) {
                    text += "write\t" + controlName(e.field) + '\t' + e.text;
                } else if constexpr (std::is_same_v<Kind, ShowMessage>) {
                    text +=
                        e.icon == MessageIcon::Warning ? "message\twarning\t" : "message\terror\t";
                    text.append(e.title).append("\t").append(e.text);
                } else if constexpr (std::is_same_v<Kind, SelectField>) {
                    text += "select\t" + controlName(e.field);
                } else {
                    // Any Effect alternative added without a branch of its own stops the build
                    // here instead of being written as a describe line.
                    static_assert(std::is_same_v<Kind, Describe>);
                    text += "describe\t" + controlName(e.control) + '\t' + e.text;
                }
            },
            effect);
        // Each line ends in a line break, the last one too.
        text += '\n';
    }
    return text;
}

}  // namespace kadenzo
