#include "engine/Preferences.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Platform.hpp"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kFileName = "preferences.json";
constexpr const char* kBrokenSuffix = ".bad";

struct Store {
    bool loaded = false;
    bool dirty = false;
    // The file is there but could not be read: it is never written over in this run.
    bool unreadable = false;
    bool refusalLogged = false;
    std::filesystem::path file;
    json values = json::object();
};

Store& store() {
    static Store s;
    return s;
}

/// Moves a broken file out of the way under a new numbered name, so that copies set aside at
/// earlier launches survive; false when it could not be moved.
bool keepAside(const std::filesystem::path& file) {
    const auto aside = Files::setAside(file, kBrokenSuffix);
    if (!aside) {
        Log::error("preferences: " + file.string() +
                   " is broken and could not be kept aside; it is left as it is");
        return false;
    }
    // The parser's message quotes the file's text, which may hold secrets: say only where it went.
    Log::error("preferences: " + file.string() + " is broken; kept aside as " +
               aside->filename().string() + " and starting empty");
    return true;
}

Store& loaded() {
    Store& s = store();
    if (s.loaded) {
        return s;
    }
    s.loaded = true;
    s.dirty = false;
    s.unreadable = false;
    s.refusalLogged = false;
    s.file = Platform::dataDir() / kFileName;
    s.values = json::object();
    std::error_code error;
    const auto bytes = Files::readAll(s.file, error);
    if (!bytes) {
        if (error != std::errc::no_such_file_or_directory) {
            // Not the same as broken: the learner's values may be fine, only out of reach now.
            s.unreadable = true;
            Log::error("preferences: " + s.file.string() + " cannot be read (" + error.message() +
                       "); starting empty and leaving the file as it is");
        }
        return s;
    }
    json parsed = json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (parsed.is_object()) {
        s.values = std::move(parsed);
        return s;
    }
    s.unreadable = !keepAside(s.file);
    return s;
}

const json* find(const std::string& key) {
    const Store& s = loaded();
    auto it = s.values.find(key);
    return it == s.values.end() ? nullptr : &*it;
}

// The kind of number counts, since JSON calls 7 and 7.0 equal and the getters do not; a whole
// number read back from the file is the same one, signed or not.
bool sameValue(const json& stored, const json& value) {
    const bool sameKind =
        stored.is_number_integer() ? value.is_number_integer() : stored.type() == value.type();
    return sameKind && stored == value;
}

void put(const std::string& key, json value) {
    // The file must stay valid JSON, so text that is not UTF-8 is refused here rather than
    // failing the next flush.
    try {
        (void)json::object({{key, value}}).dump();
    } catch (const json::type_error&) {
        Log::error("preferences: a key or value is not UTF-8 text; not stored");
        return;
    }
    Store& s = loaded();
    json& slot = s.values[key];
    // The same value again changes nothing on disk: the player data is set back unchanged at
    // every start, and a durable rewrite there costs the launch a wait for the disk.
    if (!sameValue(slot, value)) {
        slot = std::move(value);
        s.dirty = true;
    }
}

}  // namespace

std::string Preferences::getString(const std::string& key, const std::string& defaultValue) {
    const json* value = find(key);
    return value != nullptr && value->is_string() ? value->get<std::string>() : defaultValue;
}

void Preferences::setString(const std::string& key, const std::string& value) {
    put(key, value);
}

int Preferences::getInt(const std::string& key, int defaultValue) {
    const json* value = find(key);
    if (value == nullptr || !value->is_number_integer()) {
        return defaultValue;
    }
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? static_cast<int>(u)
                   : defaultValue;
    }
    const auto i = value->get<std::int64_t>();
    const bool fits = i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(i) : defaultValue;
}

void Preferences::setInt(const std::string& key, int value) {
    put(key, value);
}

float Preferences::getFloat(const std::string& key, float defaultValue) {
    const json* value = find(key);
    return value != nullptr && value->is_number() ? static_cast<float>(value->get<double>())
                                                  : defaultValue;
}

void Preferences::setFloat(const std::string& key, float value) {
    // JSON has no infinities or NaN; they would come back as null.
    if (!std::isfinite(value)) {
        Log::error("preferences: only finite numbers can be stored");
        return;
    }
    // The shortest text that reads back as this float, so 0.4 is kept as 0.4 in the file.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double shortest = value;
    std::from_chars(text, end, shortest);
    put(key, shortest);
}

bool Preferences::hasKey(const std::string& key) {
    return find(key) != nullptr;
}

void Preferences::deleteKey(const std::string& key) {
    Store& s = loaded();
    if (s.values.erase(key) > 0) {
        s.dirty = true;
    }
}

bool Preferences::flush() {
    Store& s = store();
    if (!s.loaded || !s.dirty) {
        return true;
    }
    if (s.unreadable) {
        if (!s.refusalLogged) {
            s.refusalLogged = true;
            Log::error("preferences: " + s.file.string() +
                       " was not read, so it is not written over; changes stay in memory");
        }
        return false;
    }
    const std::string text = s.values.dump(2) + "\n";
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    if (!Files::writeAtomically(s.file, {bytes, text.size()})) {
        return false;
    }
    s.dirty = false;
    return true;
}

bool Preferences::fileUnreadable() {
    return loaded().unreadable;
}

void Preferences::reload() {
    Store& s = store();
    s.loaded = false;
    s.dirty = false;
    s.values = json::object();
}

}  // namespace engine
