/*
 * Compares the fruits that count with the line's height, unless a rest is running.
 */
#include "game/play/merge/lose_line.h"

#include "game/play/merge/fruit_board.h"

namespace plumfall {
namespace {

constexpr float kWarningDistance = 0.5f;

}  // namespace

bool LoseLine::CheckLose(const FruitBoard& board) {
  overFlowLoseTimer_ -= Time::Delta();
  // Resting leaves the warning as it was.
  if (overFlowLoseTimer_ > 0) return false;

  const float line = Height();
  bool near = false;
  bool crossed = false;
  for (const Devoz* fruit : board.ListDevoz()) {
    if (!fruit->CountsAtLoseLine()) continue;
    near |= fruit->position().y >= line - kWarningDistance;
    crossed |= fruit->position().y >= line;
  }
  // With the line at 3.7, the warning shows from a centre of 3.2 upward.
  deadLine->SetActive(warns && near);
  return crossed;
}

}  // namespace plumfall
