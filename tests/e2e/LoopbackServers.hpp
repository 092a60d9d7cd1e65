#pragma once
// The game in the real window against the loopback servers: pointed at them, an event they can
// hold, and frames run with short real pauses so that they can answer.

#include <functional>
#include <string>

#include "tests/support/FakeEventServer.hpp"
#include "tests/support/HeadlessApp.hpp"

namespace e2e_testing {

/// Points the game at the event server and the sheet endpoint at those addresses (an empty one:
/// none), reading with the test cipher key and the preferences anew; the environment's event
/// server is let go.
void reachLoopbackServers(const std::string& eventServer, const std::string& sheet);

/// The winter event, over since February: the events window lists it with its details.
testing_support::FakeEvent endedWinterEvent();

/// Runs frames, pausing a little between them, until the condition holds or the real time is
/// up; whether it holds.
bool pumpUntil(testing_support::HeadlessApp& app, const std::function<bool()>& condition);

}  // namespace e2e_testing
