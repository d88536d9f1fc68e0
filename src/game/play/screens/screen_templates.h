#pragma once
// The shared parts of the play screens, end screens and settings popups. Call one first in the template of such a
// class.

#include <array>
#include <span>
#include <string>

#include "engine/theme/widget.h"
#include "game/data/game_types.h"

namespace plumfall {

class Button;
class EndScreen;
class GameObject;
class PlayScreen;
class SettingPopupBase;
class TimedPlayScreen;

// The bar of the modes that have no DRAG.
inline constexpr std::array kEndlessBoosters = {EBoosterType::BOMB, EBoosterType::CLEAR, EBoosterType::EVOLUTION,
                                                EBoosterType::SHAKE};

// Add the score or the goals under `screen.topUi`, and point `screen.comboAnimation->targetFlyRect` at the score.
void BuildPlayScreen(PlayScreen& screen, std::span<const EBoosterType> boosters);
// The same with a plate in the top bar, which has the timer on its left. The moves and the score bar start hidden.
void BuildTimedPlayScreen(TimedPlayScreen& self, std::span<const EBoosterType> boosters);

// A veil, and a block of 1080 by 1400 for the content, which it gives. The block shrinks to fit a short screen.
GameObject& BuildEndScreen(EndScreen& screen);

// Doubles a prize of coins for an ad. Write the doubled amount to its part "label".
ui::Widget<Button> DoubleRewardButton(GameObject& parent, std::string name);

// A dialog with the three switches and the rate button. It gives the panel, which stacks what is added to it.
GameObject& BuildSettingSwitches(SettingPopupBase& popup, const std::string& titleKey);

void RegisterSettingPopup();

}  // namespace plumfall
