#pragma once
// The packaged table of reminders that the device shows while the game is closed.

#include <map>
#include <string>
#include <vector>

namespace plumfall {

class Archive;

struct NotiData {
  void Fields(Archive& a);

  int id = 0;
  int hour = 0;
  // The minute.
  int minus = 0;
  // The device reads it: weekdays such as "mon,wed".
  std::string repeat;
  std::string titleNoti;
  std::string msgNoti;
};

struct NotifyObject {
  void Fields(Archive& a);

  // The entries as a JSON list; the empty text for none.
  [[nodiscard]] std::string data2String() const;
  // The first entry of each time of day, under a key such as "08:05".
  [[nodiscard]] std::map<std::string, NotiData> getGroupNoti() const;

  // The device is given the table again only when this rises.
  int ver = 0;
  std::vector<NotiData> data;
};

void SetUpLocalNotifications();

}  // namespace plumfall
