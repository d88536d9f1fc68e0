/*
 * Names the members of each play-mode record for an Archive, one Fields method per record. A
 * holder passes its list or nested record as one field.
 */
#include "game/data/config_assets.h"

#include "game/data/record_fields.h"

namespace plumfall {

void BackGroundData::Fields(Archive& a) {
  // Pictures go through SpriteField, the other members through the Archive's own Field.
  SpriteField(a, "bg", bg);
  SpriteField(a, "box", box);
}

void BackgroundSO::Fields(Archive& a) { a.Field("backGroundDatas", backGroundDatas); }

void ConfigDevoz::Fields(Archive& a) {
  a.Field("mass", mass);
  a.Field("gravityScale", gravityScale);
  a.Field("dampingRatio", dampingRatio);
  a.Field("frequency", frequency);
}

void ConfigSO::Fields(Archive& a) { a.Field("defaultDevozConfig", defaultDevozConfig); }

void DB_ConfigDevozStats::Fields(Archive& a) {
  // The quoted names are the keys in the data, so a member can be renamed freely but its key has
  // to change together with the data.
  a.Field("devozType", devozType);
  a.Field("setUpType", setUpType);
  a.Field("mass", mass);
  a.Field("gravityScale", gravityScale);
  a.Field("radiusCircleCollider2D", radiusCircleCollider2D);
  a.Field("dampingRatioSpringJoint2D", dampingRatioSpringJoint2D);
  a.Field("frequencySpringJoint2D", frequencySpringJoint2D);
  a.Field("breakForceSpringJoint2D", breakForceSpringJoint2D);
  a.Field("rootRadiusCircleCollider2D", rootRadiusCircleCollider2D);
  a.Field("rootMass", rootMass);
  a.Field("rootGravityScale", rootGravityScale);
  a.Field("offsetCollider2D", offsetCollider2D);
}

void LevelDataObjectSO::Fields(Archive& a) { a.Field("levelData", levelData); }

}  // namespace plumfall
