#include "kit/promotion/image_loader.h"

#include "base/log.h"
#include "base/text.h"
#include "core/storage/down_load_util.h"
#include "platform/data_folder.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

constexpr int kPictureData = static_cast<int>(DownloadKind::Image);

std::string InCache(const std::string& fileName) { return "caches/" + fileName; }

// A file that is not a picture is deleted, so that it will be downloaded again.
Picture ReadCached(const std::string& fileName) {
  const std::optional<std::string> bytes = Files().Read(InCache(fileName));
  if (!bytes) return {};
  if (std::optional<Picture> picture = Picture::Decode(*bytes)) return std::move(*picture);
  LogWarning("The cached picture {} is damaged", fileName);
  Files().Delete(InCache(fileName));
  return {};
}

void Download(const std::string& url, onLoadImageTexture callback) {
  DownLoadUtil::Fetch(url, [callback = std::move(callback)](const std::string& body) {
    if (const std::optional<Picture> picture = Picture::Decode(body)) return callback(*picture);
    LogWarning("A downloaded picture is not a sound PNG or JPEG");
  });
}

void DownloadToCache(const std::string& url, onLoadImageTexture callback) {
  Download(url, [name = ImageLoader::url2nameData(url, kPictureData), callback](const Picture& picture) {
    if (!Files().Write(InCache(name), picture.EncodePng()))
      LogWarning("dodev: ImageLoader-saveTextturetocache err={}", name);
    if (callback) callback(picture);
  });
}

bool LooksLikeWebAddress(std::string_view path) {
  const std::string lower = ToLower(path);
  return ContainsText(lower, "http://") || ContainsText(lower, "https://") || ContainsText(lower, "www");
}

}  // namespace

void ImageLoader::OnCreate() {
  if (!Instance()) *instance_ = this;
}

void ImageLoader::loadImageTexture(const std::string& url, int /*width*/, int /*height*/, onLoadImageTexture callback) {
  if (!Instance() || url.empty()) return;
  if (!IsCached(url)) return DownloadToCache(url, std::move(callback));
  if (!callback) return;
  Instance()->CallAfter(0, TimeMode::Unscaled, [url, callback] {
    const Picture picture = ReadCached(url2nameData(url, kPictureData));
    if (picture.IsEmpty()) return DownloadToCache(url, callback);
    callback(picture);
  });
}

void ImageLoader::loadTexttureFromCache(const std::string& fileName, int /*width*/, int /*height*/,
                                        onLoadImageTexture callback) {
  if (callback) callback(ReadCached(fileName));
}

bool ImageLoader::IsCached(std::string_view url) { return Files().Exists(InCache(url2nameData(url, kPictureData))); }

std::string ImageLoader::url2nameData(std::string_view url, int typeData) {
  return DownLoadUtil::url2nameData(url, static_cast<DownloadKind>(typeData));
}

Sprite ImageLoader::CreateSprite(const Picture& texture) { return Sprite(texture); }

void ImageLoader::loadImageFB(const std::string& userId, SpriteCallback callback, int width, int height) {
  const std::string url = Format("{}/{}/picture?width={}&height={}", Settings().GetString("links.socialPictures"),
                                 PercentEncode(userId), width, height);
  loadImageTexture(url, width, height, [callback](const Picture& picture) {
    if (callback) callback(CreateSprite(picture));
  });
}

void ImageLoader::SaveTexture(const Picture& texture, const std::string& name) {
  if (!Files().Write(name + ".png", texture.EncodePng())) LogWarning("dodev: ImageLoader-SaveTexture err={}", name);
}

void ImageLoader::LoadSprite(const std::string& name, int /*width*/, int /*height*/, const SpriteCallback& callback) {
  const std::optional<Picture> picture = Picture::Decode(Files().Read(name + ".png").value_or(""));
  if (picture && callback) callback(CreateSprite(*picture));
}

void ImageLoader::LoadSprite(const std::string& path, const std::string& name, int width, int height,
                             SpriteCallback callback) {
  if (!name.empty()) return LoadSprite(name, width, height, callback);
  if (!LooksLikeWebAddress(path)) return;
  Download(path, [name, callback](const Picture& picture) {
    if (callback) callback(CreateSprite(picture));
    SaveTexture(picture, name);
  });
}

}  // namespace plumfall
