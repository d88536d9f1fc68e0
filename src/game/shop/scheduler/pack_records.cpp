/*
 * Holds the state of level offers and seasonal offers as lists with one entry per pack type. Most
 * changes go through EntryOf, which finds the entry or adds a blank one, so callers need not
 * register a pack first. Nothing here saves the data; a caller that changes a record has to store
 * it.
 */
#include "game/shop/scheduler/pack_records.h"

#include "base/archive.h"
#include "core/time/mg_time.h"
#include "game/data/find_by.h"

namespace plumfall {
namespace {

// The reference points into the vector, so it must not be kept across a call that may add another
// entry.
template <class Entry>
Entry& EntryOf(std::vector<Entry>& entries, PackType packType) {
  Entry* entry = FindBy(entries, &Entry::packType, packType);
  return entry ? *entry : entries.emplace_back(Entry{.packType = packType});
}

}  // namespace

void WrapDataPackLevel::Fields(Archive& a) {
  a.Field("packType", packType);
  a.Field("startTime", startTime);
  a.Field("timeActive", timeActive);
  a.Field("purchase", purchase);
  a.Field("hasShowOnBackMenu", hasShowOnBackMenu);
  a.Field("hasViewPack", hasViewPack);
  a.Field("isWait", isWait);
}

bool WrapDataPackLevel::IsActive(int64_t curTime) const {
  // With a start of 1,000 and 2 hours, the offer is open up to and including 7,201,000 ms. One
  // purchase closes it whatever the time.
  return startTime > 0 && purchase <= 0 && startTime <= curTime && curTime - startTime <= timeActive * kMsPerHour;
}

void DataPackLevel::Fields(Archive& a) { a.Field("data", data); }

const WrapDataPackLevel* DataPackLevel::currentPack() const {
  // The clock is read once, so each entry is judged against the same moment. The returned pointer
  // is good only until the list changes.
  const int64_t now = MGTime::GetUtcTime();
  return FindBy(
      data, [now](const WrapDataPackLevel& entry) { return entry.IsActive(now); }, true);
}

void DataPackLevel::AddPurchase(PackType packType) { ++EntryOf(data, packType).purchase; }

void DataPackLevel::ViewPack(PackType packType) { EntryOf(data, packType).hasViewPack = true; }

// Leaves startTime alone: an entry that was never opened stays closed until SetCurrentPack gives
// it a start.
void DataPackLevel::AddPackWait(PackType packType, int timeActive) {
  WrapDataPackLevel& entry = EntryOf(data, packType);
  entry.isWait = true;
  entry.timeActive = timeActive;
}

// Opens or reopens the window, but keeps the purchase count and the view flags. An entry already
// bought therefore stays inactive.
void DataPackLevel::SetCurrentPack(PackType packType, int64_t curTime, int timeActive) {
  WrapDataPackLevel& entry = EntryOf(data, packType);
  entry.isWait = false;
  entry.timeActive = timeActive;
  entry.startTime = curTime;
}

void DataPackLevel::SetShowPackOnBackMenu(PackType packType) {
  if (auto* entry = FindBy(data, &WrapDataPackLevel::packType, packType)) entry->hasShowOnBackMenu = true;
}

void WrapDataPackSummer::Fields(Archive& a) {
  a.Field("packType", packType);
  a.Field("purchase", purchase);
  a.Field("hasViewPack", hasViewPack);
}

void DataPackSummer::Fields(Archive& a) {
  a.Field("data", data);
  a.Field("id", id);
  a.Field("timeStart", timeStart);
}

bool DataPackSummer::IsActivePack(PackType packType) const {
  const auto* entry = FindBy(data, &WrapDataPackSummer::packType, packType);
  // An entry can exist without a purchase, since ViewPack adds one too, so finding it is not
  // enough.
  return entry && entry->purchase > 0;
}

void DataPackSummer::AddPurchase(PackType packType) { ++EntryOf(data, packType).purchase; }

void DataPackSummer::ViewPack(PackType packType) { EntryOf(data, packType).hasViewPack = true; }

}  // namespace plumfall
