/*
 * Runs an HTTP server on a background thread and takes each routed request through one path,
 * serve: decipher, log, wait, let the handler answer, encipher. A concrete fake registers its
 * routes with handle and then calls listen. Two locks split the state: logMutex_ covers the log,
 * fault, delay and stop flag, while stateMutex_ covers what the handlers use, so tests can read
 * the log while a handler runs.
 */
#include "tests/support/FakeEndpoint.hpp"

#include <httplib.h>

#include <cstdlib>
#include <stdexcept>

#include "data/DBManager.hpp"

namespace testing_support {
namespace {

// Any valid key other than the test key: what a server with the wrong setting would use.
constexpr const char* kWrongKey = "WrongKey";
constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kNotBase64 = "<html><body>Service unavailable</body></html>";

// Turns a key the cipher rejects into an exception, so a fake with an unusable key fails in its
// constructor, before it has a server.
PayloadCipher cipherFor(const std::string& key) {
    auto cipher = PayloadCipher::withKey(key);
    if (!cipher) {
        throw std::invalid_argument("a fake endpoint needs an 8-byte DES key");
    }
    return *cipher;
}

}  // namespace

void useTestCipherKey() {
    ::setenv(DBManager::kKeyVariable, kTestCipherKey, 1);
}

FakeEndpoint::FakeEndpoint(std::string key)
    : cipher_(cipherFor(key)),
      wrongCipher_(cipherFor(kWrongKey)),
      server_(std::make_unique<httplib::Server>()) {
    // One request per connection, so that stopping never waits for an idle kept-alive one.
    server_->set_keep_alive_max_count(1);
}

// A concrete fake has to call stop in its own destructor: by the time this one runs, the members
// its handlers use are gone. The second call finds no thread to join.
FakeEndpoint::~FakeEndpoint() {
    stop();
}

std::string FakeEndpoint::origin() const {
    return std::string("http://") + kLoopback + ":" + std::to_string(port_);
}

void FakeEndpoint::handle(const std::string& method, const std::string& path, Handler handler) {
    auto route = [this, handler = std::move(handler)](const httplib::Request& request,
                                                      httplib::Response& response) {
        serve(request, response, handler);
    };
    // Any method other than "GET" is registered as a POST.
    if (method == "GET") {
        server_->Get(path, route);
    } else {
        server_->Post(path, route);
    }
}

void FakeEndpoint::listen() {
    port_ = server_->bind_to_any_port(kLoopback);
    if (port_ <= 0) {
        throw std::runtime_error("a fake endpoint could not bind a loopback port");
    }
    // listen_after_bind blocks until the server stops, hence the thread. The port is already bound
    // and stored, so origin() is valid once listen returns.
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop before the loop runs would be lost, and the loop would never end.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void FakeEndpoint::stop() {
    {
        // The flag is set under the lock that delayReply waits with, so the wake-up cannot fall
        // between its check and its sleep. Without it, the join below would last as long as the
        // longest pending delay.
        std::lock_guard lock(logMutex_);
        stopping_ = true;
    }
    stopChanged_.notify_all();
    server_->stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void FakeEndpoint::setFault(FakeFault fault) {
    std::lock_guard lock(logMutex_);
    fault_ = fault;
}

void FakeEndpoint::setReplyDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(logMutex_);
    delay_ = delay;
}

std::vector<FakeRequest> FakeEndpoint::requests() const {
    std::lock_guard lock(logMutex_);
    return requests_;
}

bool FakeEndpoint::waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock lock(logMutex_);
    // The wait gives up the lock, so serve can add requests meanwhile. The result is the
    // condition's last value, false on a timeout.
    return logChanged_.wait_for(lock, timeout, [&] { return requests_.size() >= count; });
}

void FakeEndpoint::clearRequests() {
    std::lock_guard lock(logMutex_);
    requests_.clear();
}

std::optional<FakeEndpoint::Json> FakeEndpoint::payloadObject(const FakeRequest& request) {
    return request.payload ? JsonText::parseObject(*request.payload) : std::nullopt;
}

void FakeEndpoint::serve(const httplib::Request& request, httplib::Response& response,
                         const Handler& handler) {
    FakeRequest seen;
    seen.method = request.method;
    seen.path = request.path;
    seen.hasUserAgent = request.has_header("User-Agent");
    seen.userAgent = request.get_header_value("User-Agent");
    seen.contentType = request.get_header_value("Content-Type");
    seen.body = request.body;
    if (request.has_param("userdata")) {
        seen.userdata = request.get_param_value("userdata");
        seen.payload = cipher_.decrypt(*seen.userdata);
    }

    FakeFault fault;
    {
        // Logging and reading the fault under one lock ties the request to the fault set when it
        // arrived; a later setFault does not change its reply. It is logged before the delay and
        // the handler, so waitForRequests can return while the answer is still pending.
        std::lock_guard lock(logMutex_);
        requests_.push_back(seen);
        fault = fault_;
    }
    logChanged_.notify_all();
    delayReply();

    // These two faults return before the handler, so the fake's state stays as it was. StatusZero
    // and MissingKeys replace the reply afterwards, when the handler has already made its changes.
    switch (fault) {
        case FakeFault::HttpError:
            response.status = 500;
            response.set_content("Internal Server Error", "text/plain");
            return;
        case FakeFault::NotBase64:
            response.set_content(kNotBase64, "text/html");
            return;
        default:
            break;
    }

    std::optional<Json> reply;
    {
        std::lock_guard lock(stateMutex_);
        reply = handler(seen);
    }
    if (!reply) {
        response.status = 404;
        return;
    }
    if (fault == FakeFault::StatusZero) {
        reply = Json::object({{"status", 0}});
    } else if (fault == FakeFault::MissingKeys) {
        reply = Json::object({{"status", 1}});
    }
    response.set_content(encode(*reply, fault), "text/plain");
}

std::string FakeEndpoint::encode(const Json& reply, FakeFault fault) const {
    const std::string text =
        fault == FakeFault::NumbersAsStrings ? JsonText::write(reply) : reply.dump();
    return (fault == FakeFault::WrongKey ? wrongCipher_ : cipher_).encrypt(text);
}

void FakeEndpoint::delayReply() {
    std::unique_lock lock(logMutex_);
    // A delay of 0 returns at once. The log lock is free during the wait, so other requests and
    // setters go on.
    stopChanged_.wait_for(lock, delay_, [this] { return stopping_; });
}

}  // namespace testing_support
