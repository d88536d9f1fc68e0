/*
 * Checks how CSV text becomes rows, how rows fill records through the field names that LevelRow
 * declares, and how records turn back into text. The first test uses the parser alone, while the
 * others go through the record functions. LevelRow's defaults matter throughout, because an empty
 * cell or an absent column leaves the default in place.
 */
#include <gtest/gtest.h>

#include "core/resources/data_resource.h"
#include "core/storage/csv_serializer.h"
#include "support/log_watch.h"

namespace plumfall {
namespace {

struct LevelRow {
  void Fields(Archive& a) {
    a.Field("Level", level);
    a.Field("hastime", hasTime);
    a.Field("prize", prize);
    a.ArrayField("steps", steps);
  }
  friend bool operator==(const LevelRow&, const LevelRow&) = default;

  int level = 0;
  bool hasTime = false;
  RES_type prize = RES_type::GOLD;
  // Not empty by default, so an untouched list differs from one that was read as empty.
  std::vector<int> steps{45};
};

TEST(CsvTest, Grammar) {
  // Blank lines give no row. A comma at the end of a line adds no cell, yet an empty cell in the
  // middle or a quoted empty one at the end is kept. Escapes count only inside quotes, and an
  // unknown one such as \t stays as two characters.
  const std::pair<std::string_view, CSVSerializer::Rows> cases[] = {
      {"a,b,\r\n\n\rc", {{"a", "b"}, {"c"}}},
      {"a,, b", {{"a", "", " b"}}},
      {R"(a,"")", {{"a", ""}}},
      {"\"a,\nb\",c", {{"a,\nb", "c"}}},
      {R"("1""2\"3\n4\t",\n)", {{"1\"2\"3\n4\\t", "\\n"}}},
      {R"("ab"cd,e)", {{"ab", "cd", "e"}}},
      {R"(ab"c,d"e)", {{"abc,d", "e"}}},
      {"a,\"open\nend", {{"a", "open\nend"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSVSerializer::ParseCSV(text), rows) << text;
}

TEST(CsvTest, ColumnsFillFieldsByNameAndWriteBack) {
  const std::vector<LevelRow> rows{{2, true, RES_type::TICKET, {1, 2}}, {4, false, RES_type::HEART, {45}}, {7}};
  // Headers match without regard to case or spaces, and an unknown column is skipped. Halves round
  // to the even number, so 2.5 gives 2 and 3.5 gives 4. The short row "7" keeps its other
  // defaults.
  EXPECT_EQ(CSVSerializer::Deserialize<LevelRow>("Level,note,Has Time,steps,prize\n2.5,x,TRUE,1|2,TICKET\n3.5,,,,2\n7"),
            rows);
  const std::string text = CSVSerializer::Serialize(rows);
  EXPECT_EQ(text, "Level,hastime,prize,steps\r\n2,True,TICKET,1|2\r\n4,False,HEART,45\r\n7,False,GOLD,45");
  EXPECT_EQ(CSVSerializer::Deserialize<LevelRow>(text), rows);
  // A header alone is a valid table with no records, unlike the faulty tables below, which give no
  // value.
  EXPECT_EQ(CSVSerializer::Deserialize<LevelRow>("Level"), std::vector<LevelRow>());
}

TEST(CsvTest, AFaultyTableYieldsNothing) {
  for (const std::string_view text :
       {"\n\n", "Level,Level\n1,2", "Has Time,hastime", "Level\n1\nten", "prize\ngold", "steps\n1||2", "hastime\n1"}) {
    EXPECT_FALSE(CSVSerializer::Deserialize<LevelRow>(text)) << text;
  }
}

TEST(CsvTest, ANameValueTableFillsOneRecord) {
  // Spaces after a name are trimmed, a row without a name is skipped, and "prize" without a value
  // keeps its default. The absent "steps" is only logged.
  EXPECT_EQ(CSVSerializer::DeserializeIdValue<LevelRow>("id,value\nLevel  ,9\n,x\nprize"), LevelRow{9});
  EXPECT_TRUE(WasLogged("Miss steps"));
  EXPECT_FALSE(CSVSerializer::DeserializeIdValue<LevelRow>("id,value\nLevel,1\nLevel,2"));
  EXPECT_FALSE(CSVSerializer::DeserializeIdValue<LevelRow>("id,value\nLevel,1", 2, 1));
}

}  // namespace
}  // namespace plumfall
