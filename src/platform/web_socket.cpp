/*
 * Raises a socket's signals only while its client is polled. Connect starts a connection; each
 * client Poll then visits the live sockets, takes the events their connections have gathered and
 * turns them into state changes and signals. The caller owns the socket, while the client keeps a
 * handle that turns null once the socket is destroyed.
 */
#include "platform/web_socket.h"

#include <utility>
#include <vector>

#include "base/handle.h"
#include "platform/web_socket_connection.h"

namespace plumfall {
namespace {

class PolledSocket final : public WebSocket, public Tracked {
 public:
  PolledSocket(std::string url, std::string trustedCertificatesFile)
      : url_(std::move(url)), trustedCertificatesFile_(std::move(trustedCertificatesFile)) {}

  void Connect() override {
    if (state_ != WebSocketState::Closed) return;
    connection_ = WebSocketConnection::Start(url_, trustedCertificatesFile_);
    state_ = WebSocketState::Connecting;
  }

  void SendText(std::string text) override {
    if (state_ == WebSocketState::Open) connection_->Send(std::move(text));
  }

  void Close() override {
    // Past this check the state is Connecting or Open, and in both connection_ is set. OnClose
    // follows from a later Poll.
    if (state_ == WebSocketState::Closed || state_ == WebSocketState::Closing) return;
    state_ = WebSocketState::Closing;
    connection_->Close();
  }

  [[nodiscard]] WebSocketState State() const override { return state_; }

  // Any handler may destroy this socket.
  void Poll() {
    if (!connection_) return;
    const Handle<PolledSocket> self(this);
    // The event list is a value of its own, so it outlives the connection that Closed() drops and
    // even the socket. `self` is tested before each step because the handler before it may have
    // destroyed the socket. One Failed event passes two of the tests and so gives OnError, then
    // OnClose.
    for (const auto& [kind, message] : connection_->Poll()) {
      if (self && kind == Kind::Opened) Opened();
      if (self && kind == Kind::Message) OnMessage.Emit(message);
      if (self && kind == Kind::Failed) Failed(message.data);
      if (self && (kind == Kind::Failed || kind == Kind::Closed)) Closed();
    }
  }

 private:
  using Kind = WebSocketEvent::Kind;

  void Opened() {
    state_ = WebSocketState::Open;
    OnOpen.Emit();
  }

  // Not yet Closed, so that no new attempt can begin before this one's OnClose.
  void Failed(const std::string& reason) {
    state_ = WebSocketState::Closing;
    OnError.Emit(reason);
  }

  void Closed() {
    // Dropped before OnClose, so that a handler may call Connect at once without its new
    // connection being wiped here.
    connection_.reset();
    state_ = WebSocketState::Closed;
    OnClose.Emit();
  }

  std::string url_;
  std::string trustedCertificatesFile_;
  WebSocketState state_ = WebSocketState::Closed;
  std::unique_ptr<WebSocketConnection> connection_;
};

class PolledClient final : public WebSocketClient {
 public:
  explicit PolledClient(std::string trustedCertificatesFile)
      : trustedCertificatesFile_(std::move(trustedCertificatesFile)) {}

  std::unique_ptr<WebSocket> Create(std::string url) override {
    auto socket = std::make_unique<PolledSocket>(std::move(url), trustedCertificatesFile_);
    sockets_.emplace_back(socket.get());
    return socket;
  }

  void Poll() override {
    std::erase_if(sockets_, [](const Handle<PolledSocket>& socket) { return !socket; });
    // By index, as a handler may create a socket.
    for (size_t i = 0, count = sockets_.size(); i < count; ++i) {
      if (sockets_[i]) sockets_[i]->Poll();
    }
  }

 private:
  std::string trustedCertificatesFile_;
  std::vector<Handle<PolledSocket>> sockets_;
};

}  // namespace

std::unique_ptr<WebSocketClient> MakeWebSocketClient(std::string trustedCertificatesFile) {
  return std::make_unique<PolledClient>(std::move(trustedCertificatesFile));
}

}  // namespace plumfall
