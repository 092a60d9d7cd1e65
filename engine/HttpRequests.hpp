#pragma once
// HTTP requests that run while the game goes on: libcurl's multi interface, polled once a frame
// on the main thread, so there are no threads; each request belongs to a component and dies with
// it.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"
#include "engine/World.hpp"

namespace engine {

class HttpRequests : public WorldService {
public:
    /// The body of the reply; none on a network failure, an HTTP status of 400 or more, or no
    /// whole reply within kTimeoutSeconds.
    using Callback = std::function<void(std::optional<std::string>)>;
    using Fields = std::vector<std::pair<std::string, std::string>>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static constexpr double kTimeoutSeconds = 30;
    /// A reply larger than this counts as a failure rather than filling the memory.
    static constexpr std::size_t kMaxReplyBytes = 16 * 1024 * 1024;

    /// The world's request service.
    static HttpRequests& instance() { return World::instance().service<HttpRequests>(); }

    HttpRequests();
    ~HttpRequests() override;
    HttpRequests(const HttpRequests&) = delete;
    HttpRequests& operator=(const HttpRequests&) = delete;

    /// Starts a GET; the callback runs on the main thread in a later frame, and never once the
    /// owner is destroyed. An empty address fails at the next frame. Returns an id for cancel.
    int get(Component& owner, const std::string& url, const Headers& headers, Callback callback);
    /// Starts a POST of URL-encoded form fields, otherwise as get.
    int postForm(Component& owner, const std::string& url, const Fields& fields,
                 const Headers& headers, Callback callback);
    /// Drops a request without calling back.
    void cancel(int id);
    /// Requests that have not called back or been dropped yet.
    std::size_t pending() const { return requests_.size(); }

    /// The protocols a redirect may lead to: only https for a request that starts on https, so
    /// that a redirect never drops the encryption; http or https for one that starts on http.
    static const char* redirectProtocols(std::string_view url);

    void onFrame(FramePhase phase, double deltaTime) override;

private:
    struct Request;

    static size_t collectBody(char* data, size_t size, size_t count, void* user);
    int start(Component& owner, const std::string& url, const std::string* formBody,
              const Headers& headers, Callback callback);
    std::string encodeForm(const Fields& fields) const;
    void release(Request& request);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Request>> requests_;
    int nextId_ = 1;
};

}  // namespace engine
