/*
 * Builds the store addresses of a package and answers the other questions from the build settings
 * or a compile-time constant. Both store addresses share one query builder, so the id is escaped
 * in the same way.
 */
#include "kit/startup/app_config.h"

#include "base/text.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

// A package id may come from the remote configuration.
std::string DetailsQuery(const std::string& packageId) { return "details?id=" + PercentEncode(packageId); }

}  // namespace

// Because of the escaping, an id such as "a&b" becomes "a%26b" and cannot add a parameter.
std::string AppConfig::urlstore(const std::string& packageId) { return "market://" + DetailsQuery(packageId); }

std::string AppConfig::urlstorehttp(const std::string& packageId) {
  return Settings().GetString("links.storeHost") + "/store/apps/" + DetailsQuery(packageId);
}

std::string AppConfig::versionText() { return PLUMFALL_VERSION; }

std::string AppConfig::appid() { return Settings().GetString("app.packageId"); }

std::string AppConfig::urlPolicy() { return Settings().GetString("links.privacyPolicy"); }

std::string AppConfig::urlSocial() { return Settings().GetString("backend.url"); }

}  // namespace plumfall
