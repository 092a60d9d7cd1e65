#pragma once
// The key/value preferences of the learner, kept in "preferences.json" in the data folder.

#include <string>

namespace engine {

/// Values are read back by the getter of their type (a float getter also reads whole numbers);
/// a missing key or another type gives the default. Values may be secrets: nothing here logs
/// them.
class Preferences {
public:
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static void setString(const std::string& key, const std::string& value);
    static int getInt(const std::string& key, int defaultValue = 0);
    static void setInt(const std::string& key, int value);
    static float getFloat(const std::string& key, float defaultValue = 0);
    static void setFloat(const std::string& key, float value);
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);

    /// Writes the changes to the file at once, atomically; false when the write failed or the
    /// file is unreadable.
    static bool flush();
    /// True when the file is there but could not be read (or was broken and could not be set
    /// aside): the values start empty and the file is never written over in this run, so what
    /// it holds is still there at the next launch.
    static bool fileUnreadable();
    /// Drops the copy in memory, unwritten changes included; the next call reads the file again.
    static void reload();
};

}  // namespace engine
