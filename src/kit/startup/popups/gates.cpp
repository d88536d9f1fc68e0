/*
 * Picks a gate from the configured bits and the stored progress, and chains what follows its
 * closing. OpenDueGate opens at most one gate; closing the language gate leads to the age gate if
 * that is wanted, and otherwise to EndGates, which may show an interstitial and then notifies
 * SDKManager. Progress is stored when a gate opens, not when it closes, so a gate that was
 * interrupted does not come back in the next run.
 */
#include "kit/startup/popups/gates.h"

#include "core/resources/game_res.h"
#include "engine/scene/templates.h"
#include "engine/theme/controls.h"
#include "kit/ads/ads_helper.h"
#include "kit/ads/ads_process_cb.h"
#include "kit/language/mutil_language.h"
#include "kit/startup/sdk_manager.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

// The setting adds these up: 1 asks for the language gate, 2 for the age gate, 3 for both.
constexpr int kLanguageBit = 1;
constexpr int kAgeBit = 2;

constexpr const char* kProgressKey = "mem_show_langage";
constexpr int kNoneShown = 0;
constexpr int kLanguageShown = 1;
constexpr int kAllDone = 2;

constexpr const char* kClosingAd = "full_chooseage";
constexpr int kClosingAdDefaultFlag = 3;
constexpr float kNativeAdDelay = 3;
constexpr int kShortestAutoClose = 6;

// Negative settings become 0. Otherwise -1, with all its bits set, would ask for both gates.
int WantedGates() { return std::max(0, Prefs().GetInt("cf_show_langage")); }

void OpenGate(const char* path, GameObject* holder, int progress) {
  Templates::Instantiate(path, holder);
  Prefs().SetInt(kProgressKey, progress);
}

// The image type of the interstitial after the last gate; none when it is switched off.
std::optional<int> ClosingAdType() {
  AdsHelper* ads = AdsHelper::Instance();
  const AdCfPlacement* rule = ads ? ads->getCfAdsPlacement(kClosingAd, kClosingAdDefaultFlag) : nullptr;
  // flagShow holds the switch and the type in one number: 0 means no ad, 1 gives type 0, and the
  // default 3 gives type 2.
  if (!rule || rule->flagShow < 1) return std::nullopt;
  return rule->flagShow - 1;
}

void EndGates(ClosedGate last) {
  // A type is returned only when the ads instance exists, so Instance() needs no second check
  // here.
  if (const auto type = ClosingAdType()) {
    AdsHelper::Instance()->showFull(kClosingAd, GameRes::LevelCommon(), *type, 0, false, false, {}, false, false);
  }
  SDKManager::onCloseLangAge(last);
}

}  // namespace

// With 3 wanted and nothing shown, the language gate opens and progress becomes 1. If the run ends
// there, the next one opens the age gate and stores 2. With 0 wanted, progress goes straight to 2,
// so switching the gates on later shows this player none.
bool OpenDueGate(GameObject& holder) {
  const int wanted = WantedGates();
  const int progress = Prefs().GetInt(kProgressKey);
  if ((wanted & kLanguageBit) && progress == kNoneShown) {
    OpenGate(WrapperChoiseLang::kPath, &holder, kLanguageShown);
  } else if ((wanted & kAgeBit) && progress <= kLanguageShown) {
    OpenGate(WrapperChoiseAge::kPath, &holder, kAllDone);
  } else {
    if (wanted == 0) Prefs().SetInt(kProgressKey, kAllDone);
    return false;
  }
  if (const auto type = ClosingAdType()) {
    // The closing ad is requested while the gate is still open, which gives it time to load.
    AdsHelper::Instance()->loadFull4ThisTurn(kClosingAd, false, GameRes::LevelCommon(), *type, true);
  }
  return true;
}

void PreloadGateAd() {
  if (WantedGates() == 0) return;
  const auto load = [] {
    // The instance is looked up when the delayed call runs, not when it is queued.
    if (AdsHelper* ads = AdsHelper::Instance()) ads->loadNative("nt_chose_langage", true);
  };
  AdsProcessCB::Enqueue(load, kNativeAdDelay);
}

void GateWrapper::OnStart() {
  if (btClose) btClose->onClick.Connect(this, &GateWrapper::onClose);
}

void GateWrapper::onClose() {
  // A tap and the age gate's timer can both arrive here; the exchange lets only the first through.
  if (std::exchange(isCallAction_, true)) return;
  // OnClosed still runs on this component, and the language gate asks its object for the parent
  // there, so Destroy must not take effect at once.
  Object().Destroy();
  OnClosed();
}

void WrapperChoiseLang::OnClosed() {
  if (WantedGates() & kAgeBit) {
    OpenGate(WrapperChoiseAge::kPath, Object().Parent(), kAllDone);
  } else {
    EndGates(ClosedGate::Language);
  }
}

void WrapperChoiseAge::OnStart() {
  // The base version connects the close button, so leaving this call out would leave the button
  // dead.
  GateWrapper::OnStart();
  if (TimeAutoClose >= kShortestAutoClose)
    CallAfter(static_cast<float>(TimeAutoClose), TimeMode::Scaled, [this] { onClose(); });
}

void WrapperChoiseAge::OnClosed() { EndGates(ClosedGate::Age); }

void ChooseLanguageCtr::OnCreate() {
  for (const Choice& choice : choices) {
    choice.button->onClick.Connect(this, [this, code = choice.code] {
      MutilLanguage::Instance().setLang(code);
      MarkCurrent();
    });
  }
  MarkCurrent();
}

void ChooseLanguageCtr::MarkCurrent() {
  auto current = std::ranges::find(choices, MutilLanguage::Instance().languageCode4mutil(), &Choice::code);
  if (current == choices.end()) current = choices.begin();
  for (const Choice& choice : choices) {
    // Addresses are compared rather than codes, so just one choice is marked even if a code is
    // listed twice.
    const bool isCurrent = &choice == &*current;
    choice.tick->SetActive(isCurrent);
    ui::SetTone(*choice.button, isCurrent ? ui::Tone::Amber : ui::Tone::Blue);
  }
}

void ChooseAgeCtr::OnStart() {
  LeftBtn->onClick.Connect(this, &ChooseAgeCtr::PreClick);
  RightBtn->onClick.Connect(this, &ChooseAgeCtr::NextClick);
  // The dashes stay until the first step, although currValue already holds 18: a first tap on the
  // right shows 19. Closing without a step leaves it at 18.
  Agetxt->text = "---";
}

void ChooseAgeCtr::Step(int years) {
  currValue = std::clamp(currValue + years, minValue, maxValue);
  Agetxt->text = std::to_string(currValue);
}

}  // namespace plumfall
