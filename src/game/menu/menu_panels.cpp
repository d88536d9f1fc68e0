#include "game/menu/menu_panels.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/building/ui_story.h"
#include "game/menu/daily_reward.h"

namespace plumfall {
namespace {

// What the scene, the buttons and the bars need of the screen's height. The logo gets the rest, up to its size; on
// a short screen it shrinks no further and covers some sky instead.
constexpr float kHeightWithoutLogo = 1570;
constexpr float kSmallestLogoScale = 0.6f;

}  // namespace

void HomePanel::OnLateUpdate() {
  logo->SetLocalScale(std::clamp((Object().Size().y - kHeightWithoutLogo) / logo->Size().y, kSmallestLogoScale, 1.0f));
  dailyBadge->SetActive(DailyRewardPopup::IsClaimable());
}

void UIBuildScreen::Setup() {
  uIStory->Initialize();
  RebuildLayout(scrollRect->Object());
  scrollRect->SetNormalizedPosition(0);
}

void StoryPanel::Active() {
  MenuTabPanel::Active();
  buildScreen->Setup();
}

}  // namespace plumfall
