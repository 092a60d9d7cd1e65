/*
 * Runs HTTP transfers on libcurl's multi interface, moved forward once a frame in the after-update
 * phase. Starting a request only sets up its handle and puts it in the list, even when it has
 * failed already, so each outcome is reported from the frame step. That step drops requests whose
 * owner is gone, lets curl work, records finished and timed-out transfers, and then calls back.
 * Curl's handles are released as soon as a request is done, while its body or failure text stays
 * until delivery.
 */
#include "engine/HttpRequests.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>

#include "engine/Log.hpp"
#include "engine/Object.hpp"
#include "engine/Time.hpp"

namespace engine {
namespace {

constexpr long kMaxRedirects = 10;
constexpr const char* kWebProtocols = "http,https";
constexpr const char* kSecureProtocol = "https";

CURLM* asMulti(void* multi) {
    return static_cast<CURLM*>(multi);
}

// An owner counts as gone as soon as it, its object or any parent of that object is marked for
// destruction, even though the handle can still be read until the end of the frame.
bool ownerGone(const Handle<Component>& owner) {
    const Component* component = owner.get();
    if (component == nullptr || component->isDestroying()) {
        return true;
    }
    for (const Object* o = &component->object(); o != nullptr; o = o->parent()) {
        if (o->isDestroying()) {
            return true;
        }
    }
    return false;
}

// The address without its query, which is all a log line needs.
std::string forLog(const std::string& url) {
    // Without a '?' find returns npos, and the whole address is kept.
    return url.substr(0, url.find('?'));
}

}  // namespace

// The state of one transfer. Curl keeps raw pointers to it and to its error buffer, so it must not
// move while the transfer runs; the list therefore holds it by unique_ptr and may grow freely.
struct HttpRequests::Request {
    int id = 0;
    Handle<Component> owner;
    Callback callback;
    std::string url;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    // Set when the body passed the limit, since curl itself would report only a write error.
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};
    // The frame in which the request was started; its callback has to wait for a later one.
    long startFrame = 0;
    double elapsed = 0;
    bool done = false;
    std::optional<std::string> failure;  // why it failed, once done

    void fail(std::string why) {
        done = true;
        failure = std::move(why);
    }
};

// Curl calls this for each piece of the body while curl_multi_perform runs. The size is checked
// before appending, so the stored body never exceeds kMaxReplyBytes.
size_t HttpRequests::collectBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<HttpRequests::Request*>(user);
    const size_t bytes = size * count;
    if (request->body.size() + bytes > HttpRequests::kMaxReplyBytes) {
        request->tooLarge = true;
        return 0;  // makes curl end the transfer with a write error
    }
    request->body.append(data, bytes);
    return bytes;
}

HttpRequests::HttpRequests() {
    // The global setup of curl runs once per process, however many services are made. If it fails,
    // multi_ stays null and start marks each request as failed.
    static const bool curlReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (curlReady) {
        multi_ = curl_multi_init();
    }
    if (multi_ == nullptr) {
        Log::error("HTTP: the request service could not start; every request will fail");
    }
}

// Each easy handle has to leave the multi handle before that one is cleaned up.
HttpRequests::~HttpRequests() {
    for (auto& request : requests_) {
        release(*request);
    }
    if (multi_ != nullptr) {
        curl_multi_cleanup(asMulti(multi_));
    }
}

int HttpRequests::get(Component& owner, const std::string& url, const Headers& headers,
                      Callback callback) {
    return start(owner, url, nullptr, headers, std::move(callback));
}

int HttpRequests::postForm(Component& owner, const std::string& url, const Fields& fields,
                           const Headers& headers, Callback callback) {
    const std::string body = encodeForm(fields);
    return start(owner, url, &body, headers, std::move(callback));
}

// Common path of get and postForm, where a null formBody means GET. It always returns a valid id
// and never calls back itself: a request that fails here is queued as done, and the frame step
// reports it.
int HttpRequests::start(Component& owner, const std::string& url, const std::string* formBody,
                        const Headers& headers, Callback callback) {
    auto request = std::make_unique<Request>();
    request->id = nextId_++;
    request->owner = &owner;
    request->callback = std::move(callback);
    request->url = url;
    request->startFrame = Time::frameCount();
    const int id = request->id;

    if (url.empty()) {
        request->fail("no address");
    } else if (multi_ == nullptr || (request->easy = curl_easy_init()) == nullptr) {
        request->fail("the request could not be created");
    } else {
        CURL* easy = request->easy;
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        // Lets the frame step find the request again from the easy handle in curl's completion
        // message.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, request.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, request->errorText);
        // Signals would reach the whole game; timeouts are counted without them.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(kTimeoutSeconds * 1000));
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kWebProtocols);
        // Limits redirects separately from the first address, so that a request begun on https
        // stays on it.
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols(url));
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
        for (const auto& [name, value] : headers) {
            const std::string line = name + ": " + value;
            // A failed append returns null and leaves the old list valid, so the pointer is
            // replaced only on success.
            if (curl_slist* grown = curl_slist_append(request->headers, line.c_str())) {
                request->headers = grown;
            }
        }
        // Curl does not copy this list, which is why the request keeps it until release.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, request->headers);
        if (formBody != nullptr) {
            // The size goes first, because curl copies that many bytes when it is given the
            // fields. A copy is needed since the body is a local of postForm and is gone before
            // the transfer runs.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(formBody->size()));
            curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
        }
        if (curl_multi_add_handle(asMulti(multi_), easy) != CURLM_OK) {
            release(*request);
            request->fail("the request could not be started");
        }
    }
    requests_.push_back(std::move(request));
    return id;
}

