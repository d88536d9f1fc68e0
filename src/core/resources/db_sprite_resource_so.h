#pragma once
// The display name, icon and background of each resource, from assets/Data/Sprite_Resource_SO.json.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/resources/data_resource.h"

namespace plumfall {

struct DB_SpriteResource {
  [[nodiscard]] const std::string& Name() const { return name; }
  void Fields(Archive& a);

  std::string name;
  DataTypeResource type;
  int16_t idIcon = 0;
  int16_t idBg = 0;
};

// A key without a row has no name and no sprites. An index is clamped into its list.
class DB_SpriteResourceSO {
 public:
  struct Sprites {
    Sprite icon;
    Sprite bg;
  };

  // Never null.
  [[nodiscard]] static const DB_SpriteResourceSO* Instance();

  // Indexes the rows. Of two with one key the first wins, and the second is an error.
  void Initialize();

  [[nodiscard]] std::optional<std::string> GetNameResource(DataTypeResource key) const;
  [[nodiscard]] Sprite GetIcon(DataTypeResource key) const;
  [[nodiscard]] Sprite GetBg(DataTypeResource key) const;
  [[nodiscard]] Sprite GetIcon(int index) const;
  [[nodiscard]] Sprite GetBg(int index) const;
  [[nodiscard]] Sprite getIcon(int index) const { return GetIcon(index); }
  [[nodiscard]] Sprite getBg(int index) const { return GetBg(index); }
  [[nodiscard]] Sprites GetSprite(DataTypeResource key) const { return {GetIcon(key), GetBg(key)}; }
  [[nodiscard]] Sprites GetSprite(int idIcon, int idBg) const { return {GetIcon(idIcon), GetBg(idBg)}; }

  // What to draw for a line: its own sprite, or the one at its index, or the one for its key.
  [[nodiscard]] Sprite IconOf(const DataResource& line) const;
  [[nodiscard]] Sprite BgOf(const DataResource& line) const;

  void Fields(Archive& a);

  std::vector<DB_SpriteResource> matchTypeId;
  // Names of sprites.
  std::vector<std::string> icon;
  std::vector<std::string> bg;

 private:
  [[nodiscard]] const DB_SpriteResource* Find(DataTypeResource key) const;

  std::map<std::string, DB_SpriteResource> dicSpriteResource_;
};

}  // namespace plumfall
