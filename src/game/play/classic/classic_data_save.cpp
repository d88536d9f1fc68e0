/*
 * Names the stored fields of the classic board; changing a quoted key loses that value from boards
 * stored under the old one.
 */
#include "game/play/classic/classic_data_save.h"

#include "base/archive.h"

namespace plumfall {

void DevozData::Fields(Archive& a) {
  a.Field("type", type);
  a.Field("position", position);
}

void ClassicDataSave::Fields(Archive& a) {
  a.Field("listDevozData", listDevozData);
  a.Field("devozTypes", devozTypes);
  a.Field("score", score);
  a.Field("revived", revived);
  a.Field("runEnd", runEnd);
  a.Field("bestAtStart", bestAtStart);
}

}  // namespace plumfall
