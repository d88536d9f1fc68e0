/*
 * Reads two packaged tables, one of popups and one of offer rules, which share PackType as their
 * key. A GroupPackData is read as part of its configuration.
 */
#include "game/data/pack_tables.h"

#include "base/archive.h"
#include "base/calendar.h"

namespace plumfall {

void GroupPackData::Fields(Archive& a) {
  a.Field("sku", sku);
  a.Field("saleSku", saleSku);
  a.Field("xValue", xValue);
  a.Field("saleValue", saleValue);
  a.Field("gifts", gifts);
}

void DB_PackConfig::Fields(Archive& a) {
  a.Field("name", name);
  a.Field("des", des);
  a.Field("type", type);
  a.Field("position", position);
  a.Field("typeShow", typeShow);
  a.Field("priority", priority);
  a.Field("maxNumOfPurchases", maxNumOfPurchases);
  a.Field("timeActive", timeActive);
  a.Field("lvActive", lvActive);
  a.Field("activeNewDay", activeNewDay);
  a.Field("activeOnStart", activeOnStart);
  a.Field("showInSection", showInSection);
  a.Field("levelStartSale", levelStartSale);
  a.Field("saleTime", saleTime);
  a.Field("passLevelDailyShow", passLevelDailyShow);
  a.Field("levelLoop", levelLoop);
  a.Field("lvShow", lvShow);
  a.Field("showAnyWhere", showAnyWhere);
  a.Field("posShow", posShow);
  a.Field("groupData", groupData);
}

void Db_PackDataSO::Fields(Archive& a) { a.Field("allPackData", allPackData); }

void DB_PackConfigSO::Fields(Archive& a) { a.Field("data", data); }

// A saleTime of 3600 gives 3,600,000. Below 1 the result is zero or negative and means a sale
// without end, so test for that before adding it to a start time.
int64_t DB_PackConfig::SaleTimeMs() const { return saleTime * kMsPerSecond; }

// Only the popup's half is read here; config_ keeps its defaults until SetConfig is called.
void DB_Pack::Fields(Archive& a) {
  a.Field("type", type);
  a.Field("prefabDir", prefabDir);
}

}  // namespace plumfall
