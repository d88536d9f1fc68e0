/*
 * Opening a gift draws one prize and puts two objects under the holder, the bare prize growing
 * from zero and the opening template whose picture is set to that same sprite, and both stay until
 * a touch on the panel destroys the holder's children.
 */
#include "game/prototypes/older_merge/gift_controller.h"

#include "base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace plumfall::older_merge {
namespace {

constexpr float kRevealSeconds = 0.45f;

std::string Describe(const Sprite& sprite) { return sprite ? sprite.Name() : "null"; }

}  // namespace

void GiftController::Open() const {
  const Sprite prize = lootTable.GetRandom();
  GameObject& shown = itemHolder->AddChild(std::string(kPrizePart));
  shown.SetSize({1, 1});
  shown.Add<Image>(prize, ImageMode::Fit);
  TweenScale(shown, kPrizeScale, kRevealSeconds).From(0).SetEase(Ease::OutBack);
  LogInfo("Recive: {}", Describe(prize));

  GameObject& opening = Instantiate(giftOpen, itemHolder.Get(), "giftOpen");
  opening.SetLocalPosition(kOpeningOffset);
  opening.SetLocalScale(kOpeningScale);
  GameObject* part = opening.Find(kPrizePart);
  if (!part) {
    LogWarning("Child object not found in giftOpen.");
    return;
  }
  LogInfo("{}", part->name);
  Image* image = part->Get<Image>();
  // An empty draw leaves the template's picture as it was built, and the warning then shows which
  // of the two was missing.
  if (image && prize) {
    image->sprite = prize;
  } else {
    LogWarning("{} ANDD {}", image ? part->Path() : "null", Describe(prize));
  }
}

void GiftRecive::OnPointerDown(const PointerData& /*event*/) {
  giftRecivePanel->SetActive(false);
  if (giftController) giftController->itemHolder->DestroyChildren();
}

}  // namespace plumfall::older_merge
