#pragma once
// The yardsticks: what SDL alone costs for the work that the game does in a window.

#include <cstddef>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace plumfall::bench {

inline constexpr int kWindowWidth = 540;
inline constexpr int kWindowHeight = 960;
inline constexpr int kBareSprites = 150;

// A window with a renderer made as the game makes its own, and nothing else.
class BareWindow {
 public:
  BareWindow();
  ~BareWindow();
  BareWindow(const BareWindow&) = delete;
  BareWindow& operator=(const BareWindow&) = delete;

  // Clears and shows an empty frame.
  void PresentEmpty();
  // A backdrop over the whole window and 150 blended sprites of several sizes, then shows them.
  void PresentSprites(int frame);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* output_ = nullptr;
  SDL_Texture* backdrop_ = nullptr;
  SDL_Texture* sprite_ = nullptr;
};

// The peak resident memory of this process, in bytes, or 0 where the system does not say.
[[nodiscard]] size_t PeakResidentBytes();

}  // namespace plumfall::bench
