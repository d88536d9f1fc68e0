/*
 * Keeps the joined icon addresses and the list split from them in step, through setImg alone.
 */
#include "kit/promotion/promo_game_ob.h"

#include "base/text.h"

namespace plumfall {

void PromoGameOb::setImg(std::string addresses) {
  icons_ = std::move(addresses);
  listImgs_ = Split(icons_, ',');
}

std::string PromoGameOb::getImg(size_t index) const {
  return index < listImgs_.size() ? listImgs_[index] : std::string();
}

}  // namespace plumfall
