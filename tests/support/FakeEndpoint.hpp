#pragma once
// What the loopback fakes of the event server and the news endpoint share: an HTTP server on
// 127.0.0.1 at a free port, run on a background thread, that deciphers the "userdata" field of
// each request, logs it, and answers enciphered, with switchable faults and a reply delay.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/JsonText.hpp"
#include "data/PayloadCipher.hpp"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testing_support {

/// The key the fakes encipher with; useTestCipherKey makes the store use it too.
inline constexpr const char* kTestCipherKey = "TestKey8";
/// Points the store key's environment variable at kTestCipherKey, for a DBManager made later.
void useTestCipherKey();

/// The faults a fake can be told to answer with.
enum class FakeFault {
    None,
    HttpError,         // status 500
    NotBase64,         // status 200 with a body that is not Base64
    WrongKey,          // the reply enciphered with another key
    StatusZero,        // {"status": 0}
    MissingKeys,       // {"status": 1} and nothing else
    NumbersAsStrings,  // the right reply, every scalar written as a string
};

/// One request as the fake saw it.
struct FakeRequest {
    std::string method;
    std::string path;
    std::string userAgent;  // "" when the header is absent
    bool hasUserAgent = false;
    std::string contentType;
    std::string body;
    std::optional<std::string> userdata;  // the form field as sent
    std::optional<std::string> payload;   // the field deciphered, when it deciphers
};

class FakeEndpoint {
public:
    using Json = JsonText::Json;

    virtual ~FakeEndpoint();
    FakeEndpoint(const FakeEndpoint&) = delete;
    FakeEndpoint& operator=(const FakeEndpoint&) = delete;

    int port() const { return port_; }
    /// "http://127.0.0.1:port"
    std::string origin() const;

    /// Stops listening: requests from now on are refused. The port is not reused.
    void stop();

    void setFault(FakeFault fault);
    /// Every reply waits this long before it is sent (stop() cuts the wait short).
    void setReplyDelay(std::chrono::milliseconds delay);

    std::vector<FakeRequest> requests() const;
    /// Waits up to timeout for at least count requests; whether they came.
    bool waitForRequests(std::size_t count, std::chrono::milliseconds timeout) const;
    void clearRequests();

    /// The payload of a request parsed; none when absent or not a JSON object.
    static std::optional<Json> payloadObject(const FakeRequest& request);

protected:
    /// The answer to a request the fake understood: the reply object, or none for a request it
    /// cannot answer (a 404).
    using Handler = std::function<std::optional<Json>(const FakeRequest&)>;

    explicit FakeEndpoint(std::string key);
    void handle(const std::string& method, const std::string& path, Handler handler);
    /// Binds and starts the background thread; called by the concrete fakes once their routes are
    /// set.
    void listen();

    /// Held while a handler runs, so the fakes' own state needs no other lock.
    mutable std::mutex stateMutex_;

private:
    void serve(const httplib::Request& request, httplib::Response& response,
               const Handler& handler);
    std::string encode(const Json& reply, FakeFault fault) const;
    void delayReply();

    PayloadCipher cipher_;
    PayloadCipher wrongCipher_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;

    mutable std::mutex logMutex_;
    mutable std::condition_variable logChanged_;
    std::vector<FakeRequest> requests_;
    FakeFault fault_ = FakeFault::None;
    std::chrono::milliseconds delay_{0};
    bool stopping_ = false;
    std::condition_variable stopChanged_;
};

}  // namespace testing_support
