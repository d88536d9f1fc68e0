#pragma once
// Puts the daily challenge into the game.

namespace plumfall {

class GameObject;

// Its configuration and its manager. They must exist before loading ends.
void AddRankingChallenge(GameObject& managers);
// Its screen, and the round with its screens.
void RegisterChallengeTemplates();
// Makes the menu's button open it.
void MakeChallengeButton(GameObject& button);

}  // namespace plumfall
