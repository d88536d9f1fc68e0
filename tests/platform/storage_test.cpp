/*
 * Tests preferences, the data folder and settings against real files, with TestPlatform's Restart
 * serving as a new start of the game. Values are changed through Prefs(), Files() or Settings()
 * and then compared with what a restart or the file itself gives back. OnDisk reads the database
 * through a second Preferences object, so it does not see what is still only in memory. RefusedKey
 * and FullDisk make writes fail for the length of a scope, and the checks after it show what
 * survived.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "base/format.h"
#include "support/full_disk.h"
#include "support/log_watch.h"
#include "support/test_platform.h"

namespace plumfall {
namespace {

// While this lives, the database refuses every write of the key, as it might refuse the last row of a frame.
class RefusedKey {
 public:
  // The trigger is stored in the database file, so it acts on the game's connection as well as
  // this one. %Q quotes the key and doubles any single quote in it.
  RefusedKey(const std::string& databasePath, std::string_view key) {
    sqlite3_open(databasePath.c_str(), &database_);
    // Another connection may hold the lock, so this one waits up to two seconds before it reports
    // the database as busy.
    sqlite3_busy_timeout(database_, kBusyTimeoutMs);
    char* trigger = sqlite3_mprintf(
        "CREATE TRIGGER refused BEFORE INSERT ON preferences WHEN NEW.key = %Q BEGIN SELECT RAISE(ABORT, 'refused'); "
        "END",
        std::string(key).c_str());
    EXPECT_EQ(sqlite3_exec(database_, trigger, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database_);
    sqlite3_free(trigger);
  }
  ~RefusedKey() {
    // The trigger would outlive this connection, and later writes of the key would go on failing.
    sqlite3_exec(database_, "DROP TRIGGER refused", nullptr, nullptr, nullptr);
    sqlite3_close(database_);
  }
  RefusedKey(const RefusedKey&) = delete;
  RefusedKey& operator=(const RefusedKey&) = delete;

 private:
  static constexpr int kBusyTimeoutMs = 2000;
  sqlite3* database_ = nullptr;
};

class Storage : public testing::Test {
 protected:
  // What a start after a crash would find now.
  PreferenceTable OnDisk() { return Preferences(*Files().PathOf("preferences.db"), Durability::Unsynced).All(); }

  TestPlatform platform;
};

TEST_F(Storage, PreferencesKeepTheirTypesAcrossARestart) {
  // The length is given because the sixth byte is zero, where a plain C string would end.
  const std::string awkward("'; --\0\xff", 7);
  Prefs().SetInt("int", -3);
  Prefs().SetFloat("float", 2);
  Prefs().SetString(awkward, awkward);
  Prefs().SetString("digits", "12");
  Prefs().SetInt("gone", 1);
  Prefs().Flush();
  // The flush comes first, so that the deletion has to remove a stored row and not merely a
  // pending value.
  Prefs().DeleteKey("gone");
  const PreferenceTable before = Prefs().All();

  platform.Restart();
  EXPECT_EQ(Prefs().All(), before);
  EXPECT_EQ(Prefs().GetFloat("float"), 2);
  // A string of digits is not read as a number: the fallback 5 comes back, not 12.
  EXPECT_EQ(Prefs().GetInt("digits", 5), 5);

  Prefs().DeleteAll();
  platform.Restart();
  EXPECT_TRUE(Prefs().All().empty());
}

TEST_F(Storage, ASpendAndItsGrantReachTheDiskTogether) {
  for (int frame = 1; frame <= 40; ++frame) {
    Prefs().SetInt("coins", -frame);
    // This reads the disk between the two changes. On frame 8 memory holds coins -8 beside
    // boosters 7, and that pair on the disk would fail the check.
    PreferenceTable stored = OnDisk();
    EXPECT_EQ(std::get<int>(stored["coins"]), -std::get<int>(stored["boosters"]));
    Prefs().SetInt("boosters", frame);
    Platform::Current().EndFrame();
  }
  EXPECT_TRUE(platform.PollUntil([this] { return OnDisk() == Prefs().All(); }));

  // The spend is the later row of the two, so a grant stored by itself would show.
  const PreferenceTable before = OnDisk();
  {
    const RefusedKey refused(*Files().PathOf("preferences.db"), "coins");
    Prefs().SetInt("coins", -41);
    Prefs().SetInt("boosters", 41);
    EXPECT_FALSE(Prefs().Flush());
    EXPECT_EQ(OnDisk(), before);
  }
  // The refused pair is still in memory, so this flush stores -41 and 41 without their being set
  // again.
  EXPECT_TRUE(Prefs().Flush());
  EXPECT_EQ(OnDisk(), Prefs().All());
}

TEST_F(Storage, AFullDiskLosesNothingAndWritingResumes) {
  Prefs().SetInt("coins", 1);
  Files().Write("save", "old");
  platform.Restart();
  {
    const FullDisk fullDisk;
    platform.Restart();
    EXPECT_EQ(Prefs().GetInt("coins"), 1);
    Prefs().SetInt("coins", 2);
    Prefs().SetInt("hearts", 5);
    EXPECT_FALSE(Prefs().Flush());
    EXPECT_FALSE(Files().Write("save", "new"));
  }
  EXPECT_EQ(Files().Read("save"), "old");
  // Only coins is set again, so the 5 for hearts must come from the change whose flush failed.
  Prefs().SetInt("coins", 3);
  EXPECT_TRUE(Prefs().Flush());
  EXPECT_EQ(OnDisk(), (PreferenceTable{{"coins", 3}, {"hearts", 5}}));
}

TEST_F(Storage, EachDamagedOrEmptiedDatabaseIsSetAsideAndANewOneBegun) {
  const std::pair<const char*, std::string> kCases[] = {{"preferences.db.damaged", std::string(5000, 'x')},
                                                        {"preferences.db.damaged2", std::string()},
                                                        {"preferences.db.damaged3", std::string(8192, '\0')}};
  // A file that is merely new holds the table from its first start.
  platform.Restart();
  // The log is kept for the whole test, so this can be asked only before the first damage.
  EXPECT_FALSE(WasLogged("set aside"));
  for (const auto& [aside, garbage] : kCases) {
    Prefs().SetInt("coins", 3);
    platform.Restart();
    Files().Write("preferences.db", garbage);
    platform.Restart();
    EXPECT_EQ(Files().Read(aside), garbage);
    EXPECT_TRUE(WasLogged(Format(": it has been set aside as {}", *Files().PathOf(aside))));
    EXPECT_FALSE(Prefs().HasKey("coins"));
    Prefs().SetInt("coins", 4);
    platform.Restart();
    EXPECT_EQ(Prefs().GetInt("coins"), 4);
  }
  // A fourth name would mean that a restart had also set aside one of the newly begun databases.
  EXPECT_FALSE(Files().Exists("preferences.db.new") || Files().Exists("preferences.db.damaged4"));
}

TEST_F(Storage, ValuesAreRescuedFromADatabaseWithADamagedIndex) {
  constexpr size_t kPageBytes = 4096;
  Prefs().SetInt("coins", 4);
  Prefs().Flush();
  // SQLite numbers pages from 1, so offset 8192 is the start of the third page, and the eight
  // bytes spoil its b-tree header. The file keeps its length.
  Files().Write("preferences.db", Files().Read("preferences.db")->replace(2 * kPageBytes, 8, 8, 'x'));
  platform.Restart();
  EXPECT_TRUE(WasLogged("set aside"));
  EXPECT_EQ(OnDisk(), (PreferenceTable{{"coins", 4}}));
}

TEST_F(Storage, NamesCannotLeaveTheDataFolder) {
  const DataFolder inner(platform.Folder().PathOf("inner"));
  ASSERT_TRUE(Files().Write("secret", "kept"));
  for (const std::string& name : std::vector<std::string>{"../secret", "a/../../secret", *Files().PathOf("secret"), "",
                                                          ".", "..\\secret", std::string("a\0b", 3)}) {
    EXPECT_FALSE(inner.Read(name) || inner.Write(name, "x") || inner.Delete(name)) << name;
  }
  EXPECT_EQ(Files().Read("secret"), "kept");
  // Two dots within a longer name are not a step to the parent folder, so this name is allowed.
  EXPECT_TRUE(inner.Write("events/a..b", "1") && inner.Append("events/a..b", "2"));
  EXPECT_EQ(inner.List("events"), std::vector<std::string>{"a..b"});
  EXPECT_EQ(inner.Read("events/a..b"), "12");
}

TEST_F(Storage, AFolderInUseOrUnusableStopsTheStart) {
  Files().Write("file", "");
  EXPECT_THROW(DataFolder(platform.Folder().Path()), StartupError);
  EXPECT_THROW(DataFolder(platform.Folder().PathOf("file/below")), StartupError);
}

TEST_F(Storage, SettingsAreOverriddenKeyByKey) {
  const std::string salt = Settings().GetString("save.salt");
  Files().Write("mine.json", R"({"save": {"passPhrase": "other"}, "backend.url": "http://host"})");
  Settings().OverrideFromFile(*Files().PathOf("mine.json"));
  EXPECT_EQ(Settings().GetString("save.passPhrase"), "other");
  // The file names only one key under "save", and the others there must keep their values.
  EXPECT_EQ(Settings().GetString("save.salt", "missing"), salt);
  EXPECT_EQ(Settings().GetString("backend.url"), "http://host");
}

TEST_F(Storage, ASettingsFileThatCannotBeUsedStopsTheStartSayingWhatIsWrong) {
  std::string deep;
  for (int level = 0; level < 20'000; ++level) deep += R"({"a":)";
  deep += "1" + std::string(20'000, '}');
  const std::pair<std::string, std::string> kCases[] = {
      {"[]", "does not hold a JSON object"},
      {deep, "cannot be read: it is nested more than 64 deep"},
      {"{\"save\":\n tru}", "cannot be read: parse error at line 2, column 5: syntax error"},
      {"", "cannot be read: parse error at line 1, column 1"},
  };
  const std::string path = *Files().PathOf("mine.json");
  // In the third case the second line is a space, "tru" and a brace, so the parser gives up at the
  // brace, in column 5.
  for (const auto& [text, says] : kCases) {
    Files().Write("mine.json", text);
    try {
      Settings().OverrideFromFile(path);
      ADD_FAILURE() << says;
    } catch (const StartupError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("The settings file " + path + " ")) << error.what();
      EXPECT_NE(std::string_view(error.what()).find(says), std::string_view::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace plumfall
