/*
 * Routes the window's buttons: the plain pages open at once after the music starts fading, the
 * rating button goes to the store listing, and the news takes a detour through the server.
 * RequestNews raises the loading cover and asks for the reply, and OnNews decodes it, hands it to
 * Page_News through its static json_data and opens the page. Each way out of OnNews takes the
 * cover down, either as a failure or by a plain close.
 */
#include "rewards/Window_Others.hpp"

#include <string>

#include "data/Constants.hpp"
#include "data/DBManager.hpp"
#include "data/GameManager.hpp"
#include "data/ServerReply.hpp"
#include "data/ServerSettings.hpp"
#include "data/SoundManager.hpp"
#include "engine/Log.hpp"
#include "engine/ui/Button.hpp"
#include "rewards/Page_News.hpp"
#include "screens/LoadingCoverScript.hpp"
#include "screens/RequiredParts.hpp"
#include "screens/UIController.hpp"

namespace {

constexpr const char* kDataEmpty = "data empty";
constexpr const char* kError = "error";

void silenceMusic() {
    if (SoundManager::me) {
        SoundManager::me->FadeBGMvalue(0, Window_Others::MusicOutSeconds);
    }
}

bool isSuccess(const JsonText::Json& reply) {
    // A reply without a status, or with one that does not read as a number, falls back to 0 and so
    // counts as a failure.
    const JsonText::Json* status = JsonText::member(reply, "status");
    return status != nullptr && JsonText::toInt(*status, 0) == 1;
}

}  // namespace

void Window_Others::awake() {
    screen_parts::requireParts(*this, "Window_Others",
                               {{"Button_Story", Button_Story},
                                {"Button_Theories", Button_Theories},
                                {"Button_News", Button_News},
                                {"Button_HowToUse", Button_HowToUse},
                                {"Button_Credits", Button_Credits},
                                {"Button_Rate", Button_Rate}});
}

void Window_Others::start() {
    Button_Story->onClick.add(this, [this] { OpenPageWithMusicOut(Constants::story); });
    Button_HowToUse->onClick.add(this, [this] { OpenPageWithMusicOut(Constants::howtouse); });
    Button_Credits->onClick.add(this, [this] { OpenPageWithMusicOut(Constants::credits); });
    Button_Theories->onClick.add(this, [this] { OpenPageWithMusicOut(Constants::theories); });
    Button_News->onClick.add(this, [this] { RequestNews(); });
    Button_Rate->onClick.add(this, [] { ServerSettings::OpenStoreListing(); });
}

void Window_Others::OpenPageWithMusicOut(std::string_view page) {
    silenceMusic();
    UIController::openPage(page, &object(), UIController::TransitionFadeBlack);
}

void Window_Others::RequestNews() {
    silenceMusic();
    // The cover must be up before either path below, because OnNews ends by closing it, and the
    // path without a DBManager calls OnNews straight away.
    LoadingCoverScript::OpenLoadingCover();
    if (!DBManager::instance) {
        // Nothing to encipher the request with: as a request that got no reply.
        OnNews(std::nullopt);
        return;
    }
    GameManager::GetSheetData(*this, DBManager::instance->GetNews(),
                              [this](std::optional<std::string> reply) { OnNews(reply); });
}

void Window_Others::OnNews(const std::optional<std::string>& reply) {
    if (!reply) {
        engine::Log::error(kDataEmpty);
        LoadingCoverScript::LoadingFailAndClose();
        return;
    }
    ServerReply read = ServerReply::read(DBManager::instance.get(), *reply);
    // A reply that arrived but could not be read logs its specific problem first, then ends like a
    // missing one.
    if (!read.json) {
        engine::Log::error(ServerReply::problemLine(ServerSettings::SheetEndpoint(), read.problem));
        engine::Log::error(kDataEmpty);
        LoadingCoverScript::LoadingFailAndClose();
        return;
    }
    Page_News::json_data = std::move(*read.json);
    // The json was moved out of read, so the status has to be checked on the stored copy. The page
    // opens only after this, with its data already in place.
    if (!isSuccess(Page_News::json_data)) {
        engine::Log::error(kError);
        LoadingCoverScript::LoadingFailAndClose();
        return;
    }
    LoadingCoverScript::CloseLoadingCover();
    UIController::openPage(Constants::news, &object(), UIController::TransitionFadeBlack);
}
