// The web page's module: presses a section given its input texts and hands back the effects in
// their text form (form/effects_text.hpp). It imports nothing; the page writes the texts
// into the module's memory and reads the effects from it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "form/effects_text.hpp"
#include "form/sections.hpp"

namespace {

constexpr std::size_t mostInputs = 5;

std::vector<char> inputs;
std::uint32_t inputLengths[mostInputs];
std::string effects;

}  // namespace

// Room for `bytes` bytes of input texts, the inputs' UTF-8 one after another.
extern "C" __attribute__((export_name("inputBuffer"))) char* inputBuffer(std::uint32_t bytes) {
    inputs.resize(bytes);
    return inputs.data();
}

// Each input's length in bytes, in the order the section reads them.
extern "C" __attribute__((export_name("inputLengths"))) std::uint32_t* lengths() {
    return inputLengths;
}

// Presses section 0 (the speed) or 1 (the clock time) with the texts in the input buffer and
// returns where the effects' text starts; effectsLength() gives its length. A section that does
// not exist, or lengths beyond the buffer, give no effects.
extern "C" __attribute__((export_name("press"))) const char* press(std::uint32_t section) {
    effects.clear();
    if (section >= kadenzo::sections.size()) {
        return effects.data();
    }
    const kadenzo::Section& pressed = kadenzo::sections[section];
    std::vector<std::string_view> texts;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < pressed.inputs.size(); ++i) {
        if (inputLengths[i] > inputs.size() - offset) {
            return effects.data();
        }
        texts.emplace_back(inputs.data() + offset, inputLengths[i]);
        offset += inputLengths[i];
    }
    effects = kadenzo::effectsText(pressed.press(texts));
    return effects.data();
}

extern "C" __attribute__((export_name("effectsLength"))) std::uint32_t effectsLength() {
    return static_cast<std::uint32_t>(effects.size());
}
