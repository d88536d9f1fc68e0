/*
 * Leads from a round back to the challenge's screen, and opens the challenge's popups from
 * templates kept by class name. An opened popup joins listPopupOpen, and the main screen holds
 * back the result of an ended window while that list is not empty.
 */
#include "game/ranking/challenge/ranking_challenge_manager.h"

#include "base/log.h"
#include "game/flow/game_manager.h"
#include "game/ranking/challenge/challenge_popups.h"
#include "game/ranking/challenge/ui_main_screen_ranking_challenge.h"
#include "game/ui/ui_manager.h"

namespace plumfall {

void RankingChallengeManager::BackToMenu() {
  GameManager::Require().LeavePlay();
  if (const auto screen = UIManager::Require().ShowPopup<UIMainScreenRankingChallenge>()) {
    screen->SetOnClose([] { GameManager::hooks->showMainMenu.Emit(); });
  }
}

void RankingChallengeManager::OnStart() { (void)ListDataUser(); }

UIPopupOnPopup* RankingChallengeManager::ShowPopup(const std::string& className, GameObject& transParent) {
  // Uses find because operator[] would insert an empty template under an unknown name, and the
  // next call would then take it for a real one.
  const auto prefab = listPopupPrefab.find(className);
  if (prefab == listPopupPrefab.end()) {
    LogError("{} has no template in listPopupPrefab", className);
    return nullptr;
  }
  auto& popup = Instantiate<UIPopupOnPopup>(prefab->second, &transParent, className);
  listPopupOpen.emplace_back(popup);
  popup.Init(*this);
  popup.Show({});
  return &popup;
}

}  // namespace plumfall
