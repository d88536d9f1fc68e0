/*
 * Runs a web-socket connection as a chain of asynchronous steps that advance only inside Poll. A
 * detached thread looks up the host; Poll picks up the result and starts the TCP connect, the TLS
 * handshake if the address is wss, and the web-socket upgrade, after which one read is kept
 * pending. Texts wait in a queue and are written one at a time. Each step records events for Poll
 * to return, and the first Failed or Closed stops the chain.
 */
#include "platform/web_socket_connection.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include "base/text.h"

namespace plumfall {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Endpoints = std::vector<asio::ip::tcp::endpoint>;
using Kind = WebSocketEvent::Kind;

// Applies twice: once to the TCP connect and TLS handshake together, then afresh to the web-socket
// upgrade. The look-up before them is not timed.
constexpr std::chrono::seconds kHandshakeTimeout{15};
// A peer that stays silent for half of this is pinged.
constexpr std::chrono::seconds kIdleTimeout{60};
// 1,048,576 bytes. A longer message makes the read fail, which ends the connection as Failed.
constexpr size_t kMaxMessageBytes = size_t{1} << 20;
// Keeps a peer that floods us from holding up the frame.
constexpr int kMaxStepsPerPoll = 512;

// The parts of a ws or wss address. The authority keeps its port and brackets for the upgrade
// request, while host and port are split out for the look-up. An authority of "h:81" followed by
// "?a=1" gives host "h", port "81" and target "/?a=1".
struct Address {
  static std::optional<Address> Parse(std::string_view url) {
    // Authority and target are written into the upgrade request, where a space or line break would
    // split it.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' '; })) return std::nullopt;
    const size_t schemeEnd = url.find("://");
    const std::string scheme = ToLower(url.substr(0, schemeEnd));
    if (schemeEnd == url.npos || (scheme != "ws" && scheme != "wss")) return std::nullopt;
    url = url.substr(0, url.find('#')).substr(schemeEnd + 3);

    Address address{.isSecure = scheme == "wss", .authority = std::string(url.substr(0, url.find_first_of("/?")))};
    const std::string_view authority = address.authority;
    const std::string_view target = url.substr(authority.size());
    // A request needs a path, so an empty target becomes "/".
    address.target = (target.starts_with('/') ? "" : "/") + std::string(target);

    // The colons of an IPv6 address stand inside brackets.
    const size_t colon = authority.ends_with(']') ? authority.npos : authority.rfind(':');
    // "[a::b]:81" splits at its last colon into host "a::b" and port "81"; "[a::b]" has no port
    // and takes the default.
    address.host = Trim(authority.substr(0, colon), "[]");
    address.port = colon != authority.npos ? authority.substr(colon + 1) : address.isSecure ? "443" : "80";
    return address.host.empty() ? std::nullopt : std::optional(address);
  }

  bool isSecure = false;
  std::string authority;
  std::string host;
  std::string port;
  std::string target;
};

// A look-up cannot be interrupted, so it gets a thread that nobody has to wait for at the exit.
std::future<Endpoints> LookUp(const Address& address) {
  // The address is copied into the task, since the connection may be destroyed while the look-up
  // still runs.
  std::packaged_task<Endpoints()> task([address] {
    asio::io_context context;
    beast::error_code noneFound;
    // The error is not passed on: it leaves the list empty, which Connect reports as a host that
    // cannot be found.
    const auto found = asio::ip::tcp::resolver(context).resolve(address.host, address.port, noneFound);
    return Endpoints(found.begin(), found.end());
  });
  std::future<Endpoints> endpoints = task.get_future();
  // The future of a packaged_task, unlike that of std::async, does not wait in its destructor, so
  // dropping the connection never blocks on the look-up.
  std::thread(std::move(task)).detach();
  return endpoints;
}

// Its handlers run only inside Poll and go with its context, which is why they may hold `this`.
template <bool kIsSecure>
class BeastConnection final : public WebSocketConnection {
 public:
  // A failure here is only recorded, and reaches the caller with the first Poll like any other.
  BeastConnection(std::optional<Address> address, const std::string& trustedCertificatesFile) {
    if (!address) {
      End(Kind::Failed, "Malformed address");
      return;
    }
    // Must come before MakeSecureStream, which reads the host from address_.
    address_ = std::move(*address);
    if constexpr (kIsSecure) {
      if (!MakeSecureStream(trustedCertificatesFile)) End(Kind::Failed, "Cannot set up certificate checks");
    } else {
      stream_.emplace(context_);
    }
    endpoints_ = LookUp(address_);
  }

  void Send(std::string text) override {
    outbox_.push_back(std::move(text));
    // A size of 1 means that no write was under way. With more, Written starts the next one, as a
    // stream takes only one write at a time. The connection may already have ended while the
    // socket is still handling earlier events of the same batch; the text is then never written.
    if (outbox_.size() == 1 && !hasEnded_) WriteNext();
  }

  void Close() override {
    isClosing_ = true;
    if (!isOpen_) return End(Kind::Closed);
    // If texts are waiting, a write is under way and Written leads on to the closing handshake
    // once the queue is empty.
    if (outbox_.empty() && !hasEnded_) WriteNext();
  }

