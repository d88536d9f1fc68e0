/*
 * Presents granted rewards as a block of cells that pop up and count their amounts. VisualShowGift
 * picks a visual and gives it a callback that hides the popup; the visual shows its wrapping, then
 * lays out the cells and animates each. Closing runs the same way back: the button hides the
 * visual, its callback hides the popup, and that runs the popup's own close callback.
 */
#include "game/ui/popups/popup_receive_gift.h"

#include "core/audio/audio_manager.h"
#include "core/util/master_helper.h"
#include "engine/render/effects/particle_presets.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace plumfall {
namespace {

constexpr float kLayoutDelay = 0.5f;
constexpr float kCellPitch = VisualShowGiftGeneral::kCellSize + 24;
constexpr int kLongestSingleRow = 3;
constexpr float kLargestScale = 1.25f;
constexpr float kPopSeconds = 0.3f;
constexpr float kCountSeconds = 0.5f;
constexpr float kPunchAt = 0.7f;
constexpr float kPunchSeconds = 0.4f;
constexpr float kPunchAmount = 0.5f;

}  // namespace

void VisualShowGiftGeneral::OnCreate() { btnClose->onClick.Connect(this, &VisualShowGiftGeneral::Hide); }

void VisualShowGiftGeneral::OnDisable() { KillTweens(this); }

void VisualShowGiftGeneral::Show(Action onClose, const std::vector<DataResource>& gifts) {
  onClose_ = std::move(onClose);
  Object().SetActive(true);
  if (wrapping) wrapping->SetActive(true);
  // The gifts are captured by value, since the caller's vector need not live until the delay is
  // over.
  DelayedCall(this, kLayoutDelay, TimeMode::Unscaled, [this, gifts] { LayOutCells(gifts); });
}

void VisualShowGiftGeneral::LayOutCells(const std::vector<DataResource>& gifts) {
  if (wrapping) wrapping->SetActive(false);
  PlaySound("Complete");
  PlayBurst(Object(), holder->Position(), particles::Confetti()).Object().SetAsFirstSibling();

  // As square a block as the number allows, with a short last row centred.
  const int count = std::max(static_cast<int>(gifts.size()), 1);
  const int columns = count <= kLongestSingleRow ? count : static_cast<int>(std::ceil(std::sqrt(count)));
  const int rows = (count + columns - 1) / columns;
  const Vec2 room = holder->Size() / kCellPitch;
  // The tighter direction decides, up to the cap. In a holder of 960 by 760, five cells get the
  // smallest of 1.25, 3.16 / 3 and 2.5 / 2, about 1.05.
  holder->SetLocalScale(
      std::min({kLargestScale, room.x / static_cast<float>(columns), room.y / static_cast<float>(rows)}));

  MasterHelper::InitListObj(gifts, resUI, listResUI_, *holder, [&](ResUI& cell, int index) {
    const int row = index / columns;
    const int inRow = std::min(columns, count - row * columns);
    // Counted in half pitches from the centre, so that even and odd rows both come out whole. Of
    // five gifts the last two have inRow 2 and x of -1 and 1, which centres them 152 either side
    // of the middle.
    const Vec2 halfSteps{static_cast<float>(2 * (index % columns) - inRow + 1), static_cast<float>(rows - 1 - 2 * row)};
    cell.Object().SetAnchoredPosition(halfSteps * kCellPitch / 2);
    PopCell(cell, gifts[static_cast<size_t>(index)]);
  });
}

void VisualShowGiftGeneral::PopCell(ResUI& cell, const DataResource& gift) {
  cell.Object().SetActive(true);
  cell.Init(gift);
  cell.Object().SetLocalScale(0);
  const Sequence entrance = MakeSequence(this).Append(TweenScale(cell.Object(), 1, kPopSeconds).SetEase(Ease::OutBack));

  ResUIBase* visual = cell.GetVisual();
  // A cell without an amount text just pops up. Otherwise the amount stays at scale 0 until the
  // cell is full size at 0.3 seconds, counts until 0.8, and is punched from 0.7 to 1.1,
  // overlapping the end of the count.
  if (visual && visual->TextValue()) {
    const Handle<GameObject> amount = visual->TextValue()->Object();
    amount->SetLocalScale(0);
    visual->VisualTextAmount(0);
    entrance.InsertCallback(kPopSeconds, [amount] { amount->SetLocalScale(1); })
        .Insert(kPopSeconds,
                TweenCount(visual, 0, gift.amount, kCountSeconds, [visual](int n) { visual->VisualTextAmount(n); }))
        .Insert(kPunchAt, TweenPunchScale(*amount, kPunchAmount, kPunchSeconds, 1));
  }
  entrance.SetUnscaled();
}

void VisualShowGiftGeneral::Hide() {
  Object().SetActive(false);
  TakeAndCall(onClose_);
}

void PopupReceiveGift::Initialize(UIManager& manager) {
  PopupUI::Initialize(manager);
  // No Show has stored a callback yet, so this serves to switch the visuals off.
  for (const Handle<AbsVisualShowGift>& visual : visualShowGifts) visual->Hide();
}

void PopupReceiveGift::VisualShowGift(ETypeReceiveGiftt typePopup, const std::vector<DataResource>& gifts) {
  for (const Handle<AbsVisualShowGift>& visual : visualShowGifts) {
    // The first visual that accepts the type wins. One that accepts everything, as
    // VisualShowGiftGeneral does, must therefore stand last in the list.
    if (visual->CanVisual(typePopup)) return visual->Show(Guarded([this] { Hide(); }), gifts);
  }
  Hide();
}

}  // namespace plumfall
