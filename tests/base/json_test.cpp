/*
 * Pins the exact text that Json writes, the input it refuses, and how an Archive moves structs to
 * and from JSON and table cells. Prize, Save and Row each describe themselves once in Fields, and
 * both directions run through that one list. Their initial values are chosen to show up in the
 * results, so a test can tell a value that was kept from one that was read, appended or replaced.
 */
#include "base/json.h"

#include <gtest/gtest.h>

#include "base/archive.h"
#include "base/ordered_map.h"

namespace plumfall {
namespace {

// The gap before Winter makes 4 a value and not a position, so a reader that took it for an index
// would fail.
enum class Season { Summer, Winter = 4 };

constexpr auto EnumNames(Season) {
  return std::to_array<EnumName<Season>>({{Season::Summer, "Summer"}, {Season::Winter, "Winter"}});
}

struct Prize {
  void Fields(Archive& a) {
    a.Field("name", name);
    // The third argument is the default that omitDefaults compares with: an amount of -1 is left
    // out and 0 is written, while count, which names no default, is left out at 0.
    a.Field("amount", amount, -1);
    a.Field("count", count);
  }

  std::optional<std::string> name;
  int amount = -1;
  int count = 0;
};

struct Save {
  void Fields(Archive& a) {
    a.Field("stamp", stamp);
    a.Field("season", season);
    a.Field("position", position);
    a.Field("list", list);
    // ArrayField replaces what the vector holds, whereas Field appends to it: reading [3] over 45
    // leaves [3], but reading [2] into list, which starts with 1, leaves [1,2].
    a.ArrayField("steps", steps);
    a.Field("prizes", prizes);
    a.Field("best", best);
  }

  int64_t stamp = 7;
  Season season = Season::Summer;
  Vec2 position;
  std::vector<int> list{1};
  std::vector<int> steps{45};
  OrderedMap<int, Prize> prizes;
  std::shared_ptr<Prize> best;
};

struct Row {
  void Fields(Archive& a) {
    a.Field("level", level);
    a.Field("small", small);
    a.Field("season", season);
    a.Field("flags", flags);
    a.Field("speed", speed);
  }

  // Not zero, so that an empty cell, which must leave the field alone, differs from one read as 0.
  int level = 9;
  uint8_t small = 0;
  Season season = Season::Summer;
  std::vector<bool> flags{true};
  float speed = 0;
};

TEST(Json, KeepsOrderLongIntegersAndText) {
  // The first number is the largest int64_t, which a double cannot hold exactly.
  const std::string text = R"({"z":9223372036854775807,"a":[0.1,2.0,true,null,{}],"é":"\"\\\n\u0001😀"})";
  EXPECT_EQ(Json::Parse(text)->Write(), text);
  // A repeated key keeps its first place in the order but takes its last value.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})")->Write(), R"({"a":3,"b":2})");
  EXPECT_EQ(Json::Parse(R"({"a":[1],"b":[]})")->Write(JsonLayout::Indented),
            "{\n  \"a\": [\n    1\n  ],\n  \"b\": []\n}");
}

TEST(Json, RefusesMalformedTextAndAlwaysWritesValidText) {
  // This nest is well formed but must be refused all the same: a parser that recursed without a
  // limit would run out of stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // The explicit length 3 carries the null byte and the x behind it, so a parser that stopped at
  // the null would wrongly accept the 1.
  for (const std::string& text :
       std::vector<std::string>{"", "{", "{} x", "[1,]", "\"\xff\"", "1e999", std::string("1\0x", 3), deep}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
  }
  EXPECT_EQ(Json::Array().Add("a\xff").Add(NAN).Add(0.1f).Write(), "[\"a\uFFFD\",null,0.1]");
}

