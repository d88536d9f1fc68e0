/*
 * Hands out configuration in two steps: Fetch() reads the file and the overrides into fetched_,
 * and Activate() copies that to active_, the only source of StringValue(). Fetched values thus
 * stay unseen until they are activated.
 */
#include "desktop/analytics/remote_config_stand_in.h"

#include "base/log.h"
#include "desktop/analytics/answer_later.h"
#include "engine/assets/assets.h"
#include "platform/files.h"
#include "platform/settings.h"

namespace plumfall {
namespace {

std::optional<Json> ReadValues() {
  const std::string name = Settings().GetString("remoteConfig");
  if (name.empty()) return Json::Object();
  // A packaged asset's name takes precedence; any other name is used as a path.
  const std::optional<std::string> text = ReadFile(Assets::PathOf(name).value_or(name));
  std::optional<Json> values = Json::Parse(text.value_or(""));
  if (values && values->IsObject()) return values;
  LogWarning("The remote configuration {} {}", name, text ? "is not a JSON object" : "cannot be read");
  return std::nullopt;
}

}  // namespace

void RemoteConfigStandIn::Fetch(std::function<void(bool)> done) {
  status_ = FetchStatus::Pending;
  AnswerLater(answerDelay, [this, done] {
    std::optional<Json> values = ReadValues();
    status_ = values ? FetchStatus::Success : FetchStatus::Failure;
    // After a failed read the values of the last good fetch stay in place.
    if (values) {
      fetched_ = std::move(*values);
      // Applied last so that they win over the file, and read only when the delay is over.
      for (const auto& [key, value] : overrides.Members()) fetched_.Set(key, value);
    }
    done(true);
  });
}

void RemoteConfigStandIn::Activate(std::function<void()> done) {
  AnswerLater(0, [this, done] {
    active_ = fetched_;
    done();
  });
}

std::string RemoteConfigStandIn::StringValue(std::string_view key) const {
  const Json& value = active_[key];
  // A key set to null reads as an empty string, while the number 5 reads as the text 5.
  if (value.IsNull()) return {};
  return value.IsString() ? *value.AsString() : value.Write();
}

}  // namespace plumfall
