// A seeded mutation fuzzer over what the game reads from outside: JSON (remote values, backend replies), tables, level
// files, the ad grammars, the store's catalogue and the retry file of analytics events. It is off by default:
//   test_app --gtest_also_run_disabled_tests --gtest_filter='*Fuzz*'
// PLUMFALL_FUZZ_SECONDS (10) bounds each input kind and PLUMFALL_FUZZ_SEED (1) seeds it. An input that breaks a reader
// is printed: keep it as a case of that reader's own test, beside the mend.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "base/archive.h"
#include "base/json.h"
#include "base/random.h"
#include "core/storage/csv_serializer.h"
#include "game/backend/backend_replies.h"
#include "game/data/level_data.h"
#include "kit/ad_networks/common/plugin_settings.h"
#include "kit/ad_surfaces/surface_rotation.h"
#include "kit/ads/ad_placement.h"
#include "kit/ads/rules/ad_rule_records.h"
#include "kit/net/http_date.h"
#include "kit/net/log_retry_queue.h"
#include "kit/store/catalogue.h"
#include "platform/files.h"
#include "support/log_watch.h"
#include "support/test_platform.h"

namespace plumfall {
namespace {

// One kind of input: the texts that mutation starts from and the code that must survive the
// results.
struct Reader {
  const char* name;
  // Sound inputs to mutate from.
  std::vector<std::string> seeds;
  // Passes by returning, whatever it makes of the text; an exception is a failure. It is a
  // std::function because the retry file's reader captures the test fixture.
  std::function<void(std::string_view)> read;
};

// The parsed values are thrown away, since only the act of reading is tested. Where several
// parsers take similar text they share an entry, so each also gets mutations of the seeds meant
// for its neighbours.
std::vector<Reader> Readers() {
  return {
      {"json",
       {R"({"a": [1, -2.5e3, "x\u00e9\n", true, null], "b": {"c": {}}})", R"(["", 0, 1e308, -0])"},
       [](std::string_view text) { (void)Json::Parse(text); }},
      {"csv",
       {"name,count,colour\nplum,3,#ff00aa\n\"a, \"\"b\"\"\",-1,\n", "a;b\n\"x\\ny\";2\n"},
       [](std::string_view text) {
         (void)CSVSerializer::ParseCSV(text);
         (void)CSVSerializer::ParseCSV(text, ';');
       }},
      {"level",
       {R"({"id": 3, "items": [{"id": 2, "x": 1.5, "y": -2}], "cups": [], "chain": {"links": [1, 2]},
            "water": {"level": 0.5}, "goals": [{"type": 1, "count": 4}], "moves": 20})"},
       [](std::string_view text) { (void)FromJson<LevelData>(text); }},
      {"ad placement",
       {"full_default,-1,ca-app-pub-0000000000000000/1000000008|ca-app-pub-0000000000000000/1000000006",
        "cl_default,-1,x#cl_break1,3,y"},
       [](std::string_view text) {
         (void)PlacementEntry::Parse(text);
         (void)PlacementEntry::SplitList(text);
       }},
      {"ad steps",
       {"cir:20#re:60,61,21,10", "1:cir:3#re:0,10;5:cir:2#re:1", "0000011;0000012;0000013"},
       [](std::string_view text) {
         // Fresh for each input, so that one text's results cannot affect the reading of the next.
         NetworkCodes circle, fallback;
         ParseStepString(text, circle, fallback);
         (void)ParseNetworkCodes(text);
         (void)StepLevelShowfull::fromStringData(text);
         (void)ParseNumberList(text);
         (void)ParseProviderOrder(text, [](int code) { return code >= 0 && code < 8; });
       }},
      {"ad settings",
       {"1,2,3,4,5,1", "3;4;0101"},
       [](std::string_view text) {
         (void)ParseClickSettings(text, {1, 2, 3, 4, 5, 0});
         (void)ParseExclusionArea(text, 3, 3);
       }},
      {"catalogue",
       {R"({"us": {"items": [{"id": "com.example.plumfall.gold_1", "price": "$0.99", "gold": 100}]},
            "default": {"items": []}})"},
       [](std::string_view text) {
         Catalogues catalogues;
         (void)InappUtil::parserDataSkus(text, catalogues);
       }},
      {"backend replies",
       {R"({"success": true, "message": "", "data": {"access_token": "abc", "token_type": "Bearer"}})",
        R"({"success": true, "data": {"rank": 2, "list": [{"name": "a", "score": 3, "country": "us"}]}})",
        R"({"status": 1, "message": "ok", "rewards": [{"amount": 5, "type": 2}]})", R"({"version": 3, "data": "{}"})"},
       [](std::string_view text) {
         (void)FromJson<DataReceiveOnGetAccessToken>(text);
         (void)FromJson<DataRankingGlobalReceive>(text);
         (void)FromJson<DataReceiveOnDownloadLevel>(text);
         (void)FromJson<ApiResultOb>(text);
         (void)FromJson<GiftCodeOb>(text);
       }},
      {"http date", {"Mon, 28 Dec 2026 22:18:24 GMT"}, [](std::string_view text) { (void)ParseHttpDate(text); }},
  };
}

