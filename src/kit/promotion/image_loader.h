#pragma once
// Pictures by web address, kept as PNG files in the download cache. They wait their turn in DownLoadUtil's queue.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/picture.h"
#include "engine/assets/sprite.h"
#include "engine/scene/component.h"

namespace plumfall {

using onLoadImageTexture = std::function<void(const Picture&)>;

// Callbacks may be empty. One that captures an object must be Guarded.
class ImageLoader : public Component {
 public:
  using SpriteCallback = std::function<void(const Sprite&)>;

  [[nodiscard]] static ImageLoader* Instance() { return instance_->Get(); }

  // Calls back on a later frame, and not at all if the picture cannot be had. The size is only a wish: the picture
  // comes as it is.
  static void loadImageTexture(const std::string& url, int width, int height, onLoadImageTexture callback = {});

  // The picture in that file of the cache, or an empty one.
  static void loadTexttureFromCache(const std::string& fileName, int width, int height, onLoadImageTexture callback);
  [[nodiscard]] static bool IsCached(std::string_view url);

  // The name of an address's cache file. The type is 0 for a text, 1 for a picture, anything else for other data.
  [[nodiscard]] static std::string url2nameData(std::string_view url, int typeData);

  // Empty for an empty picture.
  [[nodiscard]] static Sprite CreateSprite(const Picture& texture);

  // The picture of a social network's user.
  static void loadImageFB(const std::string& userId, SpriteCallback callback, int width, int height);

  // Pictures kept by name in the data folder. The callback is not called for a missing one.
  static void SaveTexture(const Picture& texture, const std::string& name);
  static void LoadSprite(const std::string& name, int width, int height, const SpriteCallback& callback);
  // Without a name, it downloads the path if that is a web address.
  static void LoadSprite(const std::string& path, const std::string& name, int width, int height,
                         SpriteCallback callback);

 private:
  void OnCreate() override;

  static inline AppStatic<Handle<ImageLoader>> instance_;
};

}  // namespace plumfall
