/*
 * Runs a real HTTP and web socket server on the loopback address, plain or with TLS, for tests of
 * network code. An accepting thread gives each connection its own thread, which reads one request,
 * records it, picks a reply from the routes and then either sends the reply's bytes or goes on as
 * a web socket. The test's thread shares the routes, records and command queues with them under
 * one mutex. It never writes to a socket itself: it queues commands, which the connection's thread
 * runs.
 */
#include "support/loopback_server.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <poll.h>

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <list>
#include <map>
#include <mutex>
#include <thread>

#include "base/format.h"
#include "support/temp_folder.h"

namespace plumfall {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using Request = beast::http::request<beast::http::string_body>;

constexpr const char* kHost = "127.0.0.1";
// The longest that an idle wait lasts before its loop looks again for a stop or for queued
// commands.
constexpr int kPollMs = 2;

// Subject and issuer are the same, so a client has to be given the PEM file to accept the
// certificate. Only the certificate is written there; the private key stays in memory.
void UseSelfSignedCertificate(asio::ssl::context& tls, const std::string& pemFile) {
  constexpr long kValidSeconds = 24 * 60 * 60;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  // Validity starts a day back and ends a day ahead, so a clock that is somewhat off still falls
  // within it.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -kValidSeconds);
  X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
  X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
  // A client that connects to an IP address looks for it among the alternative names, not in the
  // common name.
  X509_EXTENSION* names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, Format("IP:{}", kHost).c_str());
  X509_add_ext(certificate, names, -1);
  // X509_add_ext stored a copy, so this one is still ours to free.
  X509_EXTENSION_free(names);
  X509_set_pubkey(certificate, key.get());
  // The signature covers the fields set above, so it has to come after all of them.
  X509_sign(certificate, key.get(), EVP_sha256());

  SSL_CTX_use_certificate(tls.native_handle(), certificate);
  SSL_CTX_use_PrivateKey(tls.native_handle(), key.get());
  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(pemFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate);
}

// A blocking socket, plain or encrypted: one type for both halves the time that this file takes to compile.
class Wire {
 public:
  using executor_type = tcp::socket::executor_type;

  Wire(tcp::socket socket, asio::ssl::context& tls) : stream_(std::move(socket), tls) {}

  void Encrypt() {
    stream_.handshake(asio::ssl::stream_base::server);
    isEncrypted_ = true;
  }

  // Encrypted bytes may already have been taken off the socket and wait inside OpenSSL, where poll
  // cannot see them, so those buffers are asked first. A peer that hangs up also counts as input,
  // and the read that follows then reports the end.
  bool WaitForInput() {
    pollfd wanted{stream_.next_layer().native_handle(), POLLIN};
    return BIO_pending(SSL_get_rbio(stream_.native_handle())) > 0 || SSL_has_pending(stream_.native_handle()) ||
           poll(&wanted, 1, kPollMs) > 0;
  }

  // Safe from another thread, where it wakes a blocked read.
  void Drop() { shutdown(stream_.next_layer().native_handle(), SHUT_RDWR); }

  executor_type get_executor() { return stream_.get_executor(); }

  // A byte at a time, so that the library cannot hold a second message where WaitForInput does not see it.
  size_t read_some(const auto& buffers, auto&... error) {
    const auto byte = asio::buffer(beast::buffers_front(buffers), 1);
    if (!isEncrypted_) return stream_.next_layer().read_some(byte, error...);
    return stream_.read_some(byte, error...);
  }

  size_t write_some(const auto& buffers, auto&... error) {
    return isEncrypted_ ? stream_.write_some(buffers, error...) : stream_.next_layer().write_some(buffers, error...);
  }

  // The library finds these two by name.
  [[maybe_unused]] friend void teardown(beast::role_type, Wire& wire, beast::error_code&) { wire.Drop(); }
  [[maybe_unused]] friend void beast_close_socket(Wire& wire) { wire.Drop(); }

 private:
  asio::ssl::stream<tcp::socket> stream_;
  bool isEncrypted_ = false;
};

using Socket = beast::websocket::stream<Wire&, false>;
using SocketCommand = std::function<void(Socket&)>;

// Splits the target at the first question mark: "/a?b=1" gives path "/a" and query "b=1". Without
// a mark the whole target is the path.
ReceivedRequest Describe(const Request& request) {
  const std::string target(request.target());
  const size_t mark = target.find('?');
  ReceivedRequest received{.method = std::string(request.method_string()),
                           .path = target.substr(0, mark),
                           .query = mark == target.npos ? "" : target.substr(mark + 1),
                           .body = request.body()};
  for (const auto& field : request) {
    received.headers.push_back({std::string(field.name_string()), std::string(field.value())});
  }
  return received;
}

