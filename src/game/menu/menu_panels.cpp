#include "game/menu/menu_panels.h"

#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "game/building/ui_story.h"
#include "game/menu/daily_reward.h"

namespace plumfall {
namespace {

constexpr float kLeastHeightWithLogo = 1850;

}  // namespace

void HomePanel::OnLateUpdate() {
  logo->SetActive(Object().Size().y >= kLeastHeightWithLogo);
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
