/*
 * Sends each line to standard error when echo is on, then to the registered sinks in the order of
 * their ids, which count up from 1 and are not reused.
 */
#include "engine/Log.hpp"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    bool echo = true;
};

LogState& state() {
    static LogState s;
    return s;
}

void write(LogLevel level, std::string_view line) {
    auto& s = state();
    if (s.echo) {
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "[error] " : "",
                     static_cast<int>(line.size()), line.data());
    }
    if (s.sinks.empty()) {
        return;
    }
    const std::string text(line);
    // The loop runs over the copy, so a sink removed by another during this line still receives
    // it, and one added during it starts with the next line.
    auto sinks = s.sinks;  // a sink may remove itself while it runs
    for (auto& [id, sink] : sinks) {
        sink(level, text);
    }
}

}  // namespace

void Log::debug(std::string_view line) {
    write(LogLevel::Debug, line);
}
void Log::error(std::string_view line) {
    write(LogLevel::Error, line);
}

int Log::addSink(Sink sink) {
    auto& s = state();
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    state().sinks.erase(id);
}
void Log::setEcho(bool echo) {
    state().echo = echo;
}

}  // namespace engine
