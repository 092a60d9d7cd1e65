/*
 * Keeps notification channels, permission and the scheduled and shown lists in memory, mirrored in
 * a JSON file. Construction loads the file and at once handles what came due meanwhile. After
 * that, mutations only mark the state as changed; the frame callback answers a waiting permission
 * request, moves due notifications, and writes at the end of the frame.
 */
#include "engine/Notifications.hpp"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Platform.hpp"
#include "engine/Time.hpp"

namespace engine {

// The library maps an unknown text to the first pair, so NotAsked and, below, Default stand first
// as the fallbacks. Pending has no pair: a waiting request is kept in pending_, which is not
// stored.
NLOHMANN_JSON_SERIALIZE_ENUM(NotificationPermission,
                             {{NotificationPermission::NotAsked, "not_asked"},
                              {NotificationPermission::Granted, "granted"},
                              {NotificationPermission::Denied, "denied"}})

NLOHMANN_JSON_SERIALIZE_ENUM(NotificationImportance, {{NotificationImportance::Default, "default"},
                                                      {NotificationImportance::Low, "low"},
                                                      {NotificationImportance::High, "high"}})

using nlohmann::json;

// The converters sit in this namespace, not an unnamed one, so that the library finds them.
static void to_json(json& j, const NotificationChannelGroup& g) {
    j = {{"id", g.id}, {"name", g.name}};
}

static void from_json(const json& j, NotificationChannelGroup& g) {
    // at() throws when the id is missing, which makes load() reject the whole file; the name may
    // be absent.
    g.id = j.at("id").get<std::string>();
    g.name = j.value("name", "");
}

static void to_json(json& j, const NotificationChannel& c) {
    j = {{"id", c.id},
         {"name", c.name},
         {"description", c.description},
         {"group", c.group},
         {"importance", c.importance}};
}

static void from_json(const json& j, NotificationChannel& c) {
    c.id = j.at("id").get<std::string>();
    c.name = j.value("name", "");
    c.description = j.value("description", "");
    c.group = j.value("group", "");
    c.importance = j.value("importance", NotificationImportance::Default);
}

static void to_json(json& j, const Notification& n) {
    j = {{"id", n.id},
         {"channel", n.channel},
         {"title", n.title},
         {"text", n.text},
         {"number", n.number},
         {"smallIcon", n.smallIcon},
         {"largeIcon", n.largeIcon},
         {"fireTime", n.fireTime.format()}};
}

static void from_json(const json& j, Notification& n) {
    n.id = j.at("id").get<int>();
    n.channel = j.at("channel").get<std::string>();
    n.title = j.value("title", "");
    n.text = j.value("text", "");
    n.number = j.value("number", 0);
    n.smallIcon = j.value("smallIcon", "");
    n.largeIcon = j.value("largeIcon", "");
    const auto time = DateTime::parse(j.at("fireTime").get<std::string>());
    // The exception derives from json::exception, so load() catches it like any other malformed
    // entry.
    if (!time) {
        throw json::other_error::create(0, "a fire time is no date", &j);
    }
    n.fireTime = *time;
}

namespace {

std::filesystem::path stateFile() {
    return Platform::dataDir() / Notifications::FileName;
}

// A replacement keeps its place in the list; a new id goes to the end.
template <class T>
void putById(std::vector<T>& list, T item) {
    auto same = std::find_if(list.begin(), list.end(), [&](const T& t) { return t.id == item.id; });
    if (same != list.end()) {
        *same = std::move(item);
    } else {
        list.push_back(std::move(item));
    }
}

}  // namespace

Notifications::Notifications() {
    running_ = this;
    // Must come before showDue(), which needs the stored permission and schedule to deal with what
    // came due while the game was closed.
    load();
    showDue();
}

Notifications::~Notifications() {
    flush();
    // A newer service may have taken over running_ by now; its pointer must stay.
    if (running_ == this) {
        running_ = nullptr;
    }
}

void Notifications::flushRunning() {
    if (running_ != nullptr) {
        running_->flush();
    }
}

void Notifications::load() {
    const auto file = stateFile();
    if (!Files::exists(file)) {
        return;
    }
    const auto bytes = Files::readAll(file);
    // Parsing without exceptions gives a discarded value for bad text, and an unreadable file
    // gives null. value() throws on both, so each ends in the catch below.
    const json state = bytes ? json::parse(bytes->begin(), bytes->end(), nullptr, false) : json();
    try {
        // Everything is read into locals first. An entry that throws halfway leaves the members at
        // their defaults instead of a mix of old and new.
        auto decision = state.value("permission", NotificationPermission::NotAsked);
        auto nextId = state.value("nextId", 1);
        auto groups = state.value("groups", std::vector<NotificationChannelGroup>{});
        auto channels = state.value("channels", std::vector<NotificationChannel>{});
        auto scheduled = state.value("scheduled", std::vector<Notification>{});
        auto shown = state.value("shown", std::vector<Notification>{});
        decision_ = decision;
        // Ids start at 1 because schedule() returns 0 for failure.
        nextId_ = std::max(1, nextId);
        groups_ = std::move(groups);
        channels_ = std::move(channels);
        scheduled_ = std::move(scheduled);
        shown_ = std::move(shown);
        stored_.assign(bytes->begin(), bytes->end());
    } catch (const json::exception&) {
        // A broken file only costs what it held; the next change writes a whole one.
        Log::error("notifications: " + file.string() + " is broken; starting empty");
    }
}

void Notifications::flush() {
    if (!unsaved_) {
        return;
    }
    unsaved_ = false;
    const json state = {{"permission", decision_}, {"nextId", nextId_},       {"groups", groups_},
                        {"channels", channels_},   {"scheduled", scheduled_}, {"shown", shown_}};
    // Texts that are not UTF-8 are stored with replacement characters rather than lost.
    std::string text = state.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    // Changes that end where they began (the reminders cleared and scheduled anew for the same
    // days) leave the file as it is.
    if (text == stored_) {
        return;
    }
    // Rebuilt whenever the game goes to the background or quits, so a power cut may cost it.
    if (Files::writeAtomically(
            stateFile(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
            Files::Durability::Rebuildable)) {
        // Updated only after a successful write, so after a failed one the next change is still
        // compared with the old text and tried again.
        stored_ = std::move(text);
    }
}

void Notifications::requestPermission() {
    if (pending_) {
        return;
    }
    pending_ = true;
    // onFrame() answers only in a later frame: a request made in frame 10 is answered in frame 11
    // at the earliest.
    requestFrame_ = Time::frameCount();
}

NotificationPermission Notifications::permission() const {
    // A waiting request hides an earlier decision from callers, though showDue() goes on using
    // decision_ itself.
    return pending_ ? NotificationPermission::Pending : decision_;
}

void Notifications::registerChannelGroup(NotificationChannelGroup group) {
    putById(groups_, std::move(group));
    changed();
}

void Notifications::registerChannel(NotificationChannel channel) {
    putById(channels_, std::move(channel));
    changed();
}

int Notifications::schedule(Notification notification) {
    const bool known = std::any_of(channels_.begin(), channels_.end(),
                                   [&](const auto& c) { return c.id == notification.channel; });
    if (!known) {
        Log::error("notifications: no channel \"" + notification.channel + "\"; \"" +
                   notification.title + "\" not scheduled");
        return 0;
    }
    // The counter is stored with the lists and cancelling does not reset it, so ids do not start
    // over in the next run.
    notification.id = nextId_++;
    scheduled_.push_back(std::move(notification));
    changed();
    return scheduled_.back().id;
}

void Notifications::cancelAllScheduled() {
    scheduled_.clear();
    changed();
}

void Notifications::removeAllShown() {
    shown_.clear();
    changed();
}

void Notifications::onFrame(FramePhase phase, double /*deltaTime*/) {
    if (phase == FramePhase::EndOfFrame) {
        flush();
        return;
    }
    if (phase != FramePhase::AfterUpdate) {
        return;
    }
    if (pending_ && Time::frameCount() > requestFrame_ &&
        answer_ != NotificationPermission::Pending) {
        pending_ = false;
        // The first decision stays: a later request ends with it, whatever answer_ says by then.
        if (decision_ == NotificationPermission::NotAsked) {
            decision_ = answer_;
        }
        changed();
    }
    // Runs after the answer above, so a notification due in the frame that grants the permission
    // is already shown.
    showDue();
}

void Notifications::showDue() {
    if (scheduled_.empty()) {
        return;
    }
    const DateTime now = LocalClock::now();
    // Moves the due ones to the back, keeping the order within both parts. At 09:00, fire times
    // 08:00, 10:00, 09:00 become 10:00, 08:00, 09:00, with due at 08:00; a time equal to now
    // counts as due.
    auto due = std::stable_partition(scheduled_.begin(), scheduled_.end(),
                                     [&](const Notification& n) { return n.fireTime > now; });
    // Leaving here keeps changed() from being called on frames where nothing came due.
    if (due == scheduled_.end()) {
        return;
    }
    // Without the permission a notification that comes due is dropped unseen.
    for (auto it = due; it != scheduled_.end(); ++it) {
        if (decision_ == NotificationPermission::Granted) {
            Log::debug("notification: " + it->title + " " + it->text);
            shown_.push_back(std::move(*it));
        }
    }
    scheduled_.erase(due, scheduled_.end());
    changed();
}

}  // namespace engine
