#pragma once
// One of the maker's other games, as the promotion shows it.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"

namespace plumfall {

// The size at which icons are asked for.
inline constexpr int kPromoIconPixels = 100;

class PromoGameOb {
 public:
  // One address, or several joined by ",".
  void setImg(std::string addresses);
  // Empty past the end.
  [[nodiscard]] std::string getImg(size_t index) const;
  [[nodiscard]] const std::string& getImgs() const { return icons_; }
  [[nodiscard]] const std::vector<std::string>& listImgs() const { return listImgs_; }

  std::string name;
  // Its id in the store, and at the attribution service.
  std::string pkg;
  std::string appid;
  // Pictures for a horizontal and a vertical native ad slot.
  std::string imgH;
  std::string imgV;
  std::string link_;
  std::string des;
  // The pictures that a tile has loaded so far.
  std::vector<Sprite> ListTT;

 private:
  std::string icons_;
  std::vector<std::string> listImgs_;
};

// Shared by the rotation and the widgets that show the game. Null is no game.
using PromoGamePtr = std::shared_ptr<PromoGameOb>;

}  // namespace plumfall
