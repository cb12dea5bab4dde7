// Text to double takes digits with blanks around them and nothing else, and gives a whole, finite,
// positive number that its own exact text gives back, the same as the C library's correctly
// rounded reading of the digits.
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

#include "calc/text.hpp"
#include "fuzz/fuzz_input.hpp"

using namespace kadenzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto converted = textToDouble(text);
    FUZZ_CHECK((converted == Checked<double>{FailureKind::ConversionFailure}) !=
               isNumberText(text));
    const auto* value = std::get_if<double>(&converted);
    if (value == nullptr) {
        return 0;
    }
    FUZZ_CHECK(std::isfinite(*value));
    FUZZ_CHECK(std::floor(*value) == *value);
    FUZZ_CHECK(!std::signbit(*value));

    const std::string digits = wholeNumberToText(*value);
    FUZZ_CHECK(textToDouble(digits) == converted);

    // Only blanks and digits were accepted, which strtod reads the same way.
    const std::string copy(text);
    FUZZ_CHECK(std::strtod(copy.c_str(), nullptr) == *value);
    return 0;
}
