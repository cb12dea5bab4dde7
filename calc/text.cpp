#include "calc/text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#if !__cpp_lib_to_chars
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#endif

namespace kadenzo {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The significant digits of a number text, leading zeros dropped ("007" gives "7", "000" gives
// ""); nullopt for a text that is not a number.
std::optional<std::string_view> significantDigits(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    if (!std::all_of(text.begin(), text.end(), isDigit)) {
        return std::nullopt;
    }
    return text.substr(std::min(text.find_first_not_of('0'), text.size()));
}

// The value of a whole number of at most 309 digits, rounded to the nearest double (ties to
// even); nullopt beyond the double range.
std::optional<double> digitsToDouble(std::string_view digits) {
#if __cpp_lib_to_chars
    double magnitude = 0.0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (ec == std::errc::result_out_of_range) {
        return std::nullopt;
    }
    return magnitude;
#else
    // A library without floating-point from_chars: strtod rounds correctly too, but needs a
    // terminated text, and reports overflow as ERANGE.
    std::array<char, std::numeric_limits<double>::max_exponent10 + 2> terminated{};
    std::copy(digits.begin(), digits.end(), terminated.begin());
    errno = 0;
    const double magnitude = std::strtod(terminated.data(), nullptr);
    if (errno == ERANGE) {
        return std::nullopt;
    }
    return magnitude;
#endif
}

#if !__cpp_lib_to_chars
// The exact digits of a whole double of 2^53 or more, for a library without floating-point
// to_chars: the value is a 53-bit integer times a power of two, worked out in base 10^9 limbs.
std::string largeWholeNumberToText(double magnitude) {
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    constexpr int mantissaBits = std::numeric_limits<double>::digits;
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, mantissaBits));
    int doublings = exponent - mantissaBits;

    constexpr std::uint64_t limbBase = 1'000'000'000;
    std::array<std::uint32_t, 36> limbs{};  // 324 digits, enough for the largest double
    std::size_t used = 0;
    for (; mantissa != 0; mantissa /= limbBase) {
        limbs[used++] = static_cast<std::uint32_t>(mantissa % limbBase);
    }
    for (; doublings > 0; doublings -= 32) {
        const int shift = std::min(doublings, 32);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < used; ++i) {
            const std::uint64_t product = (std::uint64_t{limbs[i]} << shift) + carry;
            limbs[i] = static_cast<std::uint32_t>(product % limbBase);
            carry = product / limbBase;
        }
        for (; carry != 0; carry /= limbBase) {
            limbs[used++] = static_cast<std::uint32_t>(carry % limbBase);
        }
    }

    std::string text = std::to_string(limbs[used - 1]);
    for (std::size_t i = used - 1; i-- > 0;) {
        const std::string limb = std::to_string(limbs[i]);
        text.append(9 - limb.size(), '0').append(limb);
    }
    return text;
}
#endif

}  // namespace

Checked<Integer16> textToInteger16(std::string_view text) {
    const auto digits = significantDigits(text);
    if (!digits) {
        return FailureKind::ConversionFailure;
    }
    // Five significant digits reach 99999; more can only be out of range.
    if (digits->size() > 5) {
        return FailureKind::Overflow;
    }
    std::int32_t value = 0;
    for (const char c : *digits) {
        value = value * 10 + (c - '0');
    }
    return detail::fitInteger16(value);
}

Checked<double> textToDouble(std::string_view text) {
    const auto digits = significantDigits(text);
    if (!digits) {
        return FailureKind::ConversionFailure;
    }
    // The largest finite double has 309 digits; a longer number is beyond it. This also bounds
    // the work from_chars does on a text of any length.
    constexpr std::size_t maxDigits = std::numeric_limits<double>::max_exponent10 + 1;
    if (digits->size() > maxDigits) {
        return FailureKind::Overflow;
    }
    if (digits->empty()) {
        return 0.0;
    }
    const auto value = digitsToDouble(*digits);
    if (!value) {
        return FailureKind::Overflow;
    }
    return *value;
}

std::string integer16ToText(Integer16 value) {
    std::array<char, 8> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), result.ptr};
}

std::string wholeNumberToText(double value) {
    if (value == 0.0) {
        return "0";  // also for negative zero
    }
    // Below 2^53 every whole double is an int64 exactly, and integer printing is quicker.
    constexpr double exactIntegers = 9007199254740992.0;
    if (std::fabs(value) < exactIntegers) {
        std::array<char, 24> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                          static_cast<std::int64_t>(value));
        return {buffer.data(), result.ptr};
    }
#if __cpp_lib_to_chars
    // Fixed notation with no fraction digits prints the exact value, up to 309 digits.
    std::array<char, 320> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 0);
    return {buffer.data(), result.ptr};
#else
    return (value < 0 ? "-" : "") + largeWholeNumberToText(std::fabs(value));
#endif
}

}  // namespace kadenzo
