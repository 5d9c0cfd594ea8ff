/*
 * Checks conversions between values and text: numbers, format pictures, Unicode, dates, hashes,
 * Base64 and JSON. Many tests are tables of input and expected text, and several write a value and
 * read it back to show that nothing is lost. Malformed input has to give an empty result rather
 * than a partly read value.
 */
#include "engine/core/DateTime.h"
#include "engine/core/Encoding.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

TEST(Numbers, RoundsHalvesToEvenAndSaturates)
{
    const std::pair<double, int> cases[] = {{0.5, 0},        {1.5, 2},         {-2.5, -2},
                                            {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Numbers::RoundToInt(value), expected) << value;
    // The float is 2^63, one more than the largest int64_t, where a plain cast is undefined.
    EXPECT_EQ(Numbers::Saturate<int64_t>(0x1p63f), INT64_MAX);
    // The product is -4.9 billion, which does not fit in an int.
    EXPECT_EQ(Numbers::SaturatingMultiply(-70000, 70000), INT_MIN);
}

TEST(Numbers, ParsingIsStrict)
{
    EXPECT_EQ(Numbers::Parse<int>(" +12 "), 12);
    // The text carries enough digits for the very same float to come back.
    EXPECT_EQ(Numbers::Parse<float>(Numbers::ToString(1.0f / 3)), 1.0f / 3);
    // 2147483648 is one more than the largest int.
    for (const char* bad : {"", "1.5", "12x", "+-1", "2147483648", "0x10"})
        EXPECT_FALSE(Numbers::Parse<int>(bad)) << bad;
    for (const char* bad : {"1,5", "nan", "inf", "1e60"})
        EXPECT_FALSE(Numbers::Parse<float>(bad)) << bad;
}

TEST(Format, NumbersFollowLettersAndPictures)
{
    // Halves round away from zero here, unlike in RoundToInt: 0.5 gives 1. The float 2.675 lies
    // just below that number in binary, so 2.68 shows that its short decimal form is what gets
    // rounded. A negative number that rounds to zero loses its sign. In a picture with a semicolon
    // the second part serves negative numbers.
    const struct {
        FormatArg value;
        const char* format;
        const char* expected;
    } cases[] = {
        {5, "D2", "05"},
        {-5, "D3", "-005"},
        {1234567, "N0", "1,234,567"},
        {255, "X4", "00FF"},
        {INT64_MIN, "", "-9223372036854775808"},
        {2.675f, "F2", "2.68"},
        {9.996, "F2", "10.00"},
        {-0.001, "F1", "0.0"},
        {0.5, "F0", "1"},
        {0.1f, "", "0.1"},
        {1e20, "", "1E+20"},
        {1.5f, "0.##", "1.5"},
        {2.0f, "0.##", "2"},
        {0.05, "#.0#", ".05"},
        {7, "00", "07"},
        {0, "0", "0"},
        {1200, "#,##0", "1,200"},
        {0.256, "0.#%", "25.6%"},
        {0, "0%", "0%"},
        {3, "+0;-0", "+3"},
        {-3, "+0;-0", "-3"},
        {12345.0, "E2", "1.23E+004"},
    };
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(Format::Number(value, format), expected) << format;
}

TEST(Format, CompositeFillsItemsAndLeavesBadOnes)
{
    // Doubled braces give single ones, a positive width pads on the left and a negative one on the
    // right: {2,3} becomes two spaces and a 1, {2,-2} a 1 and a space.
    EXPECT_EQ(Format::Composite("{1}:{0:00} {{{2,3}}} {2,-2}|", 7, "ab", 1), "ab:07 {  1} 1 |");
    // An index without an argument, a name and an unclosed brace stay in the text as written.
    EXPECT_EQ(Format::Composite("{3} {x} {0", 1), "{3} {x} {0");
}

TEST(Strings, HandlesUnicodeAndMalformedBytes)
{
    EXPECT_EQ(Strings::ToUpper("école привет"), "ÉCOLE ПРИВЕТ");
    // Length is not counted in bytes: the crab emoji alone takes four.
    EXPECT_EQ(Strings::Truncate("蟹🦀x", 2), "蟹🦀");
    // The four malformed bytes, an overlong zero and a sequence cut short, give two replacement
    // characters in all.
    EXPECT_EQ(Strings::DecodeUtf8("a\xC0\x80\xE2\x82"), U"a\uFFFD\uFFFD");
    EXPECT_EQ(Strings::Split(",a,", ','), (std::vector<std::string>{"", "a", ""}));
}

TEST(DateTime, ReadsAndWritesItsTextForms)
{
    const DateTime leapDay = DateTime::FromDate(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(leapDay.ToUnixSeconds(), 1709211909);
    EXPECT_EQ(DateTime::FromDate(1, 1, 1).ticks, 0);
    EXPECT_EQ(leapDay.ToString("r"), "Thu, 29 Feb 2024 13:05:09 GMT");
    // 29 February does not exist in 2025, so the day is pulled back to the 28th.
    EXPECT_EQ(leapDay.AddMonths(12).ToString("yy.M.d h tt"), "25.2.28 1 PM");
    for (const char* format : {"o", "s", "r", "MM/dd/yyyy HH:mm:ss"})
        EXPECT_EQ(DateTime::Parse(leapDay.ToString(format)), leapDay) << format;
    // The offset is taken off: 15:35 at +02:30 is 13:05 in universal time.
    EXPECT_EQ(DateTime::Parse("2024-02-29T15:35:09.5+02:30"), leapDay.AddSeconds(0.5));
    for (const char* bad : {"", "2023-02-29", "2024-13-01", "2024-01-01T24:00", "2024-01-01x", "Thu, "})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;

    for (const char* span : {"00:00:00", "3.04:05:06", "-00:01:30.2500000"})
        EXPECT_EQ(TimeSpan::Parse(span).value().ToString(), span);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The quoted part and the escaped colon are
    // copied as they are.
    EXPECT_EQ(TimeSpan::FromSeconds(3725).ToString("h'h 'mm\\:ss"), "1h 02:05");
}

TEST(Encoding, MatchesPublishedVectors)
{
    using namespace Encoding;
    EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(HmacSha256("Jefe", "what do ya want for nothing?")),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // In turn: too short, too much padding, padding in the middle, a character outside the
    // alphabet, and padding with no data.
    for (const char* bad : {"Zg=", "Z===", "Zg=v", "Z!9v", "Zm9v----"})
        EXPECT_FALSE(FromBase64(bad)) << bad;
    EXPECT_EQ(EscapeUrl("a b/é"), "a%20b%2F%C3%A9");
}

TEST(Json, KeepsOrderTypesAndPrecision)
{
    // The keys are not in alphabetical order, 2.0 has to keep its point, and the large integer
    // would lose digits if it passed through a double.
    const std::string text = R"({"z":[1,2.0,true,null,{}],"a":"é\n\"\u0001","big":9223372036854775807})";
    const Json json = Json::Parse(text).value();
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json::Parse(json.Dump(2)), json);
    EXPECT_EQ(json["z"][1].AsInt(), 2);
    // Looking up what is not there can be chained, and the fallback comes out at the end.
    EXPECT_EQ(json["missing"][3]["deeper"].AsInt(7), 7);
    // The float is written in its short form rather than widened to a double, JSON has no NaN, and
    // a stray byte becomes a replacement character.
    EXPECT_EQ(Json::Array({0.1f, NAN, "\xFF"}).Dump(), "[0.1,null,\"\uFFFD\"]");
}

TEST(Json, RefusesMalformedAndDeepText)
{
    for (const std::string& bad : {std::string(), std::string("{\"a\":}"), std::string("1 2"),
                                   std::string(99999, '[') + std::string(99999, ']')}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
