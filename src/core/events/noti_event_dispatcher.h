#pragma once
// Notification badges: each has a test that says whether it is due, whose answer is kept until the next post.

#include <functional>
#include <map>
#include <optional>
#include <set>

#include "core/events/event_dispatcher_base.h"

namespace plumfall {

enum class ENotiEvent {
  Noti_UpgradeCharacter,
  Noti_EvolutionCharacter,
  Noti_UpgradeItem,
  Noti_CraftItem,
  Noti_EquipItem,
  Noti_SkillTree,
  Noti_DailyQuest,
  Noti_WeeklyQuest,
  Noti_AchievementQuest,
  Noti_BeginnerQuest,
  Noti_Gacha,
  Noti_ClaimStory,
  Noti_DailyGift,
  Noti_UnlockUnit,
  Noti_Faction,
  Noti_BattlePass1,
  Noti_BattlePass2,
};

class NotiEventDispatcher : public EventDispatcherBase<NotiEventDispatcher, ENotiEvent, bool> {
 public:
  using delegateBool = std::function<bool()>;

  void RegisterCallback(ENotiEvent eventID, delegateBool callback);
  void RemoveCallBack(ENotiEvent eventID);
  bool GetResult(ENotiEvent eventID);

  // Forgets the kept answer and gives the listeners, if there are any, a fresh one.
  void PostEvent(ENotiEvent eventID);
  // The same on the next frame, once however often it is asked for.
  void PostEventNoti(ENotiEvent eventID);

 private:
  struct Badge {
    delegateBool test;
    std::optional<bool> answer;
  };

  std::map<ENotiEvent, Badge> badges_;
  std::set<ENotiEvent> listPostEvent_;
  Tracked lifetime_;
};

}  // namespace plumfall
