/*
 * Checks how packaged files are looked up by name and how sprites and bitmaps are read from them.
 * Names are matched strictly, and a missing file is an error only for the callers that require it.
 * One test walks the real sprite folder, so it also checks the packaged pictures themselves and
 * can fail when only an asset has changed.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/picture.h"
#include "engine/assets/sprite.h"
#include "engine/assets/sprite_source.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

TEST(Assets, OnlyPackagedNamesResolve) {
  EXPECT_TRUE(Assets::Exists("sprites/icons/coin.svg"));
  // A name may leave out the extension and still gives the same content.
  EXPECT_EQ(Assets::Find("sprites/icons/coin"), Assets::Read("sprites/icons/coin.svg"));
  EXPECT_EQ(Assets::List("fonts"), (std::vector<std::string>{"fonts/fallback", "fonts/main"}));
  // Neither folders, wrong case nor absolute paths count as names. A detour that would end at a
  // real file is refused as well.
  for (const char* name : {"", "sprites", "sprites/icons/Coin", "/etc/passwd", "../CMakeCache.txt",
                           "sprites/../sprites/icons/coin.svg", "sprites//icons/coin.svg"}) {
    EXPECT_FALSE(Assets::Exists(name)) << name;
  }
  EXPECT_TRUE(Assets::List("..").empty());
}

TEST(Assets, AMissingOneIsAnErrorOnlyWhereItWasRequiredAndOnlyOnce) {
  EXPECT_FALSE(Assets::Find("nothing"));
  EXPECT_FALSE(Sprite::Find("nothing"));
  // The two Find calls above must stay silent, as their callers expect that a file may be missing.
  EXPECT_EQ(TakeLoggedErrors(), 0);
  for (int time = 0; time < 3; ++time) {
    EXPECT_EQ(Assets::Read("nothing"), "");
    EXPECT_FALSE(Sprite("nothing"));
  }
  // Three rounds give two errors, one for the file and one for the sprite, so repeats aren't
  // logged.
  EXPECT_EQ(TakeLoggedErrors("\"nothing\" is missing"), 2);
}

TEST(Sprite, KnowsItsSizeBordersAndShape) {
  EXPECT_EQ(Sprite("theme/panel").Size(), (Vec2{320, 320}));
  EXPECT_EQ(Sprite("theme/panel").Border(), (Borders{92, 92, 92, 104}));
  EXPECT_EQ(Sprite("Flags/us").Size(), (Vec2{320, 240}));
  EXPECT_EQ(Sprite("theme/disc"), Sprite("theme/disc"));
  EXPECT_EQ(Sprite("theme/disc").AlphaAt({0.5f, 0.5f}), 1);
  // The corner of the square around a round disc is clear.
  EXPECT_EQ(Sprite("theme/disc").AlphaAt({1, 1}), 0);
}

// A wide window shows a backdrop's side picture beside it, so a name that misses or a picture of another size would
// show only there; and a side is drawn as it is, so a side of its own would never be used.
TEST(Sprite, EverySidePictureIsPackagedAtItsBackdropsSizeAndNamesNoSideOfItsOwn) {
  namespace fs = std::filesystem;
  const fs::path sprites = fs::path(Assets::Folder()) / "sprites";
  std::vector<std::string> sides;
  for (const fs::directory_entry& file : fs::recursive_directory_iterator(sprites)) {
    if (file.path().extension() != ".svg") continue;
    const std::string name = fs::relative(file.path(), sprites).replace_extension().generic_string();
    // The picture is loaded by its name without folder or extension, just as the game names it in
    // a side entry.
    const Sprite picture(name);
    const std::string& side = picture.Source()->side;
    if (side.empty()) continue;
    sides.push_back(side);
    ASSERT_TRUE(Sprite::Find(side)) << name << " names " << side;
    EXPECT_EQ(picture.Side().Size(), picture.Size()) << side;
    EXPECT_EQ(picture.Side().Source()->side, "") << side;
  }
  // The five backdrops and the five chapters' backgrounds.
  EXPECT_EQ(sides.size(), 10u);
}

TEST(Picture, SurvivesPngAndRefusesWhatIsNotASoundBitmap) {
  Picture picture(3, 2, {10, 20, 30, 40});
  // One odd pixel in the last corner would reveal swapped rows, columns or colour channels, and
  // the part-clear fill any loss through alpha.
  picture.At(2, 1) = {255, 0, 0, 255};
  const std::string png = picture.EncodePng();
  const std::optional<Picture> decoded = Picture::Decode(png);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 3);
  EXPECT_TRUE(std::ranges::equal(decoded->Pixels(), picture.Pixels()));

  // Refused are no bytes, half a PNG, the start of a JPEG, SVG text, and a sound PNG that is too
  // wide at 9000.
  for (const std::string& bytes : {std::string(), png.substr(0, png.size() / 2), std::string("\xff\xd8\xff"),
                                   Assets::Read("sprites/icons/coin"), Picture(9000, 1).EncodePng()}) {
    EXPECT_FALSE(Picture::Decode(bytes));
  }
}

TEST(Picture, ReadsTheSizeOfABitmapFromItsHeaderAlone) {
  const std::string png = Picture(3, 2).EncodePng();
  // A PNG has 8 bytes of signature, 8 of chunk length and type, then 4 each for width and height,
  // so 24 are enough. The 20 used below stop before the height.
  const std::optional<PictureSize> size = Picture::SizeOf(png.substr(0, 24));
  ASSERT_TRUE(size);
  EXPECT_EQ(size->width, 3);
  EXPECT_EQ(size->height, 2);
  for (const std::string& bytes : {std::string(), png.substr(0, 20), std::string("\xff\xd8\xff"),
                                   Assets::Read("sprites/icons/coin"), Picture(9000, 1).EncodePng()}) {
    EXPECT_FALSE(Picture::SizeOf(bytes));
  }
}

}  // namespace
}  // namespace plumfall