std::string BytesOf(const ServerReply& reply) {
  if (reply.fault == ServerFault::Close) return {};
  if (reply.fault == ServerFault::Garbage) return "\x01\x02 this is not a reply\r\n\r\n";
  std::string bytes =
      Format("HTTP/1.1 {} Reply\r\nConnection: close\r\nContent-Length: {}\r\n", reply.status, reply.body.size());
  for (const auto& [name, value] : reply.headers) bytes += Format("{}: {}\r\n", name, value);
  bytes += "\r\n" + reply.body;
  // The length header was written for the whole body, so a body "abc" announces 3 bytes and
  // delivers 2. With no body, the cut falls on the blank line that ends the headers.
  if (reply.fault == ServerFault::CutReply) bytes.pop_back();
  return bytes;
}

// The command owns its data, because it runs later on the connection's thread and asio::buffer
// only points at the bytes.
SocketCommand Write(std::string data, bool isBinary) {
  return [data = std::move(data), isBinary](Socket& socket) {
    socket.binary(isBinary);
    socket.write(asio::buffer(data));
  };
}

}  // namespace

// One thread accepts, and each connection has its own.
class LoopbackServer::Service {
 public:
  explicit Service(Security security) : isSecure_(security == Security::Tls) {
    if (isSecure_) UseSelfSignedCertificate(tls_, certificateFile);
    acceptor_.non_blocking(true);
    // The thread uses the acceptor, the TLS context and the list, so it starts only when these are
    // ready.
    acceptingThread_ = std::thread([this] { Accept(); });
  }

  // The accepting thread is joined first, so that the list can no longer grow while it is walked.
  // Drop then wakes a blocked read, and a stalled reply sees isStopping_. The mutex must not be
  // held here, since Serve takes it on its way out and the join would never return.
  ~Service() {
    isStopping_ = true;
    acceptingThread_.join();
    for (Connection& connection : connections_) {
      connection.wire.Drop();
      connection.thread.join();
    }
  }

  std::string Url(std::string_view scheme, std::string_view path) const {
    return Format("{}{}://{}:{}{}", scheme, isSecure_ ? "s" : "", kHost, port_, path);
  }

  // Only sockets open at this moment get the command; one that opens later does not.
  void Broadcast(const SocketCommand& command) {
    const std::scoped_lock lock(mutex);
    for (Connection& connection : connections_) {
      if (connection.isOpenSocket) connection.commands.push_back(command);
    }
  }

  const TempFolder folder;
  const std::string certificateFile = folder.PathOf("certificate.pem");
  // Guards the four members below it, and the isOpenSocket flag and commands of each connection.
  std::mutex mutex;
  std::map<std::string, RequestHandler> routes;
  MessageHandler messageHandler;
  std::vector<ReceivedRequest> requests;
  std::vector<std::string> messages;

 private:
  struct Connection {
    Connection(tcp::socket socket, asio::ssl::context& tls) : wire(std::move(socket), tls) {}

    Wire wire;
    bool isOpenSocket = false;
    std::vector<SocketCommand> commands;
    std::thread thread;
  };

  void Accept() {
    while (!isStopping_) {
      pollfd wanted{acceptor_.native_handle(), POLLIN};
      poll(&wanted, 1, kPollMs);
      beast::error_code error;
      tcp::socket socket = acceptor_.accept(error);
      // The acceptor does not block, so a poll that ran out without a client ends here and the
      // loop checks for a stop.
      if (error) continue;
      const std::scoped_lock lock(mutex);
      Connection& connection = connections_.emplace_back(std::move(socket), tls_);
      // The reference stays good while more connections arrive, because a std::list does not move
      // its elements.
      connection.thread = std::thread([this, &connection] { Serve(connection); });
    }
  }

  void Serve(Connection& connection) {
    try {
      if (isSecure_) connection.wire.Encrypt();
      Answer(connection);
    } catch (const beast::system_error&) {
      // The peer has gone, which is how every web socket and many tests end.
    }
    // Each connection serves one request, so the peer is shown the end of the stream even after a
    // complete reply. If Converse threw, its lock was released on the way out, and the mutex can
    // be taken again below.
    connection.wire.Drop();
    const std::scoped_lock lock(mutex);
    connection.isOpenSocket = false;
  }

