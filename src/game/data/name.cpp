/*
 * Reads the three name lists as one packaged table, which Tables hands out by constant reference.
 */
#include "game/data/name.h"

#include "game/data/record_fields.h"

namespace plumfall {

const Name& Name::Tables() { return PackagedTable<Name>("Data/Names"); }

void Name::Fields(Archive& a) {
  a.Field("namesChapter", namesChapter);
  a.Field("namesUser", namesUser);
  a.Field("countries", countries);
}

}  // namespace plumfall