const char* HttpRequests::redirectProtocols(std::string_view url) {
    // Schemes are case-insensitive; an address without one is taken as http.
    constexpr std::string_view secure = "https:";
    const bool startsSecure =
        url.size() >= secure.size() &&
        std::equal(secure.begin(), secure.end(), url.begin(),
                   [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    return startsSecure ? kSecureProtocol : kWebProtocols;
}

// Percent-encodes every byte outside the unreserved set, so a space becomes %20 and not '+'. The
// pair "a b" and "1&2" gives "a%20b=1%262".
std::string HttpRequests::encodeForm(const Fields& fields) const {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const auto append = [](std::string& out, const std::string& text) {
        for (const char ch : text) {
            const auto c = static_cast<unsigned char>(ch);
            const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                    (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                    c == '~';
            if (unreserved) {
                out += ch;
            } else {
                out += '%';
                // The high four bits come first, then the low four: '&' is 0x26 and becomes "%26".
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            }
        }
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        // Any earlier pair has left at least its '=' in the body, so an empty body means this is
        // the first pair, even if names are empty.
        if (!body.empty()) {
            body += '&';
        }
        append(body, name);
        body += '=';
        append(body, value);
    }
    return body;
}

// An unknown id is ignored, as is that of a request whose callback is already running, because it
// has left the list by then.
void HttpRequests::cancel(int id) {
    const auto it = std::find_if(requests_.begin(), requests_.end(),
                                 [id](const auto& request) { return request->id == id; });
    if (it != requests_.end()) {
        release(**it);
        requests_.erase(it);
    }
}

// Frees what curl holds for a request but keeps its body and failure text. The easy handle leaves
// the multi handle before its cleanup, and the headers go last because the easy handle refers to
// them. Clearing both pointers makes a second call do nothing.
void HttpRequests::release(Request& request) {
    if (request.easy != nullptr) {
        curl_multi_remove_handle(asMulti(multi_), request.easy);
        curl_easy_cleanup(request.easy);
        request.easy = nullptr;
    }
    if (request.headers != nullptr) {
        curl_slist_free_all(request.headers);
        request.headers = nullptr;
    }
}

void HttpRequests::onFrame(FramePhase phase, double deltaTime) {
    if (phase != FramePhase::AfterUpdate || requests_.empty()) {
        return;
    }
    // Orphans go before curl is polled, so no more work is done for them.
    std::erase_if(requests_, [this](auto& request) {
        if (!ownerGone(request->owner)) {
            return false;
        }
        release(*request);
        return true;
    });

    if (multi_ != nullptr) {
        int running = 0;
        curl_multi_perform(asMulti(multi_), &running);
        int queued = 0;
        // One poll can finish several transfers, so the messages are read until none is left.
        while (CURLMsg* message = curl_multi_info_read(asMulti(multi_), &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
            // Copied out now, because the message is no longer valid once release has removed its
            // handle.
            const CURLcode result = message->data.result;
            long status = 0;
            curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            // Curl counts an error status as a completed transfer, so a 404 arrives with CURLE_OK
            // and is turned into a failure here.
            if (result == CURLE_OK && status >= 400) {
                request->fail("HTTP status " + std::to_string(status));
            } else if (result != CURLE_OK) {
                // The most specific reason wins: the size limit first, then curl's detailed text
                // if it wrote one, then the general text for the code.
                request->fail(request->tooLarge       ? "the reply is too large"
                              : request->errorText[0] ? request->errorText
                                                      : curl_easy_strerror(result));
            } else {
                request->done = true;
            }
            release(*request);
        }
    }

    for (auto& request : requests_) {
        if (!request->done) {
            // Adds up the frame times handed in, whereas curl's own limit runs on real time;
            // whichever is reached first ends the request. Frames of 0.5 s reach 30 s at the 60th.
            // A reply completed by the poll above is already done and cannot time out here.
            request->elapsed += deltaTime;
            if (request->elapsed >= kTimeoutSeconds) {
                release(*request);
                request->fail("no answer within " +
                              std::to_string(static_cast<int>(kTimeoutSeconds)) + " s");
            }
        }
    }

    // One at a time, since a callback may start, cancel or orphan other requests.
    const long frame = Time::frameCount();
    while (true) {
        // Searched from the start each time, because a callback may have changed the list. The
        // frame test holds back requests started by these callbacks; without it, a callback that
        // retries an empty address would keep this loop going forever.
        const auto it = std::find_if(requests_.begin(), requests_.end(), [frame](auto& request) {
            return request->done && request->startFrame < frame;
        });
        if (it == requests_.end()) {
            break;
        }
        // Taken out of the list before the callback runs, so that a cancel or a new request made
        // there cannot destroy or move what is in use.
        std::unique_ptr<Request> request = std::move(*it);
        requests_.erase(it);
        // Checked again because a callback earlier in this loop may have destroyed this owner. The
        // request is then dropped silently, its curl handles having been released when it was
        // done.
        if (ownerGone(request->owner)) {
            continue;
        }
        if (request->failure) {
            // Logged even when there is no callback to tell.
            Log::error("HTTP: " + forLog(request->url) + ": " + *request->failure);
            if (request->callback) {
                request->callback(std::nullopt);
            }
        } else if (request->callback) {
            request->callback(std::move(request->body));
        }
    }
}

}  // namespace engine
