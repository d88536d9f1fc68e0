// A full container, as hard as the game ever makes it.

#include "base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "support/stage_test.h"

namespace plumfall {
namespace {

// The inner faces of the side walls are at this distance from the middle: each is 2 wide and
// centred 1 further out.
constexpr float kHalfWidth = 4.5f;
// The radius for each fruit size, smallest first. AddFruit uses it as the mass too, so the largest
// fruit weighs only about 7 times the smallest, though its area is over 50 times as great.
constexpr std::array kRadii{0.3f, 0.4f, 0.52f, 0.65f, 0.8f, 0.97f, 1.15f, 1.36f, 1.6f, 1.88f, 2.2f};

class PileTest : public StageTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    AddWall({0, -1}, {13, 2});
    AddWall({-kHalfWidth - 1, 60}, {2, 120});
    AddWall({kHalfWidth + 1, 60}, {2, 120});
  }

  // The walls are offsets under one parent, so moving or turning that parent moves the whole
  // container.
  void AddWall(Vec2 center, Vec2 size) { walls_.AddChild("Wall").Add<BoxCollider>(size).SetOffset(center); }

  void AddFruit(size_t size, Vec2 position) {
    GameObject& fruit = GameObject::Create("Fruit");
    fruit.SetPosition(position);
    fruit.Add<Rigidbody>(BodySettings{.mass = kRadii[size], .angularDrag = 1});
    fruit.Add<CircleCollider>(kRadii[size]);
    fruits_.push_back({&fruit, size});
  }

  // One of every size, the rest small, each let go just above the pile.
  void Fill(size_t count) {
    for (size_t i = 0; i < count; ++i) {
      // The picks fall on 4, 13, 22 and so on up to 94, and i / 9 then counts from 0 to 10. A fill
      // of 100 therefore gets each of the eleven sizes once this way, a fill of 40 just the first
      // four.
      const size_t size = i % 9 == 4 ? i / 9 % kRadii.size() : random_.Range(0, 4);
      const float room = kHalfWidth - kRadii[size];
      AddFruit(size, {random_.Range(-room, room), Top() + kRadii[size]});
      RunSeconds(0.7f);
    }
  }

  // A fruit of the next size takes the place of one inside the pile.
  void Merge() {
    auto& chosen = random_.Pick(fruits_);
    // The last entry fills the gap, which avoids shifting the list. It also works when the chosen
    // entry is itself the last.
    const auto [object, size] = std::exchange(chosen, fruits_.back());
    fruits_.pop_back();
    // The old collider goes first, so that it can't push the new fruit in the same place.
    object->Require<Collider>().SetEnabled(false);
    object->Destroy();
    // The object is still read after Destroy, so this relies on its not being freed at once. The
    // largest size is replaced by itself.
    AddFruit(std::min(size + 1, kRadii.size() - 1), object->Position());
  }

  void RunFrame() override {
    StageTest::RunFrame();
    for (const auto& [object, size] : fruits_) {
      // Measured in the container's own space, so a shaken or tilted wall doesn't count as an
      // escape. Only the fruit's centre is tested.
      const Vec2 place = walls_.InverseTransformPoint(object->Position());
      escaped_ |= std::abs(place.x) > kHalfWidth || place.y < 0;
      fastestRise_ = std::max(fastestRise_, object->Require<Rigidbody>().Velocity().y);
    }
  }

  float Top() const {
    float top = 0;
    for (const auto& [object, size] : fruits_) top = std::max(top, object->Position().y + kRadii[size]);
    return top;
  }

  float DeepestOverlap() const {
    float deepest = 0;
    for (const auto& [a, sizeA] : fruits_) {
      for (const auto& [b, sizeB] : fruits_) {
        // Positive when two centres are closer than the sum of their radii. Pairs that are apart
        // leave the result at 0.
        if (a != b) deepest = std::max(deepest, kRadii[sizeA] + kRadii[sizeB] - Distance(a->Position(), b->Position()));
      }
    }
    return deepest;
  }

  // The longest way that any fruit goes in the next two seconds, every tremble included.
  float Unrest() {
    std::vector<float> ways(fruits_.size());
    for (int frame = 0; frame < 120; ++frame) {
      std::vector<Vec2> before;
      for (const Fruit& fruit : fruits_) before.push_back(fruit.object->Position());
      RunFrame();
      for (size_t i = 0; i < ways.size(); ++i) ways[i] += Distance(before[i], fruits_[i].object->Position());
    }
    // There must be at least one fruit, since an empty list has no maximum.
    return std::ranges::max(ways);
  }

  struct Fruit {
    GameObject* object;
    size_t size;
  };

  // The test parameter is the seed, so each seed repeats its own choice of sizes, places and
  // merges.
  Random random_{static_cast<uint64_t>(GetParam())};
  GameObject& walls_ = GameObject::Create("Walls");
  std::vector<Fruit> fruits_;
  bool escaped_ = false;
  float fastestRise_ = 0;
};

TEST_P(PileTest, HundredFruitsTakeMergesWithoutLaunchesAndComeToRest) {
  Fill(100);
  RunSeconds(3);
  // Forgets what was measured while filling, so that the limit applies to the merges and the rest
  // after them.
  fastestRise_ = 0;
  // A merge takes one fruit and adds one, so the count stays at 100 while the pile grows heavier.
  for (int i = 0; i < 30; ++i) {
    Merge();
    RunSeconds(0.25f);
  }
  RunSeconds(15);

  EXPECT_FALSE(escaped_);
  EXPECT_LT(fastestRise_, 2);
  EXPECT_LT(DeepestOverlap(), 0.03f);
  EXPECT_LT(Unrest(), 0.01f);
}

TEST_P(PileTest, ShakenWallsStirThePileAndKeepItInside) {
  Fill(40);
  RunSeconds(10);
  fastestRise_ = 0;
  TweenShakePosition(walls_, {1, 1}, 2.5f, 2, 40);
  TweenRotate(walls_, 1, 0.5f).From(-1).SetLoops(5, LoopType::Yoyo).OnComplete(&walls_, [this] {
    // Five turns back and forth starting at -1 end at 1, so the container has to be set upright
    // again.
    walls_.SetLocalRotation(0);
  });
  RunSeconds(15);

  EXPECT_FALSE(escaped_);
  // The lower limit shows that the shaking really reached the fruits.
  EXPECT_GT(fastestRise_, 0.5f);
  EXPECT_LT(fastestRise_, 8);
  EXPECT_LT(Unrest(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Seeds, PileTest, testing::Values(1, 2, 3));

}  // namespace
}  // namespace plumfall
