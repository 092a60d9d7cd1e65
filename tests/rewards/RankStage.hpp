#pragma once
// Shared set-up of the ranking tests: the database and player-data store, the address of a
// loopback event server, a canvas, and the ranking page or the hub built through the catalog.

#include <functional>
#include <memory>
#include <string>

#include "data/JsonText.hpp"
#include "engine/Object.hpp"
#include "tests/support/DataFixture.hpp"
#include "tests/support/FakeEventServer.hpp"

class Page_Rank;
class Window_UserName;

namespace rank_testing {

class RankStage {
public:
    /// A store whose learner is "me1", named name (none when empty).
    explicit RankStage(const std::string& name = "小安");
    ~RankStage();

    /// The ranking page on the canvas with reply as the cached ranking, started.
    Page_Rank* openRankPage(const JsonText::Json& reply);

    /// The field focused and emptied, then text typed through the input method: a composition,
    /// then the commit.
    static void typeWithInputMethod(Window_UserName& window, const std::string& composition,
                                    const std::string& text);
    /// Replaces the field's text as typed.
    static void type(Window_UserName& window, const std::string& text);

    static std::string storedName();
    /// Runs frames with a short real pause until the condition holds or 10 s are up.
    bool pumpUntil(const std::function<bool()>& condition);

    testing_support::FakeEventServer server;
    data_testing::DataFixture f;
    engine::Object* canvas = nullptr;
};

/// A ranking reply in which the learner "me1" is listed in each ranking.
JsonText::Json rankingReply();

}  // namespace rank_testing
