#pragma once
// The records of a battle pass, a ladder of steps each with a free and a premium reward, and the views that a pass
// screen implements. Nothing makes a pass yet.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/resources/data_resource.h"
#include "engine/scene/component.h"

namespace plumfall {

class Archive;
class Text;
class UIImage;

enum class EGiftBattlePass { Free = 0, Premium = 1 };

struct DB_GroupGift {
  void Fields(Archive& a);
  [[nodiscard]] const std::string& Name() const { return name; }
  [[nodiscard]] const std::vector<DataResource>& Data() const { return data; }

  std::string name;
  std::vector<DataResource> data;
};

struct DB_GiftBattlePass {
  void Fields(Archive& a);
  [[nodiscard]] int16_t Require() const { return require; }
  [[nodiscard]] const DB_GroupGift& FreeGifts() const { return freeGifts; }
  [[nodiscard]] const DB_GroupGift& PremiumGifts() const { return premiumGifts; }
  // The premium group for Premium, the free one for anything else.
  [[nodiscard]] const DB_GroupGift& GetGroupGift(EGiftBattlePass type) const {
    return type == EGiftBattlePass::Premium ? premiumGifts : freeGifts;
  }

  int16_t require = 0;
  DB_GroupGift freeGifts;
  DB_GroupGift premiumGifts;
};

struct DB_BattlePass {
  void Fields(Archive& a);
  [[nodiscard]] const std::vector<DB_GiftBattlePass>& Db_Gift() const { return db_Gift; }
  [[nodiscard]] int TimeActive() const { return timeActive; }
  [[nodiscard]] const std::vector<DataResource>& GiftBonusBank() const { return gift_bonus_bank; }

  std::vector<DB_GiftBattlePass> db_Gift;
  int timeActive = 0;
  std::vector<DataResource> gift_bonus_bank;
};

// The marker between two steps: the step's number and the bar up to the next one.
class BattlePassProgress : public Component {
 public:
  void Init(int idx, float progress);

  Handle<Text> txt;
  Handle<UIImage> imgFill;
  Handle<GameObject> objStar;
};

class AbsVisualGiftBattlePass;

// One step's row.
struct GiftBattlePassContainer {
  Handle<AbsVisualGiftBattlePass> visualFree;
  Handle<AbsVisualGiftBattlePass> visualPremium;
  Handle<BattlePassProgress> visualProgress;
  Handle<GameObject> objDeactive;
  Handle<GameObject> objCurrent;
};

// The view of one reward.
class AbsVisualGiftBattlePass : public Component {
 public:
  using ClaimCallback = std::function<void(AbsVisualGiftBattlePass&)>;
  struct Flags {
    bool isActive = false;
    bool isClaim = false;
    bool isUnlock = false;
  };

  [[nodiscard]] EGiftBattlePass TypeGift() const { return typeGift_; }
  [[nodiscard]] int16_t IdxGift() const { return idxGift_; }
  [[nodiscard]] bool IsActive() const { return flags_.isActive; }
  [[nodiscard]] bool IsClaim() const { return flags_.isClaim; }
  [[nodiscard]] bool IsUnlock() const { return flags_.isUnlock; }

  virtual void Init(const DB_GroupGift& gifts, EGiftBattlePass type, int16_t require, int16_t idx, Flags flags,
                    ClaimCallback onClaim) = 0;
  virtual void OnClaim() = 0;

 protected:
  EGiftBattlePass typeGift_ = EGiftBattlePass::Free;
  int16_t idxGift_ = 0;
  Flags flags_;
};

// The view of a whole pass.
class AbsVisualBattlePass : public Component {
 public:
  using SetUpStep = std::function<void(GiftBattlePassContainer&, int16_t index)>;

  virtual void Initialized(const std::vector<DB_GiftBattlePass>& steps, int progress, SetUpStep setUp) = 0;
  virtual void ScrollTo(int16_t index, Action done, bool isAnim) = 0;
  virtual void SetCanScroll(bool canScroll) = 0;
};

}  // namespace plumfall