TEST(Json, ConvertsOnlyWhereNothingIsLost) {
  const Json json = *Json::Parse(R"({"text":"12","whole":12.0,"half":1.5,"huge":18446744073709551615,"yes":"True"})");
  // Text that holds a whole number converts, and so does 12.0, but 1.5 and a number above the
  // int64_t range give nothing.
  EXPECT_EQ(json["text"].AsInt(), 12);
  EXPECT_EQ(json["whole"].AsInt(), 12);
  EXPECT_EQ(json["yes"].AsBool(), true);
  EXPECT_FALSE(json["half"].AsInt());
  EXPECT_FALSE(json["huge"].AsLong());
  // Looking up a key in something that is not an object yields an empty result, so lookups can be
  // chained without checks.
  EXPECT_FALSE(json["text"]["missing"].AsString());
}

TEST(Archive, ReadingAppendsToListsReplacesArraysAndKeepsWhatIsMissing) {
  // The unknown key is ignored, stamp and x keep their initial values, and the empty object for
  // best creates a Prize where the pointer was null. The prizes stay in file order, 9 before 2.
  const auto save = FromJson<Save>(
      R"({"other":1,"season":4,"position":{"y":0.1},"list":[2],"steps":[3],"prizes":{"9":{"name":"a"},"2":{}},"best":{}})");
  ASSERT_TRUE(save);
  EXPECT_EQ(ToJson(*save, {.omitNulls = true}),
            R"({"stamp":7,"season":4,"position":{"x":0.0,"y":0.1},"list":[1,2],"steps":[3],)"
            R"("prizes":{"9":{"name":"a","amount":-1,"count":0},"2":{"amount":-1,"count":0}},)"
            R"("best":{"amount":-1,"count":0}})");
  EXPECT_EQ(FromJson<Save>("{}")->steps, std::vector{45});
}

TEST(Archive, AMemberOfTheWrongTypeFailsTheRead) {
  // Each text breaks one rule; among them, 3000000000 does not fit an int, x is no int key, and
  // 1e300 is beyond a float.
  for (const char* text : {"null", "[]", R"({"stamp":"x"})", R"({"list":[3000000000]})", R"({"list":{}})",
                           R"({"prizes":{"x":{}}})", R"({"best":{"name":[]}})", R"({"position":{"x":1e300}})"}) {
    EXPECT_FALSE(FromJson<Save>(text)) << text;
  }
}

TEST(Archive, OmitsDefaultsOnlyOnRequest) {
  EXPECT_EQ(ToJson(Prize{}), R"({"name":null,"amount":-1,"count":0})");
  EXPECT_EQ(ToJson(Prize{}, {.omitDefaults = true}), "{}");
  EXPECT_EQ(ToJson(Prize{"", 0, 0}, {.omitDefaults = true}), R"({"name":"","amount":0})");
}

TEST(Archive, ConvertsCells) {
  struct Case {
    std::string field, cell, written;
  };
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, yet small refuses a
  // fraction. The flags replace the initial true, and a trailing bar is refused for the empty flag
  // it leaves.
  for (const Case& test : std::vector<Case>{{"level", "2.5", "2"},
                                            {"level", "3.5", "4"},
                                            {"level", "", "9"},
                                            {"level", "1.0e20", "refused"},
                                            {"small", "1.5", "refused"},
                                            {"small", "200", "200"},
                                            {"season", "4", "Winter"},
                                            {"season", "Winter", "Winter"},
                                            {"season", "winter", "refused"},
                                            {"flags", "false|TRUE", "False|True"},
                                            {"flags", "true|", "refused"},
                                            {"speed", " 0.10", "0.1"}}) {
    Row row;
    // The lookup returns null for the other columns, so they keep their initial values and only
    // the tested cell can cause a refusal.
    const auto refused = ReadCells([&](auto name) { return name == test.field ? &test.cell : nullptr; }, row);
    const std::vector<NamedCell> cells = ToCells(row);
    EXPECT_EQ(refused ? "refused" : std::ranges::find(cells, test.field, &NamedCell::name)->text, test.written)
        << test.field << " from " << test.cell;
  }
}

}  // namespace
}  // namespace plumfall