  void Answer(Connection& connection) {
    beast::flat_buffer buffer;
    Request request;
    beast::http::read(connection.wire, buffer, request);
    const bool wantsSocket = beast::websocket::is_upgrade(request);
    // With no matching route an upgrade is accepted and any other request gets 404. A route for a
    // socket's path can refuse the upgrade with another status or a fault.
    const ServerReply reply = Record(Describe(request)).value_or(ServerReply{.status = wantsSocket ? 200 : 404});

    if (reply.fault == ServerFault::Stall) {
      while (!isStopping_) std::this_thread::sleep_for(std::chrono::milliseconds(kPollMs));
    } else if (wantsSocket && reply.status == 200 && reply.fault == ServerFault::None) {
      Converse(connection, request);
    } else {
      asio::write(connection.wire, asio::buffer(BytesOf(reply)));
    }
  }

  // The request is stored before its handler runs, so a client that has its reply can count on
  // finding it in Requests(). The handler runs with the mutex held and must not call the server's
  // methods that lock it.
  std::optional<ServerReply> Record(const ReceivedRequest& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back(request);
    const auto route = routes.find(routes.contains(request.path) ? request.path : "");
    return route == routes.end() ? std::nullopt : std::optional(route->second(request));
  }

  void Converse(Connection& connection, const Request& request) {
    std::unique_lock lock(mutex);
    // Under the lock, so that a client that sees the socket open finds it counted.
    Socket socket(connection.wire);
    socket.accept(request);
    connection.isOpenSocket = true;

    while (socket.is_open()) {
      // The queue is emptied under the lock but run without it, so a slow write does not hold up
      // the other connections or the test.
      const std::vector<SocketCommand> commands = std::exchange(connection.commands, {});
      lock.unlock();
      for (const SocketCommand& command : commands) command(socket);
      const std::optional<std::string> message = ReadMessage(socket);
      lock.lock();
      if (!message) continue;
      messages.push_back(*message);
      if (!messageHandler) continue;
      // Answers go only to the socket that sent the message, as text, on the next turn of the
      // loop. The handler runs under the mutex, as route handlers do.
      for (std::string& text : messageHandler(*message)) connection.commands.push_back(Write(std::move(text), false));
    }
  }

  // Returns nothing if no input shows up within one poll, which lets the caller get back to its
  // queued commands. Once input has begun, the read blocks until the message is complete.
  static std::optional<std::string> ReadMessage(Socket& socket) {
    if (!socket.next_layer().WaitForInput()) return std::nullopt;
    beast::flat_buffer buffer;
    socket.read(buffer);
    return beast::buffers_to_string(buffer.data());
  }

  const bool isSecure_;
  std::atomic<bool> isStopping_ = false;
  asio::io_context context_;
  asio::ssl::context tls_{asio::ssl::context::tls_server};
  tcp::acceptor acceptor_{context_, {asio::ip::make_address(kHost), 0}};
  // The acceptor binds to port 0, for which the system picks a free port, so the number can be
  // read only after the acceptor is built. Keep the members in this order.
  const unsigned short port_ = acceptor_.local_endpoint().port();
  std::list<Connection> connections_;
  std::thread acceptingThread_;
};

LoopbackServer::LoopbackServer(Security security) : service_(std::make_unique<Service>(security)) {}
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const { return service_->Url("http", path); }
std::string LoopbackServer::SocketUrl(std::string_view path) const { return service_->Url("ws", path); }
std::string LoopbackServer::CertificateFile() const { return service_->certificateFile; }

void LoopbackServer::Route(std::string_view path, ServerReply reply) {
  RouteTo(path, [reply = std::move(reply)](const ReceivedRequest&) { return reply; });
}

// A second handler for the same path replaces the first.
void LoopbackServer::RouteTo(std::string_view path, RequestHandler handler) {
  const std::scoped_lock lock(service_->mutex);
  service_->routes[std::string(path)] = std::move(handler);
}

std::vector<ReceivedRequest> LoopbackServer::Requests() const {
  const std::scoped_lock lock(service_->mutex);
  return service_->requests;
}

void LoopbackServer::OnMessage(MessageHandler handler) {
  const std::scoped_lock lock(service_->mutex);
  service_->messageHandler = std::move(handler);
}

std::vector<std::string> LoopbackServer::Messages() const {
  const std::scoped_lock lock(service_->mutex);
  return service_->messages;
}

void LoopbackServer::SendText(std::string text) { service_->Broadcast(Write(std::move(text), false)); }
void LoopbackServer::SendBinary(std::string bytes) { service_->Broadcast(Write(std::move(bytes), true)); }

// Goes through the web socket closing handshake, so the client sees a normal close.
void LoopbackServer::CloseSockets() {
  service_->Broadcast([](Socket& socket) { socket.close(beast::websocket::close_code::normal); });
}

// Cuts the connection with no closing frame, as a lost network would.
void LoopbackServer::DropSockets() {
  service_->Broadcast([](Socket& socket) { socket.next_layer().Drop(); });
}

}  // namespace plumfall
