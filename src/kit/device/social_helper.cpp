/*
 * Registers the first instance, fetches the player's picture through ImageLoader, and forwards
 * sign-in and score calls to a Java class by name. The sign-in state is only read here, never
 * changed.
 */
#include "kit/device/social_helper.h"

#include "base/log.h"
#include "engine/ui/image.h"
#include "kit/device/game_helper_android.h"
#include "kit/device/java_helper.h"
#include "kit/promotion/image_loader.h"

namespace plumfall {
namespace {

constexpr std::string_view kServiceClass = "com.helper.game.VroqHelper";
constexpr size_t kShortestUrl = 6;
constexpr int kAvatarPixels = 100;

}  // namespace

void SocialHelper::OnCreate() {
  if (!Instance()) *instance_ = this;
}

// The callback is taken by value because it has to outlive the wait. Afterwards states 0, 1 and 2
// leave it uncalled; another state, such as 3, reports status 0 with empty texts.
Routine SocialHelper::authentSocialDelay(LoginCallback onLoginService, float seconds) const {
  LogInfo("dodev: social authentSocialDelay 1");
  co_await WaitSeconds(seconds);
  LogInfo("dodev: social authentSocialDelay 2");
  if (stateAuthent == 0) {
    LogInfo("dodev: social authentSocialDelay 3");
  } else if (stateAuthent != 1 && stateAuthent != 2 && onLoginService) {
    onLoginService(0, "", "", "");
  }
}

bool SocialHelper::checkGamePlayInstalled() {
  LogInfo("dodev: checkGamePlayInstalled");
  return GameHelperAndroid::checkPackageAppIsPresent("com.google.android.play.games");
}

void SocialHelper::showAvatar(Handle<Image> img, std::function<void(bool)> cb) const {
  const std::string url = getImgUrl();
  // A url shorter than six characters counts as no picture, and the callback hears false before
  // this method returns.
  if (url.size() < kShortestUrl) {
    if (cb) cb(false);
    return;
  }
  ImageLoader::loadImageTexture(url, kAvatarPixels, kAvatarPixels, [img, cb](const Picture& picture) {
    // The image may be gone once the picture arrives, so the handle is tested then; in that case
    // the callback gets false.
    if (img) img->sprite = ImageLoader::CreateSprite(picture);
    if (cb) cb(static_cast<bool>(img));
  });
}

void SocialHelper::javaAuthen() { CallJavaHelper(kServiceClass, "login"); }

void SocialHelper::javaSubmitscore(int score, const std::string& lid) {
  CallJavaHelper(kServiceClass, "submitScore", score, lid);
}

void SocialHelper::javaShowLeaderboard() { CallJavaHelper(kServiceClass, "showLeaderBoard"); }

}  // namespace plumfall
