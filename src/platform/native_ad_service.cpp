/*
 * Owns one service; a pointer from Current lasts at most until the next Install, which destroys
 * the service it replaces.
 */
#include "platform/native_ad_service.h"

#include "base/app_static.h"

namespace plumfall {
namespace {

AppStatic<std::unique_ptr<NativeAdService>> installed;

}  // namespace

void NativeAdService::Install(std::unique_ptr<NativeAdService> service) { *installed = std::move(service); }

NativeAdService* NativeAdService::Current() { return installed->get(); }

}  // namespace plumfall
