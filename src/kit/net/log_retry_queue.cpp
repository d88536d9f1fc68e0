#include "kit/net/log_retry_queue.h"

#include <algorithm>
#include <array>

#include "base/log.h"
#include "base/saturating.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/data_folder.h"

namespace plumfall::Myapi {
namespace {

constexpr std::string_view kFile = "log.dat";
constexpr std::string_view kSeparator = ";s;";
constexpr int kTriesAlwaysKept = 3;
constexpr int64_t kAgeAlwaysKeptMs = 3 * kMsPerDay;

std::string ToLine(const ObjectLog& event) {
  std::string line =
      Format("{1}{0}{2}{0}{3}{0}{4}", kSeparator, event.logId, event.tryCount, event.url, event.jsonData);
  // In JSON a line break can only be white space.
  std::ranges::replace(line, '\n', ' ');
  return line + '\n';
}

// The body comes last, so it may hold the separator itself.
std::optional<ObjectLog> FromLine(std::string_view line) {
  std::array<std::string_view, 3> fields;
  for (std::string_view& field : fields) {
    const size_t end = line.find(kSeparator);
    if (end == std::string_view::npos) return std::nullopt;
    field = line.substr(0, end);
    line.remove_prefix(end + kSeparator.size());
  }
  const std::optional<int64_t> logId = ParseLong(fields[0]);
  const std::optional<int> tryCount = ParseInt(fields[1]);
  if (!logId || !tryCount) return std::nullopt;
  return ObjectLog{*logId, *tryCount, std::string(fields[2]), std::string(TrimEnd(line, "\r"))};
}

bool IsHopeless(const ObjectLog& event) {
  return event.tryCount > kTriesAlwaysKept && SaturatingSubtract(Clock().NowMs(), event.logId) > kAgeAlwaysKeptMs;
}

void WarnOfFile(std::string_view operation) { LogWarning("dodev: ex=Cannot {} {}", operation, kFile); }

}  // namespace

LogRetryQueue::LogRetryQueue() {
  const std::optional<std::string> text = Files().Read(kFile);
  if (!text) {
    if (Files().Exists(kFile)) WarnOfFile("read");
    return;
  }
  endsMidLine_ = !text->empty() && !text->ends_with('\n');
  int unreadable = 0;
  for (const std::string& line : Split(*text, '\n', EmptyPieces::Drop)) {
    std::optional<ObjectLog> event = FromLine(line);
    if (!event) ++unreadable;
    if (event && !IsHopeless(*event)) entries_.push_back(std::make_shared<ObjectLog>(std::move(*event)));
  }
  // The file is kept as it was, and the events that could be read go on in a new one.
  if (unreadable > 0 &&
      Files().SetAside(kFile, Format("has {} line{} that cannot be read", unreadable, unreadable == 1 ? "" : "s")))
    Rewrite();
}

void LogRetryQueue::Append(ObjectLog event) {
  const bool isWritten = Files().Append(kFile, (endsMidLine_ ? "\n" : "") + ToLine(event));
  endsMidLine_ = !isWritten;
  if (!isWritten) return WarnOfFile("append to");
  entries_.push_back(std::make_shared<ObjectLog>(std::move(event)));
}

LogRetryQueue::Entry LogRetryQueue::BeginResend() {
  if (entries_.empty()) return nullptr;
  ObjectLog& oldest = *entries_.front();
  oldest.tryCount = SaturatingAdd(oldest.tryCount, 1);
  Rewrite();
  return entries_.front();
}

void LogRetryQueue::Remove(const Entry& entry) {
  if (std::erase(entries_, entry) > 0) Rewrite();
}

void LogRetryQueue::Rewrite() {
  std::string text;
  for (const auto& entry : entries_) text += ToLine(*entry);
  if (!Files().Write(kFile, text)) return WarnOfFile("write");
  endsMidLine_ = false;
}

}  // namespace plumfall::Myapi
