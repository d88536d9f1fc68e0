/*
 * Tries the core helpers one group at a time: sorting and shuffling, weighted choice, number and
 * time text, name checks, deep copies, factories, map views and reflection. Each test builds its
 * own data and can be read alone. Several expected values pin down edge cases, such as ties,
 * halves and empty input, where an equally reasonable helper would answer differently.
 */
#include <numeric>

#include "core/core_test.h"
#include "core/resources/data_resource.h"
#include "core/util/factory_base.h"
#include "core/util/helper.h"
#include "core/util/key_value.h"
#include "core/util/master_extention.h"
#include "core/util/master_helper.h"
#include "core/util/read_only_dictionary.h"
#include "core/util/reflection_utils.h"
#include "core/util/sdk_util.h"
#include "core/util/sort_ctrl.h"
#include "core/util/weighted_random_list.h"
#include "engine/render/screen.h"

namespace plumfall {
namespace {

using UtilTest = CoreTest;

TEST_F(UtilTest, TheSortBreaksTiesInItsOwnWay) {
  using Racers = std::vector<std::string>;
  const auto sorted = [](Racers racers, const DelegateBool<std::string>& condition) {
    SortCtrl::Sort(racers, condition);
    return racers;
  };
  // With >= the tied a5 and c5 keep their order, while a strict > over three ties brings the last
  // one to the front. std::sort can't stand in here, because >= is not a strict weak ordering.
  EXPECT_EQ(sorted({"a5", "b7", "c5"}, [](auto& a, auto& b) { return a[1] >= b[1]; }), (Racers{"b7", "a5", "c5"}));
  EXPECT_EQ(sorted({"a5", "b5", "c5"}, [](auto& a, auto& b) { return a[1] > b[1]; }), (Racers{"c5", "a5", "b5"}));
  EXPECT_TRUE(sorted({}, nullptr).empty());
}

TEST_F(UtilTest, ShufflesKeepTheElementsAndTheirRange) {
  std::vector<int> ordered(50);
  std::iota(ordered.begin(), ordered.end(), 0);
  std::vector<int> whole = ordered, tail = ordered;
  Helper::Shuffle(whole);
  // The 100 lies past the end of the 50 elements and must not lead outside the list, while the
  // first ten elements must stay where they are.
  MasterExtention::Shuffle(tail, 10, 100);
  for (const std::vector<int>& shuffled : {whole, tail}) {
    // A fair shuffle of at least 40 elements gives back the starting order less than once in 40!
    // runs, so chance won't fail this.
    EXPECT_NE(shuffled, ordered);
    EXPECT_TRUE(std::ranges::is_permutation(shuffled, ordered));
  }
  EXPECT_TRUE(std::equal(tail.begin(), tail.begin() + 10, ordered.begin()));
}

TEST_F(UtilTest, AWeightIncludesItsUpperEnd) {
  WeightedRandomList<int> list;
  EXPECT_EQ(list.GetRandom(), 0);
  list.list = {{1, 0}, {2, 1}, {3, 3}};
  // The weights add up to 4. A fraction of 0.25 lands on 1, the upper end of item 2, and still
  // picks it, while 0.26 lands on 1.04 and picks item 3. A fraction of 0 picks item 1 although its
  // weight is zero.
  for (const auto& [fraction, item] : {std::pair{0.0f, 1}, {0.25f, 2}, {0.26f, 3}, {1.0f, 3}}) {
    EXPECT_EQ(list.ItemAt(fraction), item);
  }
}

TEST_F(UtilTest, NumbersAreCutAndRoundedAsStated) {
  // Digits are cut, not rounded: 1999999 stays 1M. The short form starts at 10000, so a negative
  // amount is written in full.
  for (const auto& [money, text] : std::map<int64_t, std::string>{
           {-50000, "-50000"}, {9999, "9999"}, {10000, "10K"}, {999999, "999K"}, {1999999, "1M"}, {2500000000, "2B"}}) {
    EXPECT_EQ(Helper::ConvertMoneyToString(money), text);
  }
  EXPECT_EQ(SdkUtil::int2TimeString(3725), "1:02:05");
  // Halves go to the even neighbour: -2.5 gives -2, and 1.25 to one decimal gives 1.2, not 1.3.
  EXPECT_EQ(MasterHelper::Round(-2.5f, 0), -2);
  EXPECT_EQ(MasterHelper::Round(1.25f, 1), 1.2f);
  // Floor goes towards minus infinity, not towards zero, so -1.25 becomes -1.3.
  EXPECT_EQ(MasterHelper::Floor(-1.25f, 1), -1.3f);
  EXPECT_EQ(MasterHelper::Ceil(1.21f, 1), 1.3f);
  // The second argument is the fallback for a number that the enum doesn't have.
  EXPECT_EQ(MasterHelper::CovertToEnum(99, RES_type::HEART), RES_type::HEART);
  EXPECT_EQ(MasterHelper::CovertToEnum("TICKET", RES_type::HEART), RES_type::TICKET);
}

TEST_F(UtilTest, TheKitsMoneyTimeAndScreenFormsFollowTheirRules) {
  EXPECT_EQ(SdkUtil::converMoney(1'234'567), "1.234.567");
  EXPECT_EQ(SdkUtil::converMoneyK(25'400), "25");
  // Here zero and negative amounts give an empty text, and later groups are padded: the 5 in 1005
  // becomes 005.
  for (const auto& [money, text] : std::map<int, std::string>{{0, ""}, {-5, ""}, {999, "999"}, {1005, "1,005"}}) {
    EXPECT_EQ(SdkUtil::getMoney(money), text) << money;
  }
  // Seconds and milliseconds are both accepted and told apart by size, so the first value is
  // multiplied by 1000 and the second is kept.
  EXPECT_EQ(SdkUtil::timeStamp2DateTime(1'700'000'000).ToUnixMs(), 1'700'000'000'000);
  EXPECT_EQ(SdkUtil::timeStamp2DateTime(1'700'000'000'123).ToUnixMs(), 1'700'000'000'123);

  for (const auto& [size, isTablet] : {std::pair{Vec2{1536, 2048}, true}, {Vec2{1080, 1920}, false}}) {
    Screen::SetSize(size);
    EXPECT_EQ(SdkUtil::isiPad(), isTablet) << size.x;
  }
}

TEST_F(UtilTest, NamesOfAnyScriptAreValid) {
  for (const char* name : {"O'Neil Jr.-2", "Đức", "e\u0301", "李雷", "हिन्दी", "٣"}) {
    EXPECT_TRUE(MasterHelper::ValidateName(name)) << name;
  }
  // The last entry is a byte that can't occur in UTF-8, so broken text must be refused as well.
  for (const char* name : {"", " a", "a_b", "a@b", "a\n", "🍑", "\xff"}) {
    EXPECT_FALSE(MasterHelper::ValidateName(name)) << name;
  }
}

TEST_F(UtilTest, ADeepCopySharesNothingAndDoesNotRepeatDefaults) {
  struct Inner {
    void Fields(Archive& a) { a.Field("steps", steps); }
    // The default isn't empty on purpose: a copy that appended to it while reading would hold 45
    // twice.
    std::vector<int> steps{45};
  };
  const KeyValue<short, std::vector<std::shared_ptr<Inner>>> source{{std::make_shared<Inner>()}, 3};
  const auto copy = MasterExtention::CloneDeep(source);
  EXPECT_EQ(ToJson(copy), R"({"Value":[{"steps":[45]}],"Key":3})");
  // This compares the shared pointers, not what they point to, so it shows that the copy has an
  // Inner of its own.
  EXPECT_NE(copy.Value, source.Value);
}

struct Shape {
  virtual ~Shape() = default;
  [[nodiscard]] virtual int Corners() const = 0;
};

struct Square : Shape {
  [[nodiscard]] int Corners() const override { return 4; }
};

TEST_F(UtilTest, AFactoryHoldsOneOfEachConcreteClass) {
  struct Shapes : FactoryBase<int, Shape> {
    Shapes() {
      // Of the three candidates only Square passes: Shape is abstract and int is no Shape.
      for (const auto& type : MasterHelper::GetAllTypesThatImplement<Shape, Shape, int, Square>()) {
        // One object is made just to learn its key, and a second one is stored.
        dic[type.create()->Corners()] = type.create();
      }
    }
  };
  EXPECT_NE(Shapes().GetObj(4), nullptr);
  EXPECT_EQ(Shapes().GetObj(3), nullptr);
}

TEST_F(UtilTest, AReadOnlyViewFollowsItsMap) {
  std::map<int, int> map;
  const ReadOnlyDictionary view(map);
  map[1] = 2;
  EXPECT_THROW(view.Clear(), std::logic_error);
  std::array<std::pair<int, int>, 2> pairs{};
  view.CopyTo(pairs, 1);
  EXPECT_TRUE(view.Contains(pairs[1]));
  // Starting at index 2 of a two-element array leaves no room for the one pair.
  EXPECT_THROW(view.CopyTo(pairs, 2), std::out_of_range);
}

TEST_F(UtilTest, OwnMembersComeBeforeInheritedOnes) {
  TypeDescription base, derived;
  // The base gets constructors too, so that the last check would notice if they were inherited as
  // the fields are.
  base.fields = base.constructors = {"id", "name"};
  derived.fields = {"name", "size"};
  derived.base = &base;
  EXPECT_EQ(ReflectionUtils::GetAllFields(&derived), (TypeDescription::Members{"name", "size", "id"}));
  EXPECT_TRUE(ReflectionUtils::GetAllConstructors(&derived).empty());
}

}  // namespace
}  // namespace plumfall
