/*
 * Reads remote values in two layers: plain keys, which all start from RemoteText, and typed
 * members of a parsed document through RemoteObject. Absence comes back as an empty optional or a
 * null, and a wrong type becomes a RemoteValueError. RemoteDocument is milder: text that is no
 * JSON object is logged and treated like an absent key.
 */
#include "kit/remote_config/remote_values.h"

#include <cmath>

#include "base/calendar.h"
#include "base/log.h"
#include "base/saturating.h"
#include "base/text.h"
#include "platform/remote_config_service.h"

namespace plumfall {

std::optional<std::string> RemoteText(std::string_view key) {
  const RemoteConfigService* service = RemoteConfigService::Current();
  // With no service the text is empty, which reads as absent. A key therefore cannot be used to
  // deliver an empty text.
  std::string text = service ? service->StringValue(key) : "";
  return text.empty() ? std::nullopt : std::optional(std::move(text));
}

std::optional<int> RemoteInt(std::string_view key) {
  const std::optional<std::string> text = RemoteText(key);
  if (!text) return std::nullopt;
  const std::optional<int64_t> number = ParseLong(*text);
  if (!number) throw RemoteValueError(Format("\"{}\" is not a whole number", key));
  // Parsing in 64 bits first lets "3000000000" end as 2147483647 instead of being refused.
  return SaturatingCast<int>(*number);
}

Json RemoteDocument(std::string_view key) {
  const std::optional<std::string> text = RemoteText(key);
  if (!text) return {};
  if (std::optional<Json> document = Json::Parse(*text); document && document->IsObject()) return std::move(*document);
  LogWarning("Skipping the remote \"{}\", which is not a JSON object", key);
  return {};
}

// Keeps a reference to the value, not a copy, so the document must outlive this object.
RemoteObject::RemoteObject(std::string_view name, const Json& value) : name_(name), value_(value) {
  if (!value.IsObject()) throw RemoteValueError(Format("\"{}\" is not an object", name));
}

void RemoteObject::Refuse(std::string_view key, std::string_view fault) const {
  throw RemoteValueError(Format("\"{}\" of \"{}\" is {}", key, name_, fault));
}

std::optional<int> RemoteObject::Int(std::string_view key) const {
  const Json* member = value_.Find(key);
  if (!member) return std::nullopt;
  std::optional<int> number;
  if (member->IsString()) number = ParseInt(*member->AsString());
  // Under the default rounding mode a half goes to the even neighbour: 2.5 reads as 2 and 3.5 as
  // 4.
  if (member->IsNumber()) number = Json(std::nearbyint(member->AsDouble().value_or(NAN))).AsInt();
  if (!number) Refuse(key, "not a 32-bit integer");
  return number;
}

std::optional<std::string> RemoteObject::Text(std::string_view key) const {
  // Null is answered here, before Member compares kinds.
  if (value_.Has(key) && value_[key].IsNull()) return "";
  const Json* member = Member(key, Json::Kind::String);
  return member ? member->AsString() : std::nullopt;
}

const Json* RemoteObject::Member(std::string_view key, Json::Kind kind) const {
  const Json* member = value_.Find(key);
  if (member && member->Type() != kind) Refuse(key, "of the wrong type");
  return member;
}

int RemoteObject::RequiredInt(std::string_view key) const {
  if (!value_.Has(key)) Refuse(key, "missing");
  // Int is empty just for an absent member, which the test above has ruled out, so the dereference
  // holds.
  return *Int(key);
}

std::string RemoteObject::RequiredText(std::string_view key) const {
  if (!value_.Has(key)) Refuse(key, "missing");
  return *Text(key);
}

void RemoteObject::Read(std::string_view key, int& field) const { field = Int(key).value_or(field); }

void RemoteObject::ReadSecondsAsMs(std::string_view key, int& field) const {
  // 3 gives 3000, while 3000000 would pass the range of an int and gives its upper end.
  if (const std::optional<int> seconds = Int(key)) field = SaturatingMultiply(*seconds, kMsPerSecond);
}

bool RemoteObject::Read(std::string_view key, std::string& field) const {
  const std::optional<std::string> text = Text(key);
  if (text) field = *text;
  return text.has_value();
}

}  // namespace plumfall
