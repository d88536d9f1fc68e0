/*
 * Carries the cached events over a web socket. Opening the socket sends the login, and a reply
 * that accepts it sets isLogged_, after which a new event sends whatever waits. Acknowledgements
 * remove events from the cache, and a lost connection clears the login until the socket opens and
 * logs in again.
 */
#include "game/backend/log_channel.h"

#include "base/archive.h"
#include "base/log.h"
#include "base/random.h"
#include "game/data/preference.h"
#include "kit/device/game_helper.h"
#include "kit/startup/app_config.h"
#include "platform/web_socket.h"

namespace plumfall {
namespace {

constexpr Preference<std::string> kPlayerUuid{"p_uuid_x"};
constexpr size_t kShortestPlayerUuid = 2;
constexpr int kNameNumbers = 100'000;
constexpr std::string_view kMask = "***";
constexpr JsonOptions kWireForm{.omitDefaults = true};
// A long backlog goes out over many frames.
constexpr int kSendsAtOnce = 32;

void Diagnose(std::string_view text) { LogInfo("<color=#34FF00>LogServer: + {}</color>", text); }

// The message without the player's credential, even where the backend quotes it in a text of its own.
std::string Masked(Json message) {
  if (message.Has("playerUUID")) message.Set("playerUUID", kMask);
  const std::string known = kPlayerUuid.Get();
  // The message is already JSON text here, so the credential is looked for in its escaped form.
  return known.size() < kShortestPlayerUuid ? message.Write() : ReplaceAll(message.Write(), EscapeJson(known), kMask);
}

AuthenticationData Credentials() {
  AuthenticationData auth;
  auth.appVersion = AppConfig::versionText();
  // A known player logs in by the stored id alone; otherwise the device id and a made-up name go
  // out, where the number 42 gives "Player_ID_00042".
  if (const std::string known = kPlayerUuid.Get(); known.size() >= kShortestPlayerUuid) {
    auth.playerUUID = known;
    return auth;
  }
  if (const GameHelper* device = GameHelper::Instance()) auth.deviceId = device->deviceid();
  auth.name = Format("Player_ID_{:05}", SharedRandom().Range(0, kNameNumbers));
  return auth;
}

}  // namespace

LogChannel::LogChannel(const std::string& url) : socket_(WebSockets().Create(url)) {
  Diagnose(url);
  socket_->OnOpen.Connect(this, &LogChannel::SendLogin);
  socket_->OnMessage.Connect(this, &LogChannel::Receive);
  socket_->OnClose.Connect(this, &LogChannel::OnLost);
  socket_->OnError.Connect(this, [this](const std::string& error) {
    Diagnose(error);
    OnLost();
  });
  socket_->Connect();
}

// Defined here because the header only declares WebSocket, and destroying the unique_ptr needs the
// whole type.
LogChannel::~LogChannel() = default;

std::string LogChannel::PlayerUUID() { return kPlayerUuid.Get(); }

void LogChannel::Trace(const ObjectLog& event) { Diagnose(ToJson(event, kWireForm)); }

void LogChannel::Add(ObjectLog event) {
  cache_.Add(std::move(event));
  if (isLogged_) {
    SendWaiting();
  } else {
    socket_->Connect();
  }
}

void LogChannel::EndFrame() {
  if (hasBacklog_) SendWaiting();
  Save();
}

void LogChannel::Close() {
  Save();
  if (socket_->State() != WebSocketState::Closed) socket_->Close();
}

void LogChannel::SendLogin() {
  const Json login = ToJsonValue(LoginData{Credentials()}, kWireForm);
  Diagnose(Masked(login));
  socket_->SendText(login.Write());
}

void LogChannel::Receive(const WebSocketMessage& message) {
  const Json reply = message.isBinary ? Json() : Json::Parse(message.data).value_or(Json());
  // What cannot be read cannot be masked either.
  if (!reply.IsObject()) return Diagnose(Format("Ignored a message of {} bytes", message.data.size()));

  // Comes before the reply is written to the log, so that an id it has just given is already
  // stored and Masked can find it anywhere in the text.
  if (!isLogged_) CheckLogin(reply);
  Diagnose(Masked(reply));
  if (const std::optional<int> number = reply["log"]["ack"].AsInt()) cache_.Acknowledge(*number);
}

void LogChannel::CheckLogin(const Json& reply) {
  // A numeric "auth" is refused before AsBool is asked, so only a true that is not a number
  // counts.
  if (reply["auth"].IsNumber() || reply["auth"].AsBool() != true) return;
  // An id that is already stored is kept, whatever the reply gives. Without one, the login counts
  // only if the reply brings an id.
  if (kPlayerUuid.Get().empty()) {
    const std::string given = reply["playerUUID"].AsString().value_or("");
    if (given.empty()) return;
    kPlayerUuid.Set(given);
  }
  isLogged_ = true;
}

void LogChannel::OnLost() {
  isLogged_ = false;
  hasBacklog_ = false;
}

void LogChannel::SendWaiting() {
  hasBacklog_ = false;
  // Checked before TakeUnsent, which marks an event as sent; otherwise events would be used up on
  // a closed socket.
  if (socket_->State() != WebSocketState::Open) return;
  for (int sent = 0; sent < kSendsAtOnce; ++sent) {
    const ObjectLog* event = cache_.TakeUnsent();
    if (!event) return;
    std::string text = ToJson(*event, kWireForm);
    Diagnose(text);
    socket_->SendText(std::move(text));
  }
  // Reached only after a full round of 32. With 70 events waiting, three calls send 32, 32 and 6,
  // and the last one leaves the flag cleared.
  hasBacklog_ = true;
}

}  // namespace plumfall
