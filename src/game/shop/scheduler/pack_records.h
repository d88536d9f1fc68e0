#pragma once
// Records on which a level offer or a seasonal offer can be built. Each holds at most one entry for a pack type.

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/pack_types.h"

namespace plumfall {

class Archive;

struct WrapDataPackLevel {
  void Fields(Archive& a);
  // Opened, not bought, and within its hours, both ends included.
  [[nodiscard]] bool IsActive(int64_t curTime) const;

  PackType packType = PackType::StarterPack;
  // Unix milliseconds; 0 is not opened.
  int64_t startTime = 0;
  // Hours.
  int timeActive = 0;
  int purchase = 0;
  bool hasShowOnBackMenu = false;
  bool hasViewPack = false;
  bool isWait = false;
};

struct DataPackLevel {
  void Fields(Archive& a);
  // The first entry that is open now, or null.
  [[nodiscard]] const WrapDataPackLevel* currentPack() const;
  void AddPurchase(PackType packType);
  void ViewPack(PackType packType);
  void AddPackWait(PackType packType, int timeActive);
  void SetCurrentPack(PackType packType, int64_t curTime, int timeActive);
  // The one operation that does not add a missing entry.
  void SetShowPackOnBackMenu(PackType packType);

  std::vector<WrapDataPackLevel> data;
};

struct WrapDataPackSummer {
  void Fields(Archive& a);

  PackType packType = PackType::StarterPack;
  int purchase = 0;
  bool hasViewPack = false;
};

struct DataPackSummer {
  void Fields(Archive& a);
  // Whether the pack was bought.
  [[nodiscard]] bool IsActivePack(PackType packType) const;
  void AddPurchase(PackType packType);
  void ViewPack(PackType packType);

  std::vector<WrapDataPackSummer> data;
  // The season, and its start in Unix milliseconds.
  int64_t id = 0;
  int64_t timeStart = 0;
};

namespace Corvane {

// A place in a scene for the controller of such an offer; it has no state or behaviour of its own yet.
class BuildController : public Component {};

}  // namespace Corvane

}  // namespace plumfall
