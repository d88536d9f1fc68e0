/*
 * Turns messages and plug-in callbacks into the bridge's signals. Both routes end in the same CB
 * methods: OnMessage picks one by the message's name, while MyAdsOpenAndroid looks up the
 * registered bridge at each callback.
 */
#include "kit/ad_networks/inactive/my_ads_open.h"

namespace plumfall {
namespace {

constexpr size_t kShortestPath = 5;

}  // namespace

void MyAdsOpenBridge::OnCreate() {
  // The first live bridge keeps the registration; a later one leaves before it takes the object
  // name.
  if (Instance()) return;
  *instance_ = this;
  Object().name = kObjectName;
}

void MyAdsOpenBridge::OnMessage(std::string_view method, std::string_view argument) {
  if (method == "iOSCBLoaded") CBLoaded();
  if (method == "iOSCBLoadFail") CBLoadFail(std::string(argument));
  if (method == "iOSCBOpen") CBOpen();
  if (method == "iOSCBClose") CBClose();
}

void MyAdsOpenBridge::load(const std::string& path, bool /*isCache*/) {
  // A path of four characters or fewer fails at once; a longer one raises no event here.
  if (path.size() < kShortestPath) CBLoadFail("Path not correct");
}

void MyAdsOpenAndroid::onLoaded() {
  if (MyAdsOpenBridge* bridge = MyAdsOpenBridge::Instance()) bridge->CBLoaded();
}

void MyAdsOpenAndroid::onLoadFail(const std::string& err) {
  if (MyAdsOpenBridge* bridge = MyAdsOpenBridge::Instance()) bridge->CBLoadFail(err);
}

void MyAdsOpenAndroid::onStart() {
  if (MyAdsOpenBridge* bridge = MyAdsOpenBridge::Instance()) bridge->CBOpen();
}

void MyAdsOpenAndroid::onClose() {
  if (MyAdsOpenBridge* bridge = MyAdsOpenBridge::Instance()) bridge->CBClose();
}

}  // namespace plumfall