// Pieces of the grammars above, with numbers at the edge of their types: 2147483648 is one more
// than a 32-bit int holds, -9223372036854775809 one less than a 64-bit one, and 1e999 is beyond a
// double.
constexpr std::string_view kTokens[] = {
    "{",     "}",   "[",    "]",   "\"",   ",",    ";",  ":",          "#",
    "|",     "\n",  "\\",   "\\u", "-",    "0",    "-1", "2147483648", "-9223372036854775809",
    "1e999", "nan", "cir:", "re:", "null", "\"\"", "\0"};

// Makes one to five random edits, each on the result of the one before. All choices come from
// `random`, so the same text and generator state give the same result.
std::string Mutate(std::string text, Random& random) {
  for (int edits = random.Range(1, 6); edits > 0; --edits) {
    // May equal the size, which stands for the end of the text: insert, erase and resize accept
    // that position, but indexing needs the clamp in the first case.
    const int at = random.Range(0, static_cast<int>(text.size()) + 1);
    switch (random.Range(0, 5)) {
      case 0:
        // Flips one bit of one byte, which often gives a related character: "{" (0x7B) with bit 5
        // flipped is "[" (0x5B).
        if (!text.empty()) text[static_cast<size_t>(std::min<int>(at, text.size() - 1))] ^= 1 << random.Range(0, 8);
        break;
      case 1:
        text.insert(static_cast<size_t>(at), random.Pick(kTokens));
        break;
      case 2:
        // Takes out up to 15 bytes, or fewer where the text ends sooner.
        text.erase(static_cast<size_t>(at), static_cast<size_t>(random.Range(1, 16)));
        break;
      case 3:
        // Repeats up to 32 bytes that start at or before the insertion point, which doubles keys,
        // separators and brackets. With "ab,cd", position 3 and start 0 the result is
        // "ab,ab,cdcd". substr returns a copy, so inserting into the same string is sound.
        text.insert(static_cast<size_t>(at), text.substr(static_cast<size_t>(random.Range(0, at + 1)), 32));
        break;
      default:
        // Cuts off the tail, as in a file that was only partly written.
        text.resize(static_cast<size_t>(at));
    }
  }
  return text;
}

// A variable that is set but does not begin with a number reads as 0, not as the fallback; a
// budget of 0 seconds tries no input.
double Setting(const char* name, double fallback) {
  const char* text = std::getenv(name);
  return text ? std::atof(text) : fallback;
}

class Fuzz : public testing::Test {
 protected:
  // The retry file is read through the data folder, so it needs a platform.
  void ReadRetryFile(std::string_view text) {
    ASSERT_TRUE(Files().Write("log.dat", text));
    // A new queue for each input, so that no entries in memory carry over from the one before.
    // Each entry handed out is removed, until the queue has none left to give.
    Myapi::LogRetryQueue queue;
    while (const Myapi::LogRetryQueue::Entry entry = queue.BeginResend()) queue.Remove(entry);
  }

  TestPlatform platform;
};

TEST_F(Fuzz, DISABLED_MutatedInputsAreReadWithoutFault) {
  // Each reader gets the whole budget, so the run lasts about this long times the number of
  // readers.
  const auto budget = std::chrono::duration<double>(Setting("PLUMFALL_FUZZ_SECONDS", 10));
  std::vector<Reader> readers = Readers();
  // Added here because it needs the fixture's platform, which Readers() has no access to.
  readers.push_back({"retry file",
                     {R"({"event":"level_start","params":{"level":3},"time":1772625600000,"tries":1})"
                      "\n"
                      R"({"event":"purchase","params":{"sku":"gold_1"},"time":1772625601000,"tries":9})"
                      "\n"},
                     [this](std::string_view text) { ReadRetryFile(text); }});
  for (const Reader& reader : readers) {
    // Seeded anew for each reader, so its inputs do not depend on how many the readers before it
    // got through. A rerun with the same seed meets the same inputs in the same order, and a
    // larger budget only goes further along.
    Random random(static_cast<uint64_t>(Setting("PLUMFALL_FUZZ_SEED", 1)));
    std::vector<std::string> pool = reader.seeds;
    int tries = 0;
    // The time is checked between inputs, so a read that hangs is not cut short; the last name and
    // number printed tell where it stuck.
    for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < budget;) {
      std::string input = Mutate(random.Pick(pool), random);
      // Printed before the read, so that a crash leaves it on the screen.
      std::fprintf(stderr, "\r%s %d", reader.name, ++tries);
      try {
        reader.read(input);
      } catch (const std::exception& error) {
        // Does not stop the run, so one pass can gather several bad inputs. PrintToString escapes
        // unprintable bytes, so that the input can be copied into a test.
        ADD_FAILURE() << reader.name << " threw " << error.what() << " on " << testing::PrintToString(input);
      }
      // About one result in eight joins the pool until it holds 64, so later inputs can pile edits
      // upon edits and stray further from the seeds. The move comes last, as the input is still
      // needed above.
      if (pool.size() < 64 && random.Range(0, 8) == 0) pool.push_back(std::move(input));
    }
    std::fprintf(stderr, "\n");
    // Readers may well log errors over damaged text. The count is dropped, since here only an
    // exception or a crash is a failure.
    TakeLoggedErrors();
  }
}

}  // namespace
}  // namespace plumfall
