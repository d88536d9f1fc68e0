#include "app/assembly.h"
#include "game/data/data_manager.h"
#include "game/ui/ads_helper_wrapper.h"

namespace plumfall {
namespace {

void WireAdFacade() {
  DataManager::hooks->countFullScreenAd.Connect(nullptr, [] { ++*AdsHelperWrapper::countShowFull; });
}

}  // namespace

void WireHooks() { WireAdFacade(); }

}  // namespace plumfall
