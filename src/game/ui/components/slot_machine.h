/*
 * Declares an abstract component that starts and ends spins and reports grids of symbols, next to
 * constant tables of seven rows each that need no instance.
 */
#pragma once
// The interface and the tables of a three-reel slot machine. The game has none yet.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace plumfall {

class SlotMachineAbs : public Component {
 public:
  using Symbols = std::vector<int16_t>;
  using SymbolGrid = std::vector<Symbols>;

  // Takes both callbacks at once. The one for the end receives two lists, the same shape as the
  // arguments of the list form of Spin.
  virtual void Init(Action onStartSpin, std::function<void(const Symbols&, const Symbols&)> onEndSpin) = 0;
  virtual void Spin(const Symbols& bingo, const Symbols& bingoId) = 0;
  // A derived class that overrides one form of Spin hides the other from callers that use the
  // derived type, unless it overrides both or adds a using declaration.
  virtual void Spin(int16_t bingo, int16_t bingoId) = 0;
  virtual void EndSpin() = 0;
  [[nodiscard]] virtual SymbolGrid GetArrMatch() const = 0;
  [[nodiscard]] virtual SymbolGrid GetPseudoResults() const = 0;
};

struct SlotMachineCtrl {
  // These are all the triples of 0, 1 and 2 with at least two 1s: one with three, and six in which
  // a 0 or a 2 takes one place.
  static constexpr std::array<std::array<int16_t, 3>, 7> Match3x3 = {
      {{1, 1, 1}, {1, 1, 0}, {1, 1, 2}, {1, 0, 1}, {1, 2, 1}, {0, 1, 1}, {2, 1, 1}}};

  // With rows r counted from 0, the first column holds 13 - r and the other six hold 6 - r: row 2
  // reads 11 and then 4 throughout.
  static constexpr std::array<std::array<int16_t, 7>, 7> MatchReward3x3 = {{{13, 6, 6, 6, 6, 6, 6},
                                                                            {12, 5, 5, 5, 5, 5, 5},
                                                                            {11, 4, 4, 4, 4, 4, 4},
                                                                            {10, 3, 3, 3, 3, 3, 3},
                                                                            {9, 2, 2, 2, 2, 2, 2},
                                                                            {8, 1, 1, 1, 1, 1, 1},
                                                                            {7, 0, 0, 0, 0, 0, 0}}};
};

}  // namespace plumfall
