/*
 * Lists the open quests, takes the hammers for one, and shows its completion after the build.
 * SetUp picks one of three openings: ticking off a build just made, settling a chapter that is
 * already fully built, or plainly listing what is open. Build hands over to UIBuilding, which
 * shows this popup again when the object stands. TickOff then leads to CountUp, and after the last
 * quest to the gift show, each step started by the end of the one before. objBlock is on while a
 * paid order or a tick-off plays.
 */
#include "game/building/ui_building_quest_popup.h"

#include <algorithm>

#include "core/events/master_observer.h"
#include "core/util/master_helper.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "game/building/building_manager.h"
#include "game/building/building_quest_container.h"
#include "game/building/chapter_gift.h"
#include "game/building/chapter_popups.h"
#include "game/building/ui_building.h"
#include "game/data/wallet.h"
#include "game/ui/tutorial/ui_tutorial.h"
#include "game/ui/ui_manager.h"
#include "game/ui/widgets/group_res_ui.h"
#include "game/ui/widgets/ui_image.h"
#include "kit/language/mutil_language.h"

namespace plumfall {
namespace {

constexpr float kExitSeconds = 0.25f;
constexpr float kHammerSeconds = 0.5f;
constexpr float kLongestHammerStagger = 0.1f;
constexpr float kCountSeconds = 1;
constexpr float kCellStagger = 0.2f;
constexpr float kGiftDelay = 0.5f;
constexpr float kGuideDelay = 0.5f;
constexpr float kKeepPlayingDelay = 0.2f;
constexpr float kRefitSeconds = 0.3f;

// The quests of the last build's group as the player left them: the open ones and the one just built. None without
// such a build.
std::vector<DB_BuildingQuest> PendingQuests(const BuildingManager& manager) {
  const auto& groups = manager.CurrentChapter().groupBuildingQuests;
  const int group = *BuildingManager::CacheBuildingGroupQuestId;
  // The cached group is kept apart from the chapter's data, so it is checked against the groups
  // there are before it is used as an index.
  if (group == kNoGroup || group >= std::ssize(groups)) return {};
  std::vector<DB_BuildingQuest> pending = groups[group].quests;
  // Drops the quests built earlier but keeps the latest, although it already counts as built. If 3
  // was built before and 4 just now, a group of 3, 4 and 5 leaves 4 and 5.
  std::erase_if(pending, [&](const DB_BuildingQuest& quest) {
    return manager.GetDataBuilding().currentChapter.IsBuilt(quest.id) &&
           quest.id != *BuildingManager::CacheBuildingQuestId;
  });
  return pending;
}

}  // namespace

UIBuildingQuestPopup::UIBuildingQuestPopup() : BuildingPopup(0, kExitSeconds) {}

void UIBuildingQuestPopup::Initialize(UIManager& manager) {
  BuildingPopup::Initialize(manager);
  btnClose->onClick.Connect(this, &UIBuildingQuestPopup::OnClickClose);
  btnViewGiftChapter->onClick.Connect(this, &UIBuildingQuestPopup::OnClickGiftChapter);
  giftShow->btnClaim->onClick.Connect(this, &UIBuildingQuestPopup::OnClaimGift);
}

void UIBuildingQuestPopup::Show(Action closeCallback) {
  BuildingPopup::Show(std::move(closeCallback));
  // Build leaves the block on when it hands over, so a new showing has to clear it. TickOff, which
  // comes later through SetUp, may turn it on again.
  objBlock->SetActive(false);
}

void UIBuildingQuestPopup::SetUp(UIBuilding& widget) {
  uiBuilding_ = widget;
  const BuildingManager& manager = BuildingManager::Require();
  const DB_ChapterQuest& chapter = manager.CurrentChapter();
  visualGiftChapter->Idle();
  if (imgTitle) imgTitle->sprite = chapter.titleChapter;
  if (!chapter.title.empty()) txtTitle->text = Localised(chapter.title);

  ChapterProgress progress = manager.Progress();
  if (const std::vector<DB_BuildingQuest> pending = PendingQuests(manager); !pending.empty()) {
    // The saved progress already includes the new build. Showing one less lets CountUp raise it in
    // view: 5 of 8 opens as 4 of 8 and then fills up.
    --progress.built;
    // The cached id is read before the pending build is forgotten, so these two lines can't change
    // places.
    TickOff(pending, *BuildingManager::CacheBuildingQuestId);
    BuildingManager::ForgetPendingBuild();
  } else if (progress.currentGroup == kNoGroup) {
    // There are no quests to list here, so the progress and the tutorial guide are skipped as
    // well.
    return SettleBuiltChapter();
  } else {
    LayOut(progress.openQuests);
  }
  ShowProgress(progress);
  GuideFirstBuild();
}

// The game ended between the last build and the gift's show: the gift is in the wallet, and the chapter is completed
// now.
void UIBuildingQuestPopup::SettleBuiltChapter() {
  BuildingManager::Require().GrantChapterGift();
  // The qualified name calls PopupUI's own Hide, without virtual dispatch.
  PopupUI::Hide();
  uiBuilding_->SetupButton();
  uiBuilding_->ShowNewChapterPopup();
}

void UIBuildingQuestPopup::GuideFirstBuild() {
  if (UITutorial::TutorialStep() != tutorial_step::kGuidedToBuilding) return;
  // The step moves on before the guide is shown, so a later SetUp doesn't start it again. The
  // guide points at the first cell, which is why SetUp calls this after the cells are laid out.
  UITutorial::SetTutorialStep(tutorial_step::kGuidedBuildDone);
  UITutorial::Require().GuideButtonClick(*listQuest_.front()->btnBuilding, kGuideDelay);
}

void UIBuildingQuestPopup::ShowProgress(const ChapterProgress& progress) {
  txtProgress->text = progress.Text();
  imgProgress->fillAmount = progress.Fraction();
}

void UIBuildingQuestPopup::LayOut(const std::vector<DB_BuildingQuest>& quests, float fitSeconds) {
  MasterHelper::InitListObj(quests, questContainerPrefab, listQuest_, questHolder->Object(),
                            [&](BuildingQuestContainer& cell, int index) {
                              cell.Initialize(quests[index]);
                              cell.btnBuilding->onClick.Connect(this, [this, held = Handle(cell)] { Build(*held); });
                            });
  FitToQuests(fitSeconds);
}

// A group holds two or three quests: the well, and the panel with it, take the height of the cells shown.
void UIBuildingQuestPopup::FitToQuests(float seconds) {
  GameObject& holder = questHolder->Object();
  // The holder's size is read below, and has to be that of the new cells.
  RebuildLayout(holder);
  GameObject& well = *holder.Parent();
  // The cells hang from the well's top, and keep the same margin below them.
  const float margin = -holder.OffsetMax().y;
  // Cells 300 high with a margin of 10 in a well of 250 give a growth of 300 + 20 - 250 = 70.
  // Fewer cells give a negative growth, which shrinks the popup.
  const Vec2 growth{0, holder.Size().y + 2 * margin - well.Size().y};
  // Both start sizes are captured once, and every step is reckoned from them, so growth doesn't
  // add up from frame to frame. The panel changes by the same amount as the well, which keeps the
  // space around it.
  const auto grow = [well = Handle(well), panel = mainPopUp, wellFrom = well.SizeDelta(),
                     panelFrom = mainPopUp->SizeDelta(), growth](float share) {
    if (!well || !panel) return;
    well->SetSizeDelta(wellFrom + growth * share);
    panel->SetSizeDelta(panelFrom + growth * share);
  };
  if (seconds <= 0) return grow(1);
  TweenNumber(this, 0, 1, seconds, grow).SetEase(Ease::OutQuad).SetId(this);
}

void UIBuildingQuestPopup::Build(BuildingQuestContainer& cell) {
  if (!BuildingManager::Require().TryBuild(cell.BuildingQuest())) {
    ShowPopup<UIBuildingKeepPlaying>();
    return Hide();
  }
  objBlock->SetActive(true);
  // Guarded by the widget rather than by this popup, because the build belongs to the widget and
  // outlasts this showing.
  const Action build =
      uiBuilding_->Guarded([widget = uiBuilding_, id = cell.BuildingQuest().id] { widget->BuildObject(id); });
  VisualFly(cell, [held = Handle(cell), build] { held->CompleteQuest(build); });
}

void UIBuildingQuestPopup::VisualFly(BuildingQuestContainer& cell, Action onLanded) {
  const int count = cell.BuildingQuest().require;
  // Spreads the starts over half a second, but at most 0.1 s apart: 10 hammers leave every 0.05 s,
  // while 2 leave 0.1 s apart. The lower bound of 1 keeps a free quest from dividing by zero.
  const float stagger = std::min(kHammerSeconds / static_cast<float>(std::max(count, 1)), kLongestHammerStagger);
  const Vec2 target = cell.iconBuilding->Object().Position();
  const Sequence flight = MakeSequence(this);
  for (int i = 0; i < count; ++i) {
    GameObject& hammer = Clone(*objFly, &Object());
    hammer.SetPosition(objFly->Position());
    hammer.SetActive(true);
    const float start = stagger * static_cast<float>(i);
    // The wallet has been charged by now, so the counter is walked down to its balance. With 7
    // left after paying 3, the hammers announce 9, 8 and 7.
    const int shown = Wallet::BuildingHammer() + count - 1 - i;
    flight.InsertCallback(start, [shown] { MasterObserver::Notify(notice::kHammerChange, shown); });
    flight.Insert(start, TweenJump(hammer, target, 120, 1, kHammerSeconds).SetEase(Ease::OutQuad));
    flight.Insert(start, TweenScale(hammer, 0.8f, kHammerSeconds));
    flight.InsertCallback(start + kHammerSeconds, [landed = Handle(hammer), button = cell.btnBuilding] {
      landed->Destroy();
      // Hammers can land faster than a punch of 0.2 s ends. Stopping the last one and resetting
      // the scale keeps the button from growing with each hit.
      KillTweens(button);
      button->Object().SetLocalScale(1);
      TweenPunchScale(button->Object(), 0.5f, 0.2f, 2).SetId(button);
    });
  }
  flight.OnComplete(this, std::move(onLanded));
}

void UIBuildingQuestPopup::TickOff(const std::vector<DB_BuildingQuest>& pending, int builtId) {
  LayOut(pending);
  objBlock->SetActive(true);
  // An active layout would put the cells back in their places while the sequence moves them. It is
  // enabled again when the sequence completes.
  questHolder->SetEnabled(false);

  // The cells were laid out in the order of pending, so an index in one serves for the other.
  const auto index = static_cast<size_t>(std::ranges::find(pending, builtId, &DB_BuildingQuest::id) - pending.begin());
  const Handle<BuildingQuestContainer> built = listQuest_.at(index);
  built->btnBuilding->Object().SetActive(false);
  built->objDone->SetActive(true);

  const Sequence steps = MakeSequence(this)
                             .AppendInterval(0.8f)
                             .Append(TweenScale(*built->objDone, 1, 0.6f).From(0).SetEase(Ease::OutBack))
                             .AppendInterval(0.3f)
                             .Append(TweenScale(*built->visual, 0, 0.3f));
  // The steps so far take 0.8 + 0.6 + 0.3 + 0.3 = 2 s, so the cells below start to rise just as
  // the built one has shrunk away.
  const float shrunkAt = steps.Duration();
  // One cell and the gap after it, which is the space that the built cell gives up.
  const Vec2 rise{0, built->defaultSize.y + questHolder->spacing};
  for (size_t i = index + 1; i < pending.size(); ++i) {
    steps.Insert(shrunkAt,
                 TweenAnchoredMove(listQuest_[i]->Object(), rise, 0.5f).SetRelative().SetEase(Ease::OutQuart));
  }
  steps.OnComplete(this, [this, built, wasLast = pending.size() == 1] {
    // With the built cell inactive, the layout closes the gap by itself and arrives at the places
    // the cells have just moved to.
    questHolder->SetEnabled(true);
    built->Object().SetActive(false);
    // A finished group makes way for the next one, which fits the popup as it comes in.
    if (!wasLast) FitToQuests(kRefitSeconds);
    CountUp(wasLast);
  });
}

void UIBuildingQuestPopup::CountUp(bool isGroupFinished) {
  // Read afresh, and so with the build that SetUp held back.
  const ChapterProgress progress = BuildingManager::Require().Progress();
  TweenFill(*imgProgress, progress.Fraction(), kCountSeconds)
      .SetEase(Ease::OutQuart)
      .SetId(this)
      .OnComplete(this, [this, progress] {
        ShowProgress(progress);
        if (progress.IsAllBuilt()) visualGiftChapter->IdleActive();
      });

  if (progress.openQuests.empty()) {
    // The gift is granted before its show, so a show that is cut short doesn't cost the player
    // anything. The block stays on until VisualClaimGift lifts it.
    BuildingManager::Require().GrantChapterGift();
    DelayedCall(this, kGiftDelay, TimeMode::Unscaled, [this] { VisualClaimGift(); });
    return;
  }
  objBlock->SetActive(false);
  // The rest of an unfinished group is already in place, and only a new group has to be laid out.
  if (!isGroupFinished) return;
  LayOut(progress.openQuests, kRefitSeconds);
  for (size_t i = 0; i < progress.openQuests.size(); ++i) {
    // The cells pop up in turn, the third one 0.4 s after the call.
    TweenScale(*listQuest_[i]->visual, 1, 0.25f).From(0).SetDelay(kCellStagger * static_cast<float>(i)).SetId(this);
  }
}

void UIBuildingQuestPopup::OnClickGiftChapter() {
  groupResUI->Initialized(BuildingManager::Require().CurrentChapter().giftChapter);
}

void UIBuildingQuestPopup::OnClickClose() {
  Hide();
  if (UITutorial::TutorialStep() != tutorial_step::kGuidedBuildDone) return;
  UITutorial::SetTutorialStep(tutorial_step::kFinished);
  // The delay is tied to the UI manager, since this popup is on its way out.
  DelayedCall(uiManager.Get(), kKeepPlayingDelay, TimeMode::Unscaled, [] { ShowPopup<UIBuildingKeepPlaying>(); });
}

void UIBuildingQuestPopup::VisualClaimGift() {
  giftShow->Present(*visualGiftChapter, BuildingManager::Require().CurrentChapter().giftChapter);
  mainPopUp->SetActive(false);
  // The claim button has to be within reach now, so the block goes as the gift show takes the
  // panel's place.
  objBlock->SetActive(false);
}

void UIBuildingQuestPopup::OnClaimGift() {
  uiBuilding_->OnStartVisualClaimGiftChapter.Emit();
  TweenFade(*veil, 0, 0.3f).SetId(this);
  // The popup stays until the gifts have landed, and only then does the widget start its
  // celebration.
  giftShow->FlyTo(*uiBuilding_->targetGift, Guarded([this] {
    uiBuilding_->OnClaimGiftDone();
    Hide();
  }));
}

}  // namespace plumfall
