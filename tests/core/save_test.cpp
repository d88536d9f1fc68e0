/*
 * Checks that saved records survive restarts, failed writes, killed processes and damaged files,
 * and that names cannot reach outside the data folder. Most tests save a Progress, disturb the
 * file or the process, then load and compare. Short and long records alternate so that leftovers
 * of an earlier write would show. Some tests change state of the whole process, such as the file
 * size limit and signal handlers, and must restore it or do so in a child process.
 */
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <future>
#include <latch>

#include "base/format.h"
#include "base/unicode.h"
#include "core/core_test.h"
#include "core/storage/encryption_helper.h"
#include "core/storage/save_load_util.h"

namespace plumfall {
namespace {

struct Progress {
  void Fields(Archive& a) {
    a.Field("name", name);
    a.Field("level", level);
  }
  friend bool operator==(const Progress&, const Progress&) = default;

  std::string name;
  int level = 0;
};

// The peach lies beyond the 16-bit range, so it takes two units in UTF-16 and tests the conversion
// both ways.
const Progress kShort{"Zoë 🍑", 12};
// Far larger than the size limits used below, so a write of it is cut off part way.
const Progress kLong{std::string(9000, 'x'), 13};

std::optional<Progress> Load(std::string_view name, bool isCached = false, TypeSave type = TypeSave::Encryption) {
  return SaveLoadUtil::LoadData<Progress>(name, isCached, type);
}

// A write past the limit raises SIGXFSZ, and fails if that is ignored.
void LimitFileSize(rlim_t bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes, so it can be raised again later. A soft limit above the hard one
  // would be refused, hence the minimum.
  limit.rlim_cur = std::min(bytes, limit.rlim_max);
  setrlimit(RLIMIT_FSIZE, &limit);
}

using SaveTest = CoreTest;

TEST_F(SaveTest, TheNewestRecordComesBackInEveryMode) {
  for (const TypeSave type : {TypeSave::None, TypeSave::Encryption}) {
    for (const bool isCached : {false, true}) {
      SaveLoadUtil::SaveData(kLong, "events/a", isCached, type);
      EXPECT_EQ(Load("events/a", true, type), kLong);
      // The short record replaces a long one, so bytes left over from the long one would spoil the
      // load.
      SaveLoadUtil::SaveData(kShort, "events/a", isCached, type);
      EXPECT_EQ(Load("events/a", true, type), kShort);
      Restart();
      EXPECT_EQ(Load("events/a", isCached, type), kShort);
      // Takes neither a mode nor a cache flag, yet must remove the record in all four
      // combinations.
      SaveLoadUtil::DeleteFile("events/a");
      EXPECT_FALSE(Load("events/a", isCached, type));
    }
  }
}

// The commands are those of docs/core.md.
TEST_F(SaveTest, OpensslDecryptsASave) {
  SaveLoadUtil::SaveData(kShort, "save");
  // Rebuilds the format with outside tools. The salt is hashed as UTF-16LE bytes, the key is 32
  // bytes long, and the first 32 of its hex digits, 16 bytes, serve as the IV. The text inside is
  // UTF-16LE as well. A change to any of these steps in the cipher shows up here.
  constexpr std::string_view kScript = R"sh(cd '{}' && PASS={} SALT={}
    salt=$(printf %s "$SALT" | iconv -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')
    key=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt "pass:$PASS" -kdfopt "hexsalt:$salt" \
      -kdfopt iter:1000 PBKDF2 | tr -d :)
    openssl enc -d -aes-256-cbc -K "$key" -iv "$(echo "$key" | cut -c1-32)" -in save |
      iconv -f UTF-16LE -t UTF-8 > plain)sh";
  ASSERT_EQ(std::system(Format(kScript, Files().Path(), SaveLoadUtil::PASSWORD(), SaveLoadUtil::SALT()).c_str()), 0);
  EXPECT_EQ(Files().Read("plain"), R"({"name":"Zoë 🍑","level":12})");
}

TEST_F(SaveTest, AFailedOrKilledWriteLeavesTheOldRecord) {
  SaveLoadUtil::SaveData(kShort, "save", true);
  // Room for nothing, for a few bytes, and for part of the record.
  for (const rlim_t room : {0, 16, 5000}) {
    // With the signal ignored, the write returns an error instead of ending the process, so
    // SaveData can report false.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(room);
    const bool isSaved = SaveLoadUtil::SaveData(kLong, "save", true);
    // The limit covers every file the process writes, including a log of the test run, so it is
    // lifted before the checks.
    LimitFileSize(RLIM_INFINITY);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(isSaved);
    EXPECT_EQ(Load("save", true), kShort);
  }

  // Preferences in memory have no writing thread, which makes the fork below safe.
  Platform::Current().preferences = std::make_unique<Preferences>();
  const auto dieMidWrite = [] {
    // Ends the process in the middle of the write with no cleanup, as a kill would. Exit code 1
    // shows that the limit was really hit.
    std::signal(SIGXFSZ, [](int) { std::_Exit(1); });
    LimitFileSize(5000);
    SaveLoadUtil::SaveData(kLong, "save");
  };
  // Runs in a child process, so the limit and the handler do not reach this one, while both work
  // in the same folder.
  EXPECT_EXIT(dieMidWrite(), testing::ExitedWithCode(1), "");
  EXPECT_EQ(Load("save"), kShort);
  // Whatever the killed write left behind must not block the next save.
  EXPECT_TRUE(SaveLoadUtil::SaveData(kLong, "save"));
  EXPECT_EQ(Load("save"), kLong);
}

TEST_F(SaveTest, DamagedCutEmptyAndForeignFilesHoldNoRecordAndAreSetAsideForTheNextSave) {
  const auto encrypt = [](std::string_view text, const std::string& password = SaveLoadUtil::PASSWORD()) {
    return *EncryptionHelper::Encrypt(text, password, SaveLoadUtil::SALT());
  };
  const std::string sound = encrypt(ToJson(kShort));
  std::string flipped = sound;
  flipped[3] ^= 1;
  // In order: no bytes, zeros, one changed bit, a cut at a whole cipher block, a cut one byte past
  // it, JSON that was never encrypted, broken JSON, an array instead of an object, a word where a
  // number belongs, and another pass phrase.
  const std::string kDamaged[] = {std::string(),
                                  std::string(64, '\0'),
                                  flipped,
                                  sound.substr(0, 32),
                                  sound.substr(0, 33),
                                  ToJson(kShort),
                                  encrypt("{\"level\":"),
                                  encrypt("[1]"),
                                  encrypt(R"({"level":"high"})"),
                                  encrypt(ToJson(kShort), "another")};
  for (size_t index = 0; index < std::size(kDamaged); ++index) {
    SCOPED_TRACE(index);
    const std::string& bytes = kDamaged[index];
    Files().Write("save", bytes);
    EXPECT_FALSE(Load("save"));
    EXPECT_FALSE(Files().Exists("save"));
    // The files set aside pile up under names of their own: index 0 gives save.damaged, index 1
    // gives save.damaged2. None may overwrite an earlier one.
    const std::string aside = index == 0 ? "save.damaged" : Format("save.damaged{}", index + 1);
    EXPECT_EQ(Files().Read(aside), bytes);
    EXPECT_TRUE(WasLogged(Format(": it has been set aside as {}", *Files().PathOf(aside))));
    EXPECT_TRUE(SaveLoadUtil::SaveData(kShort, "save"));
    EXPECT_EQ(Load("save"), kShort);
  }
  EXPECT_TRUE(WasLogged("Can't decrypt file save"));
  EXPECT_TRUE(WasLogged("save is empty"));

  // A file that was never saved is no damage, and the load leaves none behind.
  EXPECT_FALSE(Load("missing"));
  EXPECT_TRUE(WasLogged("missing not exist, returning null"));
  EXPECT_FALSE(Files().Exists("missing") || Files().Exists("missing.damaged"));
}

TEST_F(SaveTest, EveryCipherCallHasAKeyOfItsOwnSoThatThreadsShareNone) {
  // Opens when both threads have arrived, so that their cipher calls overlap.
  std::latch start(2);
  // Each thread changes its pass phrase at every turn, so that a key kept between calls would be changing all along.
  const auto roundTrips = [&start](std::string_view thread) {
    start.arrive_and_wait();
    for (int i = 0; i < 100; ++i) {
      const std::string password = Format("{}{}", thread, i % 2);
      const std::optional<std::string> cipher = EncryptionHelper::Encrypt("level 12", password, SaveLoadUtil::SALT());
      if (!cipher || EncryptionHelper::Decrypt(*cipher, password, SaveLoadUtil::SALT()) != "level 12") return false;
    }
    return true;
  };
  // The async policy is needed: a deferred task would not start until get, and the main thread
  // would wait at the latch for ever.
  std::future<bool> other = std::async(std::launch::async, roundTrips, "other");
  EXPECT_TRUE(roundTrips("main"));
  EXPECT_TRUE(other.get());
}

TEST_F(SaveTest, NamesCannotLeaveTheDataFolder) {
  const TempFolder outside;
  const std::string victim = outside.PathOf("victim");
  // Written as plain JSON so that a load without encryption would succeed if the path were
  // accepted.
  WriteFileAtomically(victim, ToJson(kShort));
  // An absolute path, a climb out of the folder, and a climb that starts inside a subfolder. Extra
  // ".." steps stay at the root, so the count need not match the depth.
  for (const std::string& name : {victim, "../../../../../../../.." + victim, "a/../../../../../../../.." + victim}) {
    EXPECT_FALSE(Load(name, false, TypeSave::None));
    EXPECT_FALSE(SaveLoadUtil::SaveData(kLong, name));
    SaveLoadUtil::DeleteFile(name);
    EXPECT_EQ(ReadFile(victim), ToJson(kShort));
  }
}

TEST_F(SaveTest, NoRecordAndAnUnknownModeTouchNothing) {
  EXPECT_FALSE(SaveLoadUtil::SaveData(std::optional<Progress>(), "save"));
  EXPECT_FALSE(SaveLoadUtil::SaveData(kShort, "save", false, TypeSave{2}));
  EXPECT_FALSE(Load("save", false, TypeSave{2}));
  EXPECT_FALSE(Files().Exists("save"));
}

TEST_F(SaveTest, TheByteAndAwaitableFormsShareTheFormat) {
  SaveLoadUtil::SaveDataBytes(ToUtf16Bytes(ToJson(kShort)), "save", false, TypeSave::None);
  EXPECT_EQ(SaveLoadUtil::LoadDataBytes("save", false, TypeSave::None), ToUtf16Bytes(ToJson(kShort)));
  // The record stored through the byte form also loads through the typed form in its default mode.
  EXPECT_EQ(Load("save"), kShort);

  // The routine fills this by reference over the next frames, so it must outlive them.
  std::optional<Progress> loaded;
  Make<Component>().StartRoutine(SaveLoadUtil::LoadDataAsync("save", false, TypeSave::Encryption, loaded));
  RunFrames(2);
  EXPECT_EQ(loaded, kShort);
}

}  // namespace
}  // namespace plumfall
