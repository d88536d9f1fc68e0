/*
 * Models card sort on plain integers and searches it best first. Start numbers the cards and lays
 * out the first state; Play turns a state and a move into the next state, or into nothing when the
 * move is refused or a bomb runs out. SolveBoard and WinsBoard both go through Play, so a path
 * that the search finds replays to the same end. A card's id ties the parts together: it indexes
 * Rules::cards, fills the stacks, picks a bit of unlocked and keys bombs.
 */
#include "board_solver.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <queue>
#include <set>
#include <string>

#include "game/card_sort/card_sort_types.h"

namespace plumfall {
namespace {

// Every node keeps a whole state and path, so this bounds the memory. Running into it also yields
// no moves, which does not prove a board unwinnable.
constexpr size_t kNodeLimit = 600'000;

struct Rules {
  std::vector<BoardCard> cards;
  std::vector<int> capacity;
  std::map<int, int> total;
};

// Each stack runs from the lowest card to the top one at its back. Unlocked has one bit per card
// id, so ids must stay below 64.
struct State {
  std::vector<std::vector<int>> stacks;
  uint64_t unlocked = 0;
  std::map<int, int> bombs;

  [[nodiscard]] std::string Key() const {
    std::string key;
    for (const auto& stack : stacks) {
      for (const int card : stack) key += static_cast<char>('A' + card);
      key += '|';
    }
    key += std::to_string(unlocked);
    // A bomb leaves the map with its card, so the stacks already tell whose counts these are.
    // Equal stacks with fewer turns left must count as another position.
    for (const auto& [card, count] : bombs) key += "," + std::to_string(count);
    return key;
  }
};

bool IsTrap(const Rules& rules, int card, TrapType type) { return rules.cards[card].trap == static_cast<int>(type); }

bool IsLocked(const Rules& rules, const State& state, int card) {
  return (IsTrap(rules, card, TrapType::JAIL) || IsTrap(rules, card, TrapType::BLIND_BOX)) &&
         !(state.unlocked >> card & 1);
}

// A clear of one area: the codes of the keys that leave with it.
bool ClearCheck(const Rules& rules, State& state, size_t area, std::vector<int>& keys) {
  std::vector<int>& stack = state.stacks[area];
  if (stack.empty()) return false;
  const int animal = rules.cards[stack.front()].animal;
  if (rules.total.at(animal) != static_cast<int>(stack.size())) return false;
  for (const int card : stack) {
    if (rules.cards[card].animal != animal || IsLocked(rules, state, card)) return false;
  }
  for (const int card : stack) {
    if (IsTrap(rules, card, TrapType::KEY_JAIL)) keys.push_back(rules.cards[card].code);
    state.bombs.erase(card);
  }
  stack.clear();
  return true;
}

std::optional<State> Play(const Rules& rules, const State& before, size_t from, size_t to) {
  if (from == to || before.stacks[from].empty()) return std::nullopt;
  State state = before;
  std::vector<int>& source = state.stacks[from];
  const int top = source.back();
  // A shut jail on top cannot be lifted, but a shut box can.
  if (IsTrap(rules, top, TrapType::JAIL) && IsLocked(rules, state, top)) return std::nullopt;
  std::vector<int> run{top};
  for (auto card = source.rbegin() + 1; card != source.rend(); ++card) {
    if (rules.cards[*card].animal != rules.cards[top].animal || IsLocked(rules, state, *card)) break;
    run.push_back(*card);
  }
  std::vector<int>& target = state.stacks[to];
  if (!target.empty() && rules.cards[target.back()].animal != rules.cards[top].animal) return std::nullopt;
  if (rules.capacity[to] - static_cast<int>(target.size()) < static_cast<int>(run.size())) return std::nullopt;
  source.resize(source.size() - run.size());
  // The run was gathered from the top down, so the source's top card lands lowest.
  target.insert(target.end(), run.begin(), run.end());
  // A box opens once the card above it has gone, unless it stands in the highest slot.
  if (!source.empty() && static_cast<int>(source.size()) < rules.capacity[from] &&
      IsTrap(rules, source.back(), TrapType::BLIND_BOX)) {
    state.unlocked |= uint64_t{1} << source.back();
  }
  // Bombs step before the clear: one that runs out loses even if this move completes an area.
  for (auto& [card, count] : state.bombs) {
    count -= rules.cards[card].step;
    if (count < 1) return std::nullopt;
  }
  std::vector<int> keys;
  ClearCheck(rules, state, to, keys);
  // A key can complete an area whose own keys then join the list, so the chain runs until none is
  // left. It ends because keys come only from areas being cleared.
  while (!keys.empty()) {
    const int code = keys.back();
    keys.pop_back();
    for (size_t area = 0; area < state.stacks.size(); ++area) {
      for (const int card : state.stacks[area]) {
        if (IsTrap(rules, card, TrapType::JAIL) && rules.cards[card].code == code) {
          state.unlocked |= uint64_t{1} << card;
        }
      }
      ClearCheck(rules, state, area, keys);
    }
  }
  return state;
}

std::pair<Rules, State> Start(const BoardFile& board) {
  Rules rules;
  State state;
  for (const BoardArea& area : board.areas) {
    rules.capacity.push_back(area.slots);
    std::vector<int>& stack = state.stacks.emplace_back();
    for (const BoardCard& card : area.cards) {
      const int id = static_cast<int>(rules.cards.size());
      rules.cards.push_back(card);
      ++rules.total[card.animal];
      if (card.trap == static_cast<int>(TrapType::BOMB)) state.bombs[id] = card.turns;
      stack.push_back(id);
    }
  }
  return {rules, state};
}

bool IsWon(const State& state) {
  return std::ranges::all_of(state.stacks, [](const auto& stack) { return stack.empty(); });
}

// Fewer breaks between animals and fewer filled areas are nearer a win.
int Distance(const Rules& rules, const State& state) {
  // Cat, dog, dog, cat scores 1 for the area and 2 for each of its two breaks, 5 in all.
  int distance = 0;
  for (const auto& stack : state.stacks) {
    if (!stack.empty()) ++distance;
    for (size_t i = 1; i < stack.size(); ++i) {
      if (rules.cards[stack[i]].animal != rules.cards[stack[i - 1]].animal) distance += 2;
    }
  }
  return distance;
}

}  // namespace

std::optional<std::vector<BoardMove>> SolveBoard(const BoardFile& board) {
  const auto [rules, start] = Start(board);
  struct Node {
    int priority;
    size_t index;
    // priority_queue serves its largest element, so the comparison is turned round to serve the
    // lowest priority first.
    bool operator<(const Node& other) const { return priority > other.priority; }
  };
  std::vector<std::pair<State, std::vector<BoardMove>>> nodes{{start, {}}};
  std::priority_queue<Node> frontier;
  frontier.push({Distance(rules, start), 0});
  std::set<std::string> seen{start.Key()};
  while (!frontier.empty() && nodes.size() < kNodeLimit) {
    const size_t index = frontier.top().index;
    frontier.pop();
    // This must be a copy: emplace_back below can reallocate nodes while state and path are still
    // in use.
    const auto [state, path] = nodes[index];
    if (IsWon(state)) return path;
    for (size_t from = 0; from < state.stacks.size(); ++from) {
      for (size_t to = 0; to < state.stacks.size(); ++to) {
        std::optional<State> next = Play(rules, state, from, to);
        if (!next || !seen.insert(next->Key()).second) continue;
        std::vector<BoardMove> longer = path;
        longer.push_back({static_cast<int>(from), static_cast<int>(to)});
        // Distance weighs three times as much as a move, so the path found wins but need not be
        // the shortest. Distance 5 after 2 moves gives 17.
        const int priority = Distance(rules, *next) * 3 + static_cast<int>(longer.size());
        nodes.emplace_back(std::move(*next), std::move(longer));
        frontier.push({priority, nodes.size() - 1});
      }
    }
  }
  return std::nullopt;
}

// Both ends of a move must be valid area indexes, as Play does not check them.
bool WinsBoard(const BoardFile& board, const std::vector<BoardMove>& moves) {
  auto [rules, state] = Start(board);
  for (const BoardMove& move : moves) {
    std::optional<State> next = Play(rules, state, static_cast<size_t>(move.from), static_cast<size_t>(move.to));
    if (!next) return false;
    state = std::move(*next);
  }
  return IsWon(state);
}

}  // namespace plumfall
