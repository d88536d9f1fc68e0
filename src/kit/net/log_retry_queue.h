#pragma once
// The events that the log server has not confirmed, oldest first, mirrored in the file "log.dat".

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace plumfall::Myapi {

struct ObjectLog {
  // When it first failed, in Unix milliseconds.
  int64_t logId = 0;
  // Resends begun.
  int tryCount = 0;
  std::string url;
  std::string jsonData;
};

class LogRetryQueue {
 public:
  using Entry = std::shared_ptr<const ObjectLog>;

  // Loads the file, leaving out events that are both old and often tried. A file with a line that cannot be read is set
  // aside (see SetAsideDamaged), and the events that could be read are written to a new one.
  LogRetryQueue();

  // An event that cannot be written to the file is not kept.
  void Append(ObjectLog event);
  // Counts a try of the oldest event and gives it; null when there is none.
  [[nodiscard]] Entry BeginResend();
  // Does nothing for an entry that has left already.
  void Remove(const Entry& entry);

 private:
  void Rewrite();

  std::deque<std::shared_ptr<ObjectLog>> entries_;
  // The file was cut short, so the next line must not join its last one.
  bool endsMidLine_ = false;
};

}  // namespace plumfall::Myapi
