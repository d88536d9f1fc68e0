/*
 * Names the members of the settings records for an Archive, for packaged tables and remote texts
 * alike. ConfigPackShowFrequency has no part in this, as ConfigManager builds it from
 * "level:frequency" pairs.
 */
#include "game/data/config_records.h"

#include "game/data/record_fields.h"

namespace plumfall {

void FeatureInfo::Fields(Archive& a) {
  a.Field("feature", feature);
  a.Field("levelUnlock", levelUnlock);
}

void FeatureConfigSO::Fields(Archive& a) { a.Field("config", config); }

void BonusTimeSystem::Fields(Archive& a) {
  a.Field("levelShow", levelShow);
  a.Field("ticketTimeBonus", ticketTimeBonus);
  a.Field("adTimeBonus", adTimeBonus);
  a.Field("ticketTimeRevive", ticketTimeRevive);
  a.Field("adTimeRevive", adTimeRevive);
}

void ConfigShowAdsBreak::Fields(Archive& a) {
  a.Field("mode", mode);
  a.Field("levelStart", levelStart);
  a.ArrayField("steps", steps);
}

void DataLevelStatsConfig::Fields(Archive& a) {
  a.Field("version", version);
  // The strings of this record and the next go through NullableField, the numbers through Field.
  NullableField(a, "LevelDefault", LevelDefault);
}

void ConfigLevelOrder::Fields(Archive& a) {
  NullableField(a, "version", version);
  NullableField(a, "levelOrder", levelOrder);
}

}  // namespace plumfall
