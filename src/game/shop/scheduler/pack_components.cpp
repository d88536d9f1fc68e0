/*
 * Keeps the timing and purchase state of a few special shop offers: show counters, the half-hour
 * booster turn, the 24-hour ad removal, the level-time bonus and the weekend window. Counters,
 * booster turn and bonus end live in player preferences, while the ad-removal and weekend records
 * are saved as data files. CreateComponents builds the components and passes each one the manager
 * through Initialized, which must happen before a method that uses iapManager_. A caller checks a
 * counter before it counts, because counting can move the counter off its turn.
 */
#include "game/shop/scheduler/pack_components.h"

#include "base/saturating.h"
#include "core/events/master_observer.h"
#include "core/storage/player_prefs_base.h"
#include "core/storage/save_load_util.h"
#include "core/time/mg_time.h"
#include "core/util/master_helper.h"
#include "game/data/config_manager.h"
#include "game/data/preference.h"
#include "kit/ads/ads_helper.h"

namespace plumfall {
namespace {

constexpr std::array kBoosterPacks = {PackType::BombPack, PackType::ClearDevozPack, PackType::UpgradeDevozPack,
                                      PackType::ShakePack};
constexpr Preference<int> kBoosterTurn{"last_pack_booster_active", static_cast<int>(PackType::BombPack)};
constexpr Preference<int64_t> kBoosterTurnTime{"last_time_active_pack_booster"};
constexpr int64_t kBoosterTurnMs = 30 * kMsPerMinute;
constexpr char kBonusEndKey[] = "time_end_bonus_time_level";

class ShowCounter {
 public:
  // A configured rhythm of 0 or less becomes 1, which keeps the modulo from dividing by zero and
  // makes each check due.
  ShowCounter(PackType type, int rhythm) : key_("count_show_pack_" + EnumToText(type)), rhythm_(std::max(1, rhythm)) {}

  // Zero is a multiple too, so a counter is due right after Reset.
  [[nodiscard]] bool IsDue() const { return Prefs().GetInt(key_) % rhythm_ == 0; }
  void Reset() const { Prefs().SetInt(key_, 0); }
  void Advance(int steps) const {
    const int count = Prefs().GetInt(key_);
    // The step is cut at the next multiple. With a rhythm of 3, a count of 2 and 2 steps, min(2, 3
    // - 2) adds 1 and lands on 3, which is due; adding both would give 4 and miss the turn.
    Prefs().SetInt(key_, SaturatingAdd(count, std::min(steps, SaturatingSubtract(rhythm_, count % rhythm_))));
  }

