/*
 * Prepares the device's notification environment on every call, then reads the packaged table and
 * passes its entries to the Java side as JSON if its version is above the stored one.
 */
#include "kit/startup/local_notifications.h"

#include "base/archive.h"
#include "base/log.h"
#include "engine/assets/assets.h"
#include "kit/device/game_helper_android.h"
#include "platform/java_bridge.h"
#include "platform/preferences.h"

namespace plumfall {
namespace {

constexpr const char* kTable = "LocalNotify/Android/dataNotify";
constexpr const char* kVersionKey = "mem_ver_data_noti";

}  // namespace

void NotiData::Fields(Archive& a) {
  a.Field("id", id);
  a.Field("hour", hour);
  a.Field("minus", minus);
  a.Field("repeat", repeat);
  a.Field("titleNoti", titleNoti);
  a.Field("msgNoti", msgNoti);
}

void NotifyObject::Fields(Archive& a) {
  a.Field("ver", ver);
  a.Field("data", data);
}

std::string NotifyObject::data2String() const { return data.empty() ? std::string() : ToJson(data); }

std::map<std::string, NotiData> NotifyObject::getGroupNoti() const {
  std::map<std::string, NotiData> groups;
  // try_emplace keeps the first entry for a key, so a second one at 08:05 is dropped. Padding to
  // two digits makes the map's text order match the order of the day.
  for (const NotiData& entry : data) groups.try_emplace(Format("{:02}:{:02}", entry.hour, entry.minus), entry);
  return groups;
}

void SetUpLocalNotifications() {
  GameHelperAndroid::setupEnviromentNotify(std::string(kJavaPlayerClass), "app_icon");
  // A missing table is accepted silently and an unreadable one is logged. Neither touches the
  // stored version, so a later good table can still be taken up.
  const std::optional<std::string> text = Assets::Find(kTable);
  if (!text) return;
  const std::optional<NotifyObject> table = FromJson<NotifyObject>(*text);
  if (!table) return LogError("{} is not a table of notifications", kTable);
  if (Prefs().GetInt(kVersionKey) >= table->ver) return;
  // The version is recorded even for an empty table, although nothing is sent for it.
  Prefs().SetInt(kVersionKey, table->ver);
  if (!table->data.empty()) GameHelperAndroid::setupLocalNotifyNotify(table->data2String());
}

}  // namespace plumfall
