#pragma once
// How a level began or ended, and how hard it is, as the play logs put it.

namespace plumfall {

enum class LevelPassStatus { Play, PlayRe, PlayAgain, Win, WinAgain, Lose, LoseAgain, Skip, End4Re, EndOther };

enum class TypeDif { Easy, Normal, Hard };

}  // namespace plumfall
