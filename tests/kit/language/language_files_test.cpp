/*
 * Checks the language tables and flag images as data, without starting the game. Each table is
 * reduced to its keys and placeholders and compared with the default one, then its texts are held
 * against the glyphs of the fonts. The flag tests cover the countries of simulated players and the
 * fallback for unknown codes.
 */
#include <gtest/gtest.h>

#include <set>

#include "base/json.h"
#include "engine/assets/assets.h"
#include "engine/render/text/text_layout.h"
#include "game/data/name.h"
#include "kit/language/flag_manager.h"

namespace plumfall {
namespace {

// An unreadable table becomes an empty one, which the comparison of sizes then reports.
Json ReadTable(const std::string& path) { return Json::Parse(Assets::Read(path)).value_or(Json()); }

// Each key with the numbers of the placeholders in its text.
std::map<std::string, std::set<char>> ShapeOf(const Json& table) {
  std::map<std::string, std::set<char>> shape;
  for (const auto& [key, value] : table.Members()) {
    const std::string text = value.AsString().value_or("");
    // Creates the entry even for a text without placeholders, so that the key still counts as
    // present.
    std::set<char>& placeholders = shape[key];
    // "{1} of {0}" gives the set 0 and 1: translations may reorder or repeat placeholders, but not
    // lose one.
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
      placeholders.insert(text[at + 1]);
  }
  return shape;
}

TEST(LanguageFiles, EveryLanguageHasEveryKeyWithItsPlaceholders) {
  const auto expected = ShapeOf(ReadTable("Langs/default"));
  ASSERT_FALSE(expected.empty());
  // An empty listing would let the loop below pass without checking anything.
  ASSERT_GE(Assets::List("Langs").size(), 6u);
  for (const std::string& path : Assets::List("Langs")) {
    const auto shape = ShapeOf(ReadTable(path));
    // Equal sizes, with every expected key found, also rule out extra keys.
    EXPECT_EQ(shape.size(), expected.size()) << path;
    for (const auto& [key, placeholders] : expected) {
      EXPECT_TRUE(shape.contains(key) && shape.at(key) == placeholders) << path << ": " << key;
    }
  }
}

TEST(LanguageFiles, TheFontsCanWriteEveryText) {
  for (const std::string& path : Assets::List("Langs")) {
    const Json table = ReadTable(path);
    for (const auto& [key, value] : table.Members()) {
      const std::string text = value.AsString().value_or("");
      EXPECT_TRUE(!text.empty() && HasGlyphs(text)) << path << ": " << key;
    }
  }
}

TEST(Flags, EverySimulatedCountryHasOne) {
  for (const auto& code : Name::Tables().countries) EXPECT_TRUE(FlagManager::getFlagSprite(code, "none")) << code;
}

TEST(Flags, AnUnknownOrHostileCodeGivesTheDefault) {
  // The last code is a path out of the flag folder, and it too must end at the fallback.
  for (const char* code : {"xx", "", "default", "../sprites/icons/coin"}) {
    EXPECT_EQ(FlagManager::getFlagSprite(code, "us").Name(), "Flags/us") << code;
  }
  EXPECT_FALSE(FlagManager::getFlagSprite("xx", "yy"));
  EXPECT_TRUE(FlagManager::getFlagTexture("xx", "us"));
}

}  // namespace
}  // namespace plumfall
