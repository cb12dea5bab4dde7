/*
 * Checks the text conversions that the calculations use: reading a field into a 16-bit integer or
 * a double, and writing an integer or a whole-valued double back as digits. Reading accepts only
 * ASCII digits with optional spaces around them and refuses any sign, separator or other notation.
 * It also keeps texts that are not numbers apart from numbers too large for the type. Writing
 * gives exact decimal digits, with a minus sign only for negative values.
 */
#include "calc/text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kadenzo {
namespace {

constexpr auto conversionFailure = FailureKind::ConversionFailure;
constexpr auto overflow = FailureKind::Overflow;

TEST(TextToInteger16, ReadsTheNumberSpellingsAndRefusesTheRest) {
    struct Row {
        std::string text;
        Checked<Integer16> expected;
    };
    // Leading zeros do not count toward the limit, so fifteen digits ending in 32767 still fit.
    // The whole text is checked before its size: a thousand nines is an overflow, but the same
    // digits with a trailing "x" are not a number. Only spaces count as blanks, so a tab is
    // refused. The full length is read, so a NUL after the digit also makes the text fail to
    // convert.
    const Row rows[] = {
        // digit texts, leading zeros, the window's initial texts
        {"0", Integer16{0}},
        {"00", Integer16{0}},
        {"000", Integer16{0}},
        {"05", Integer16{5}},
        {"007", Integer16{7}},
        {"12", Integer16{12}},
        // blanks around
        {" 12 ", Integer16{12}},
        {"  0  ", Integer16{0}},
        // the largest and one past it
        {"32767", Integer16{32767}},
        {"32768", overflow},
        {"99999", overflow},
        {"000000000032767", Integer16{32767}},
        {"100000", overflow},
        {std::string(1000, '9'), overflow},
        // not numbers
        {"", conversionFailure},
        {" ", conversionFailure},
        {"abc", conversionFailure},
        // a sign, even on zero or beyond the range: no field counts below zero
        {"-5", conversionFailure},
        {"+5", conversionFailure},
        {"-0", conversionFailure},
        {" -9 ", conversionFailure},
        {"-32768", conversionFailure},
        {"-99999", conversionFailure},
        {"-", conversionFailure},
        {"+-5", conversionFailure},
        {"--5", conversionFailure},
        {"5-", conversionFailure},
        {"1,5", conversionFailure},
        {"1.5", conversionFailure},
        {"1e3", conversionFailure},
        {"1 000", conversionFailure},
        {"- 5", conversionFailure},
        {"\t5", conversionFailure},
        {"0x10", conversionFailure},
        {"1:30", conversionFailure},
        {"1/2", conversionFailure},
        {"\xd9\xa1\xd9\xa2", conversionFailure},  // Arabic-Indic digits one and two
        {std::string("1\0", 2), conversionFailure},
        {std::string(1000, '9') + "x", conversionFailure},
    };
    for (const auto& row : rows) {
        // Only the first 40 characters go into the trace, since some of the texts run to a
        // thousand.
        SCOPED_TRACE("text \"" + row.text.substr(0, 40) + "\"");
        EXPECT_EQ(textToInteger16(row.text), row.expected);
    }
}

TEST(TextToDouble, ReadsWholeNumbersOfAnyLength) {
    struct Row {
        std::string text;
        Checked<double> expected;
    };
    // The largest double plus half its last unit, written out.
    const std::string overflowBoundary =
        "1797693134862315807937289714053034150799341327100378269361737789804449682927647509466490"
        "1797758720709633028641669288791094655554785194040263065748867150582068190890200070838367"
        "6273854845817711531764475730270069855571366959622842914819860834936475292719074168444365"
        "510704342711559699508093042880177904174497792";
    // Whole-number texts of any length are rounded once to the nearest double, with ties to even.
    // 2^53 + 1 lies halfway between 2^53 and 2^53 + 2 and goes to the even 2^53, while 2^53 + 3
    // goes up to 2^53 + 4. Texts longer than any double, or with a thousand leading zeros, still
    // convert. Overflow begins only at the largest double plus half its last unit.
    const Row rows[] = {
        {"0", 0.0},
        {"40000", 40000.0},
        {" 12 ", 12.0},
        // beyond 2^53 the nearest double, ties to even
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740995", 9007199254740996.0},
        {"1" + std::string(22, '0'), 1e22},
        {"1" + std::string(23, '0'), 1e23},
        // the largest double written out, and one more digit than any double has
        {"1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895"
         "5863276687817154045895351438246423432132688946418276846754670353751698604991057655128207"
         "6245490090389328944075868508455133942304583236903222948165808559332123348274797826204144"
         "723168738177180919299881250404026184124858368",
         1.7976931348623157e308},
        // halfway between neighbouring doubles: ties to even; a unit past halfway rounds away
        {"18014398509481986", 18014398509481984.0},
        {"18014398509481990", 18014398509481992.0},
        {"100000000000000000000001", 1.0000000000000001e23},
        {"99999999999999999999999", 1e23},
        // the overflow boundary, the largest double plus half its last unit: one below it the
        // largest double, at it too large
        {overflowBoundary.substr(0, overflowBoundary.size() - 1) + "1", 1.7976931348623157e308},
        {overflowBoundary, overflow},
        {"1" + std::string(309, '0'), overflow},
        // 309 digits, as many as the largest double has, but above it: too large, still a number
        {"2" + std::string(308, '0'), overflow},
        {std::string(1000, '0') + "5", 5.0},
        {"", conversionFailure},
        {" ", conversionFailure},
        {"-12", conversionFailure},
        {"+7", conversionFailure},
        {"-0", conversionFailure},
        {"-1" + std::string(309, '0'), conversionFailure},
        {"1.5", conversionFailure},
        {"1e3", conversionFailure},
        {"inf", conversionFailure},
        {"nan", conversionFailure},
        {"0x1p3", conversionFailure},
        {"1:30", conversionFailure},
        {"1/2", conversionFailure},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE("text \"" + row.text.substr(0, 40) + "\"");
        EXPECT_EQ(textToDouble(row.text), row.expected);
    }
}

TEST(TextToDouble, MegabyteOfDigitsConverts) {
    // A field without a length limit can hold a pasted megabyte.
    EXPECT_EQ(textToDouble(std::string(1 << 20, '7')), Checked<double>{overflow});
    // Two digits after a megabyte of zeros still read as 42. A single trailing dot after a
    // megabyte of sevens makes the whole text fail to convert, not overflow.
    EXPECT_EQ(textToDouble(std::string(1 << 20, '0') + "42"), Checked<double>{42.0});
    EXPECT_EQ(textToDouble(std::string(1 << 20, '7') + "."), Checked<double>{conversionFailure});
}

TEST(Integer16ToText, PlainDigitsWithSign) {
    // Negative values keep their minus sign and positive ones get none. -32768, the lowest 16-bit
    // value, is written out in full.
    EXPECT_EQ(integer16ToText(0), "0");
    EXPECT_EQ(integer16ToText(50), "50");
    EXPECT_EQ(integer16ToText(-7), "-7");
    EXPECT_EQ(integer16ToText(-32768), "-32768");
    EXPECT_EQ(integer16ToText(32767), "32767");
}

TEST(WholeNumberToText, ExactDigitsOfAnyMagnitude) {
    struct Row {
        double value;
        std::string expected;
    };
    // Every digit of the stored value is written, with no rounding or exponent form, so 1e23,
    // stored as 99999999999999991611392, prints that way. Negative zero prints as 0 without a
    // sign.
    const Row rows[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {5.0, "5"},
        {12.0, "12"},
        {120.0, "120"},
        {-67.0, "-67"},
        {9999999.0, "9999999"},
        {10000000.0, "10000000"},
        {9007199254740992.0, "9007199254740992"},
        {-1180591620717411303424.0, "-1180591620717411303424"},  // 2^70
        {1e23, "99999999999999991611392"},
        {static_cast<double>(3.4028234663852886e38F), "340282346638528859811704183484516925440"},
        {9007199254740994.0, "9007199254740994"},
        {0x1p1023,
         "89884656743115795386465259539451236680898848947115328636715040578866337902750481566354238"
         "6"
         "61203768010560056939935696678829394884407208311246423715319737062188883946712432742638151"
         "1"
         "09800623047059726541476042502884419075341171231440736956555270413618581675255342293149119"
         "9"
         "73622969239858152417678164812112068608"},
        {-1.7976931348623157e308,
         "-1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895"
         "5"
         "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
         "4"
         "54900903893289440758685084551339423045832369032229481658085593321233482747978262041447231"
         "6"
         "8738177180919299881250404026184124858368"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(wholeNumberToText(row.value), row.expected);
    }
}

}  // namespace
}  // namespace kadenzo
