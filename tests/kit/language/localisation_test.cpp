/*
 * Checks which language the texts follow, how they are formatted, and how a label on screen reacts
 * to a change. The device's language counts until the player picks one, and that choice outlasts a
 * restart. Most checks need a launched game, as the locale is set before the start.
 */
#include "engine/theme/theme.h"
#include "kit/language/text_mutil.h"
#include "support/game_test.h"

namespace plumfall {
namespace {

class Localisation : public GameTest {
 protected:
  void LaunchIn(std::string locale) {
    Quit();
    // The locale is captured by value, because the function is kept and runs after the parameter's
    // scope could have ended.
    beforeStart = [locale] { Settings().Set("device.language", locale); };
    Launch();
  }
};

// Ranks follow the texts' language too.
TEST_F(Localisation, FollowsTheDeviceUntilThePlayerChooses) {
  LaunchIn("de_AT.UTF-8");
  EXPECT_EQ(Localised("done"), "Fertig");
  EXPECT_EQ(LocalisedOrdinal(21), "21.");
  LaunchIn("xx");
  EXPECT_EQ(Localised("done"), "Done");
  EXPECT_EQ(LocalisedOrdinal(21), "21st");
  // Only the texts and ranks fall back to English; the code itself still names the device's
  // language.
  EXPECT_EQ(MutilLanguage::Instance().languageCode4mutil(), "xx");

  MutilLanguage::Instance().setLang("es");
  LaunchIn("de");
  EXPECT_EQ(Localised("done"), "Listo");
  EXPECT_EQ(LocalisedOrdinal(21), "21º");
  // "default" withdraws the player's choice, and the texts return to the device's German at once.
  MutilLanguage::Instance().setLang("default");
  EXPECT_EQ(Localised("done"), "Fertig");
}

TEST_F(Localisation, FormatsAndCapitalises) {
  Launch();
  using enum StateCapText;
  EXPECT_EQ(Localised("time_left_x", 5), "Time left: 5");
  // Without formatting the placeholder stays, although an argument is given.
  EXPECT_EQ(MutilLanguage::getStringWithKey("time_left_x", None, FormatText::None, 5), "Time left: {0}");
  EXPECT_EQ(Localised("no_such_key"), "");

  const std::tuple<StateCapText, const char*, const char*> cases[] = {
      {FirstCap, "hello wORLD", "Hello wORLD"},     {FirstCapOnly, "éLAN wORLD", "Élan world"}, {FirstCap, "", ""},
      {AllCap, "đánh giá người", "ĐÁNH GIÁ NGƯỜI"}, {AllLow, "ÜBER ŒUF × 2", "über œuf × 2"},
  };
  for (const auto& [cap, text, expected] : cases) {
    // A missing key yields the last argument, so the capitals can be tested without an entry in a
    // table.
    EXPECT_EQ(MutilLanguage::getStringWithKey("no_such_key", cap, FormatText::None, "", text), expected);
  }
}

TEST_F(Localisation, ALiveTextTakesTheNewLanguageAndItsFontOnce) {
  Launch();
  const auto label = ui::Label(GameObject::Create("holder"), "label", {}, ui::kBody.Sized(100));
  TextMutil& localised = Localise(label, "done");
  RunFrame();

  MutilLanguage::Instance().setLang("vi");
  // setLang has already changed the font. Doing it again must not shrink the text twice: 100
  // becomes 90, not 81.
  localised.changeFont();
  EXPECT_EQ(label->text, "Xong");
  EXPECT_TRUE(label->format.preferFallbackFont);
  EXPECT_EQ(label->format.fontSize, 90);

  MutilLanguage::Instance().setLang("en");
  EXPECT_EQ(label->text, "Done");
  EXPECT_FALSE(label->format.preferFallbackFont);
  EXPECT_EQ(label->format.fontSize, 100);

  // Each factor applies to the original size, so three calls give 50 and not 12.5.
  for (int i = 0; i < 3; ++i) localised.Resize(0.5f);
  EXPECT_EQ(label->format.fontSize, 50);
  EXPECT_FALSE(localised.setText(""));
  EXPECT_EQ(label->text, "Done");
}

}  // namespace
}  // namespace plumfall
