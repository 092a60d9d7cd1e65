#pragma once
// The one logger: debug and error lines, with sinks that tests use to capture what was said.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void debug(std::string_view line);
    static void error(std::string_view line);

    /// Adds a sink that sees every line; returns its id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
    /// Whether lines also go to standard error (on by default).
    static void setEcho(bool echo);
};

}  // namespace engine