  std::vector<WebSocketEvent> Poll() override {
    // get() leaves the future invalid, so Connect runs once.
    if (!hasEnded_ && endpoints_.valid() && endpoints_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      Connect(endpoints_.get());
    }
    // A context that has run out of work counts as stopped and would run nothing more until
    // restarted.
    context_.restart();
    // One handler at a time, so that nothing runs, and no event is added, after the one that ended
    // the connection.
    for (int step = 0; step < kMaxStepsPerPoll && !hasEnded_ && context_.poll_one() > 0;) ++step;
    return std::exchange(events_, {});
  }

 private:
  using Transport = std::conditional_t<kIsSecure, beast::ssl_stream<beast::tcp_stream>, beast::tcp_stream>;
  using Step = void (BeastConnection::*)();

  bool MakeSecureStream(const std::string& trustedCertificatesFile) {
    asio::ssl::context tls(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    // Set before the stream is made, because a TLS session copies these options from its context.
    // The session also holds its own reference to the context, so the local one may go.
    tls.set_verify_mode(asio::ssl::verify_peer);
    // The system's folder is read one certificate at a time; parsing its bundle would take several frames.
    const int isTrustSet = trustedCertificatesFile.empty()
                               ? SSL_CTX_set_default_verify_dir(tls.native_handle())
                               : SSL_CTX_load_verify_file(tls.native_handle(), trustedCertificatesFile.c_str());
    stream_.emplace(context_, tls);
    SSL* session = stream_->next_layer().native_handle();
    // Without the host check a valid certificate of some other host would pass. The second call
    // names the host in the handshake, for servers that hold several certificates.
    return isTrustSet && SSL_set1_host(session, address_.host.c_str()) &&
           SSL_set_tlsext_host_name(session, address_.host.c_str());
  }

  // The handler of an operation: it goes on with the next step, or ends the connection.
  auto Then(Step next) {
    return [this, next](beast::error_code error, auto&&...) {
      if (!error) return (this->*next)();
      // Once we are closing, an error such as a connection cut by the peer is just the end, so no
      // failure is reported.
      if (error == beast::websocket::error::closed || isClosing_) return End(Kind::Closed);
      End(Kind::Failed, error.message());
    };
  }

  void Connect(const Endpoints& endpoints) {
    if (endpoints.empty()) return End(Kind::Failed, "Cannot find the host " + address_.host);
    beast::tcp_stream& tcp = beast::get_lowest_layer(*stream_);
    tcp.expires_after(kHandshakeTimeout);
    tcp.async_connect(endpoints, Then(&BeastConnection::Secure));
  }

  void Secure() {
    if constexpr (kIsSecure) {
      stream_->next_layer().async_handshake(asio::ssl::stream_base::client, Then(&BeastConnection::Upgrade));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    // The deadline set in Connect would otherwise still fall and cut the open connection. The
    // web-socket stream's own timer takes over here, and also limits the closing handshake.
    beast::get_lowest_layer(*stream_).expires_never();
    stream_->set_option(beast::websocket::stream_base::timeout{kHandshakeTimeout, kIdleTimeout, true});
    stream_->read_message_max(kMaxMessageBytes);
    stream_->async_handshake(address_.authority, address_.target, Then(&BeastConnection::Opened));
  }

  void Opened() {
    isOpen_ = true;
    events_.push_back({Kind::Opened});
    ReadNext();
  }

  void ReadNext() { stream_->async_read(inbox_, Then(&BeastConnection::Received)); }

  void Received() {
    // The data is copied out and its type asked for before the buffer is cleared and the next read
    // begins.
    events_.push_back({Kind::Message, {beast::buffers_to_string(inbox_.data()), stream_->got_binary()}});
    inbox_.clear();
    ReadNext();
  }

  void WriteNext() {
    if (!outbox_.empty()) {
      // The operation only points at the text, which must stay in place until Written removes it.
      // Adding to the end of a deque does not move its elements.
      stream_->async_write(asio::buffer(outbox_.front()), Then(&BeastConnection::Written));
    } else if (isClosing_) {
      stream_->async_close(beast::websocket::close_code::normal, Then(&BeastConnection::Closed));
    }
  }

  void Written() {
    outbox_.pop_front();
    WriteNext();
  }

  void Closed() { End(Kind::Closed); }

  void End(Kind kind, std::string reason = {}) {
    // Only the first ending counts: a read and a write may both fail when the connection breaks.
    if (!std::exchange(hasEnded_, true)) events_.push_back({kind, {std::move(reason)}});
  }

  Address address_;
  std::future<Endpoints> endpoints_;
  beast::flat_buffer inbox_;
  std::deque<std::string> outbox_;
  std::vector<WebSocketEvent> events_;
  bool isOpen_ = false;
  bool isClosing_ = false;
  bool hasEnded_ = false;
  // Members are destroyed in reverse order: the stream goes before the context it uses, and the
  // context, with its pending handlers, before the buffers they refer to.
  asio::io_context context_;
  // Without compression, which our small messages do not need.
  std::optional<beast::websocket::stream<Transport, false>> stream_;
};

}  // namespace

std::unique_ptr<WebSocketConnection> WebSocketConnection::Start(const std::string& url,
                                                                const std::string& trustedCertificatesFile) {
  const std::optional<Address> address = Address::Parse(url);
  // A malformed address takes the plain variant below, whose constructor records the failure, so
  // the result is never null.
  if (address && address->isSecure) return std::make_unique<BeastConnection<true>>(address, trustedCertificatesFile);
  return std::make_unique<BeastConnection<false>>(address, trustedCertificatesFile);
}

}  // namespace plumfall
