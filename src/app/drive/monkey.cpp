#include "app/drive/monkey.h"

#include "app/drive/interface_probe.h"
#include "engine/render/screen.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"

namespace plumfall {
namespace {

// Where the board takes the tap the monkey mostly plays, or no run would ever get far; elsewhere it presses buttons.
constexpr float kControlChanceOverBoard = 0.06f;
constexpr float kControlChanceOverInterface = 0.75f;
constexpr float kDragChance = 0.15f;
constexpr float kTypeChance = 0.01f;
// Taps in quick succession find the faults that a patient player never meets.
constexpr float kHasteChance = 0.2f;
constexpr float kLongestPauseSeconds = 1;

constexpr const char* kWords[] = {"7", "-3", "Plum", "99999999999", "<b>\"é\\", " "};

}  // namespace

void Monkey::Play(float seconds) {
  const double end = driver_.WallClock().MonotonicSeconds() + seconds;
  while (driver_.WallClock().MonotonicSeconds() < end) {
    Act();
    if (random_.Value() > kHasteChance) driver_.Wait(random_.Range(0.0f, kLongestPauseSeconds));
    if (Stage::Get().IsQuitRequested()) driver_.Restart();
  }
}

void Monkey::Act() {
  if (random_.Value() < kTypeChance) return driver_.Type(random_.Pick(kWords));

  const bool overInterface = Raycast({}) != nullptr;
  const float controlChance = overInterface ? kControlChanceOverInterface : kControlChanceOverBoard;
  if (random_.Value() < controlChance && TapAnyControl()) return;

  const Vec2 from = AnyPosition();
  if (random_.Value() < kDragChance) return driver_.Drag(from, AnyPosition());
  driver_.TapAt(from);
}

bool Monkey::TapAnyControl() {
  std::vector<Control*> controls = FindComponents<Control>();
  std::erase_if(controls, [](const Control* each) { return !IsOnView(each->Object()) || CoverOf(each->Object()); });
  if (controls.empty()) return false;
  driver_.TapAt(CanvasToTopLeft(VisibleCenter(random_.Pick(controls)->Object())));
  return true;
}

Vec2 Monkey::AnyPosition() { return Screen::CanvasSize() * Vec2{random_.Value(), random_.Value()}; }

}  // namespace plumfall