 private:
  std::string key_;
  int rhythm_;
};

// Built afresh for each call: the count stays in the preferences, and the rhythm is whatever the
// configuration says at that moment.
ShowCounter SpecialCounter() { return {PackType::SpecialPack, ConfigManager::Require().GetPackShowFrequency()}; }

ShowCounter AdsCounter() { return {PackType::RemoveAdsFull, ConfigManager::Require().GetPackAdsShowFrequency()}; }

ShowCounter BoosterCounter(PackType type) { return {type, ConfigManager::Require().GetPackBoosterShowFrequency()}; }

}  // namespace

bool ComIAP_ControlPack::CheckShowPack() { return SpecialCounter().IsDue(); }

bool ComIAP_ControlPack::CheckShowPackAds() { return AdsCounter().IsDue(); }

bool ComIAP_ControlPack::CheckShowPackBooster(PackType packType) { return BoosterCounter(packType).IsDue(); }

void ComIAP_ControlPack::CountShowPack(int value) { SpecialCounter().Advance(value); }

void ComIAP_ControlPack::CountShowPackAds(int value) { AdsCounter().Advance(value); }

void ComIAP_ControlPack::CountShowPackBooster(int value, PackType packType) { BoosterCounter(packType).Advance(value); }

void ComIAP_ControlPack::ResetCountShowPack() { SpecialCounter().Reset(); }

void ComIAP_ControlPack::ActiveSpecialPack() const {
  iapManager_->ActivePack(PackType::SpecialPack);
  if (iapManager_->GetNumOfPurchase(PackType::SuperPack) > 0) iapManager_->ActivePack(PackType::SuperPack);
}

// Although const, this stores a new turn when the old one has lasted 30 minutes or its pack is no
// longer active. The answer for one pack can therefore change what is stored for the others.
bool ComIAP_ControlPack::IsActivePackBooster(PackType packType) const {
  const int64_t now = MGTime::GetUtcTime();
  auto turn = static_cast<PackType>(kBoosterTurn.Get());
  if (SaturatingSubtract(now, kBoosterTurnTime.Get()) >= kBoosterTurnMs || !iapManager_->IsActive(turn)) {
    const auto next =
        std::ranges::find_if(kBoosterPacks, [&](PackType pack) { return pack != turn && iapManager_->IsActive(pack); });
    // With no other active pack the turn stays where it is and, if that pack is still active, gets
    // a fresh half hour. If none is active, nothing is stored.
    if (next != kBoosterPacks.end()) turn = *next;
    if (!iapManager_->IsActive(turn)) return false;
    kBoosterTurn.Set(static_cast<int>(turn));
    kBoosterTurnTime.Set(now);
  }
  return packType == turn;
}

void DataPackRemoveAds24h::Fields(Archive& a) { a.Field("time_purchase", time_purchase); }

void ComIAP_RemoveAds24h::Initialized(AbsIAPManager& /*iapManager*/) {
  const auto data = SaveLoadUtil::LoadData<DataPackRemoveAds24h>(kFile, true).value_or(DataPackRemoveAds24h());
  const int64_t age = SaturatingSubtract(MGTime::GetUtcTime(), data.time_purchase);
  // A missing record has a purchase time of 0, so its age is far beyond 24 hours and it ends here
  // too.
  if (age <= 0 || age > kHours * kMsPerHour) return;
  AdsHelper::setRemoveAds(ad_removal::kTimed, kHours, data.time_purchase / kMsPerSecond);
  // The blank record keeps the next launch from handing the same purchase over again. It is
  // written only after the hand-over.
  SaveLoadUtil::SaveData(DataPackRemoveAds24h(), kFile, true);
}

bool ComIAP_RemoveAds24h::IsRemoveAdsFull() { return AdsHelper::isRemoveAds(); }

void ComIAP_AddTimeLevelPack::SetTimeEnd() {
  // Counts from now, so a second purchase restarts the 30 minutes and does not add to what is
  // left. The end is stored as text because Unix milliseconds do not fit a 32-bit integer.
  PlayerPrefsBase::setString(kBonusEndKey, std::to_string(MGTime::GetUtcTime() + MinuteBonus * kMsPerMinute));
}

int64_t ComIAP_AddTimeLevelPack::GetTimeEnd() {
  // Missing or unreadable text gives 0, which HasBonusTime treats as long past.
  return ParseLong(PlayerPrefsBase::getString(kBonusEndKey, "0")).value_or(0);
}

bool ComIAP_AddTimeLevelPack::HasBonusTime(int& timeBonus) {
  // Set whatever the result, so the caller must check the return value before using the seconds.
  timeBonus = BonusSecondsLevel;
  return GetTimeEnd() >= MGTime::GetUtcTime();
}

void DataPackWeekend::Fields(Archive& a) {
  a.Field("timeStart", timeStart);
  a.Field("timeEventPurchase", timeEventPurchase);
}

void ComIAP_PackWeekend::Initialized(AbsIAPManager& iapManager) {
  iapManager_ = &iapManager;
  data_ = SaveLoadUtil::LoadData<DataPackWeekend>(FILE_PACK_WEEKEND).value_or(DataPackWeekend());
}

void ComIAP_PackWeekend::ActivePack() {
  // Midnight, so that every launch of one weekend finds the same start.
  const int64_t start = DayNumber(MGTime::StartOfWeek(MGTime::GetUtcTime(), Weekday::Saturday)) * kMsPerDay;
  // Stores the new start and compares the old one in a single step; repeated calls within the same
  // week neither save nor notify.
  if (std::exchange(data_.timeStart, start) == start) return;
  SaveLoadUtil::SaveData(data_, FILE_PACK_WEEKEND);
  // A weekend that begins while the menu is up finds the menu's button hidden since the launch, with no frame to look.
  MasterObserver::Notify(notice::kActivePackWeekend, IsOnOffer());
}

void ComIAP_PackWeekend::AddPurchase() {
  // Records the window's start and not the time of payment, so a purchase that completes after the
  // 48 hours still counts for the weekend it was offered in, as long as ActivePack has not moved
  // the start.
  data_.timeEventPurchase.push_back(data_.timeStart);
  SaveLoadUtil::SaveData(data_, FILE_PACK_WEEKEND);
}

bool ComIAP_PackWeekend::IsPackActive() const {
  const int64_t elapsed = SaturatingSubtract(MGTime::GetUtcTime(), data_.timeStart);
  return iapManager_->IsActive(PackType::WeekendPack) && elapsed >= 0 && elapsed <= TimeActive;
}

bool ComIAP_PackWeekend::IsPurchase() const { return std::ranges::count(data_.timeEventPurchase, data_.timeStart) > 0; }

void FactoryGetIAPComposition::CreateComponents(AbsIAPManager& iapManager) {
  for (const auto& type : MasterHelper::GetAllTypesThatImplement<IIAPComponent, ComIAP_ControlPack, ComIAP_RemoveAds24h,
                                                                 ComIAP_AddTimeLevelPack, ComIAP_PackWeekend>()) {
    // A second call leaves existing components alone: for a name already present the new instance
    // is dropped, and Initialized is not run again.
    if (const auto [entry, isNew] = dic.emplace(type.name, type.create()); isNew)
      entry->second->Initialized(iapManager);
  }
}

}  // namespace plumfall
