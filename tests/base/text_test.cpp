/*
 * Covers the text helpers: splitting and replacing, strict number parsing, number patterns,
 * ordinals, percent encoding, and conversion between UTF-8 and UTF-16. Most expectations sit on an
 * edge, such as an empty piece, a value one past the range or a broken byte sequence.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/unicode.h"

namespace plumfall {
namespace {

using Texts = std::vector<std::string>;

TEST(Text, SplitKeepsEmptyPiecesUnlessAsked) {
  EXPECT_EQ(Split(",a,,b,", ','), (Texts{"", "a", "", "b", ""}));
  EXPECT_EQ(Split("", ','), Texts{""});
  EXPECT_EQ(Split("::a::::b", "::", EmptyPieces::Drop), (Texts{"a", "b"}));
  // Inserted text is not searched again, or this replacement would never end. An empty search text
  // changes nothing.
  EXPECT_EQ(ReplaceAll("aXa", "a", "aa"), "aaXaa");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

TEST(Text, NumbersParseWholeOrNotAtAll) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseLong("-9223372036854775808"), INT64_MIN);
  EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
  // The last text is one above INT_MAX.
  for (const char* text : {"", "+", "+-1", "1 2", "1.0", "0x10", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"1,5", "nan", "inf", "1e39", "1f"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(Text, PatternsStyleNumbersAndSurviveBadPlaceholders) {
  EXPECT_EQ(FormatPattern("{1}/{0:00000}", 42, "Level"), "Level/00042");
  // D2 counts digits without the sign, 00 is a least width that does not cut 123, and -0.2 rounds
  // to a zero without a minus.
  EXPECT_EQ(FormatPattern("{0:D2} {1:00} {2:0}", -5, 123, -0.2), "-05 123 0");
  // The float nearest to 1.005 lies slightly below it, so 1.01 comes only from rounding the short
  // decimal form.
  EXPECT_EQ(FormatPattern("{0:0.0#} {1:F2} {2:0.##} {3:N0}", 2.0f, 1.005f, 1e-7, 999999.5), "2.0 1.01 0 1,000,000");
  EXPECT_EQ(FormatPattern("{0:N0}", 1e20), "100,000,000,000,000,000,000");
  // A placeholder inside an argument is left as it stands, as are unknown and unclosed ones.
  EXPECT_EQ(FormatPattern("{{0}} {0} {1} {x} {", "{0}"), "{0} {0} {1} {x} {");
  EXPECT_EQ(GroupThousands(INT64_MIN, '.'), "-9.223.372.036.854.775.808");
}

TEST(Text, OrdinalsTakeEachLanguagesEnding) {
  struct Case {
    int64_t rank;
    std::string_view language;
    std::string_view text;
  };
  for (const auto& [rank, language, text] : std::initializer_list<Case>{
           {1, "en", "1st"},     {2, "en", "2nd"},          {3, "en", "3rd"},     {4, "en", "4th"},
           {11, "en", "11th"},   {12, "en", "12th"},        {13, "en", "13th"},   {21, "en", "21st"},
           {22, "it", "22nd"},   {101, "default", "101st"}, {111, "en", "111th"}, {0, "en", "0th"},
           {-21, "en", "-21st"}, {1, "de", "1."},           {21, "de", "21."},    {1, "fr", "1er"},
           {21, "fr", "21e"},    {2, "es", "2º"},           {1, "pt", "1º"},      {3, "vi", "#3"}}) {
    EXPECT_EQ(Ordinal(rank, language), text) << rank << " " << language;
  }
  EXPECT_EQ(Ordinal(1001, "en", "1.001"), "1.001st");
  // The magnitude of this number does not fit an int64_t, so the ending cannot be found by
  // negating it first.
  EXPECT_EQ(Ordinal(INT64_MIN, "en"), "-9223372036854775808th");
}

TEST(Text, PercentEncodingCoversEveryReservedByte) {
  EXPECT_EQ(PercentEncode("a Z&=/é~"), "a%20Z%26%3D%2F%C3%A9~");
  // Escapes that are malformed or cut short stay as text.
  EXPECT_EQ(PercentDecode("%C3%a9%zz%4"), "é%zz%4");
}

TEST(Unicode, CutsNeverSplitACharacter) {
  const std::string text = "aé€😀b";
  EXPECT_EQ(CharacterCount(text), 5u);
  EXPECT_EQ(ToUtf16(text), u"aé€😀b");
  EXPECT_EQ(FirstCharacters(text, 4), "aé€😀");
  // The first three characters take one unit each and the emoji takes two, so a limit of 4 stops
  // after three units.
  EXPECT_EQ(FirstUtf16Units(text, 4), "aé€");
  EXPECT_EQ(ToUtf16Bytes("€"), "\xac\x20");
  EXPECT_EQ(FromUtf16Bytes(ToUtf16Bytes(text)), text);
}

TEST(Unicode, InvalidInputBecomesReplacementCharacters) {
  for (const std::string bad :
       {"\x80", "\xc0\xaf", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf8\x90\x80\x80"}) {
    // Each byte of these bad sequences becomes its own replacement character, and the valid letter
    // behind them survives.
    EXPECT_EQ(DecodeUtf8(bad + "a"), std::u32string(bad.size(), kReplacementCharacter) + U"a");
  }
  EXPECT_EQ(FromUtf16(std::u16string{0xd800, u'a', 0xdc00}), "\uFFFDa\uFFFD");
}

}  // namespace
}  // namespace plumfall
