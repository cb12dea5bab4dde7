// Text to Integer16 agrees with text to double, which reads the same spellings without a range,
// and both take digits with blanks around them, nothing else.
#include <string_view>

#include "calc/text.hpp"
#include "fuzz/fuzz_input.hpp"

using namespace kadenzo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto integer = textToInteger16(text);
    const auto wide = textToDouble(text);
    FUZZ_CHECK((integer == Checked<Integer16>{FailureKind::ConversionFailure}) !=
               isNumberText(text));

    if (const auto* value = std::get_if<Integer16>(&integer)) {
        FUZZ_CHECK(std::get<double>(wide) == *value);
        FUZZ_CHECK(textToInteger16(integer16ToText(*value)) == integer);
    } else if (std::get<FailureKind>(integer) == FailureKind::Overflow) {
        // A number above 32767, possibly beyond the doubles too.
        if (const auto* value = std::get_if<double>(&wide)) {
            FUZZ_CHECK(*value > 32767.0);
        } else {
            FUZZ_CHECK(std::get<FailureKind>(wide) == FailureKind::Overflow);
        }
    } else {
        FUZZ_CHECK(std::get<FailureKind>(integer) == FailureKind::ConversionFailure);
        FUZZ_CHECK(wide == Checked<double>{FailureKind::ConversionFailure});
    }
    return 0;
}
