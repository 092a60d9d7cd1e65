// The outside links and the small pages around them: only a plain https store listing and a
// plain mail address ever reach the desktop's link handler, the buttons open them, the store page
// goes back where it came from, the download window asks for a password that is more than blanks,
// and the rating prompt's close button shows a little after the window.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/ServerSettings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InputField.hpp"
#include "rewards/Page_Credits.hpp"
#include "rewards/Page_Store.hpp"
#include "rewards/Window_Download.hpp"
#include "rewards/Window_Encourage.hpp"
#include "rewards/Window_Others.hpp"
#include "screens/Page_Index.hpp"
#include "screens/UIController.hpp"
#include "tests/rewards/InfoFixture.hpp"

namespace {

using info_testing::InfoGame;
using settings_testing::SettingsGame;

// An address as it is set and the link expected to come out of it, used for both the store listing
// and the mail address.
struct LinkCase {
    const char* given;
    const char* opened;  // "" when nothing may be opened
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LinkCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LinkCase& c, std::ostream* os) {
    *os << '"' << c.given << '"';
}

class InfoStoreListing : public ::testing::TestWithParam<LinkCase> {};

// An address that does not pass gives an empty text, not the default listing. The setting outlives
// the test, so it is cleared at the end for the tests that expect the defaults.
TEST_P(InfoStoreListing, OnlyAPlainHttpsAddressIsUsed) {
    const LinkCase& c = GetParam();
    ServerSettings::SetLinksCommandLine(c.given, "");
    EXPECT_EQ(ServerSettings::StoreListingUrl(), c.opened);
    ServerSettings::SetLinksCommandLine("", "");
}

// Blanks around an address are trimmed, but a blank or line break inside it rejects the whole
// address rather than being cut out. The other refused cases are a different scheme, a leading
// hyphen, quotes, angle brackets, a host outside ASCII and a scheme with no host.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoStoreListing,
    ::testing::Values(LinkCase{"https://store.example/app?id=quillmere&hl=zh_TW",
                               "https://store.example/app?id=quillmere&hl=zh_TW"},
                      LinkCase{"  https://store.example/app  ", "https://store.example/app"},
                      LinkCase{"http://store.example/app", ""}, LinkCase{"file:///etc/passwd", ""},
                      LinkCase{"-https://store.example", ""},
                      LinkCase{"https://store.example/a b", ""},
                      LinkCase{"https://store.example/\"; rm -rf ~", ""},
                      LinkCase{"https://store.example/\napp", ""},
                      LinkCase{"https://store.example/<script>", ""},
                      LinkCase{"https://商店.example", ""}, LinkCase{"https://", ""}));

class InfoSupportMail : public ::testing::TestWithParam<LinkCase> {};

// The setting holds the bare address and the mailto scheme is put in front of it, so an address
// that already carries the scheme is refused.
TEST_P(InfoSupportMail, OnlyAPlainAddressBecomesAMailLink) {
    const LinkCase& c = GetParam();
    ServerSettings::SetLinksCommandLine("", c.given);
    EXPECT_EQ(ServerSettings::SupportMailUrl(), c.opened);
    ServerSettings::SetLinksCommandLine("", "");
}

// The domain needs a dot, no empty part and no part starting with a hyphen, which rules out
// localhost and a double dot. A question mark is refused because it would add mail headers such as
// a copy to someone else. Dots and a plus before the at sign are fine.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoSupportMail,
    ::testing::Values(
        LinkCase{"help@quillmere.example", "mailto:help@quillmere.example"},
        LinkCase{"first.last+tw@mail.example.org", "mailto:first.last+tw@mail.example.org"},
        LinkCase{" help@quillmere.example\n", "mailto:help@quillmere.example"},
        LinkCase{"help@localhost", ""}, LinkCase{"@quillmere.example", ""},
        LinkCase{"help@@quillmere.example", ""},
        LinkCase{"help@quillmere.example?cc=all@else.example", ""},
        LinkCase{"mailto:help@quillmere.example", ""}, LinkCase{"-help@quillmere.example", ""},
        LinkCase{"he lp@quillmere.example", ""}, LinkCase{"help@quillmere..example", ""},
        LinkCase{"help@-quillmere.example", ""}, LinkCase{"幫忙@quillmere.example", ""}));

// Depends on the link settings being empty, which is why the tests that set them clear them again.
TEST(InfoLinks, WithoutASettingTheDefaultsAreUsed) {
    EXPECT_EQ(ServerSettings::StoreListingUrl(), ServerSettings::kDefaultStoreListing);
    EXPECT_EQ(ServerSettings::SupportMailUrl(),
              std::string("mailto:") + ServerSettings::kDefaultSupportMail);
}

TEST(InfoLinks, TheButtonsOpenTheListingAndTheMailLink) {
    InfoGame info;
    // Has to come after the game is built, since InfoGame's constructor clears the link settings.
    ServerSettings::SetLinksCommandLine("https://store.example/quillmere",
                                        "help@quillmere.example");
    info.openWindow("others");
    SettingsGame::first<Window_Others>()->Button_Rate->click();
    info.openPage("credits");
    SettingsGame::first<Page_Credits>()->EmailButton->click();
    info.openPage("store");
    SettingsGame::first<Page_Store>()->EmailButton->click();
    info.openWindow("encourage");
    SettingsGame::first<Window_Encourage>()->EncourageButton->click();
    // Four clicks in order: the listing from the others window, mail from the credits and the
    // store page, then the listing again from the rating prompt. Comparing the full list also
    // shows that no click opened a link twice.
    EXPECT_EQ(info.opened,
              (std::vector<std::string>{
                  "https://store.example/quillmere", "mailto:help@quillmere.example",
                  "mailto:help@quillmere.example", "https://store.example/quillmere"}));
    ServerSettings::SetLinksCommandLine("", "");
}

// Goes through the buttons rather than the settings: with a script address and a mail address
// followed by a shell command, the link opener must not be called, and each button leaves its own
// line in the log.
TEST(InfoLinks, AnUnsafeAddressOpensNothingAndSaysSo) {
    InfoGame info;
    ServerSettings::SetLinksCommandLine("javascript:alert(1)", "x@y.example;rm -rf ~");
    info.openWindow("others");
    SettingsGame::first<Window_Others>()->Button_Rate->click();
    info.openPage("credits");
    SettingsGame::first<Page_Credits>()->EmailButton->click();
    EXPECT_TRUE(info.opened.empty());
    EXPECT_TRUE(info.game.app.loggedError("no usable store listing to open"));
    EXPECT_TRUE(info.game.app.loggedError("no usable support mail address to open"));
    ServerSettings::SetLinksCommandLine("", "");
}

// The page the player came from and the key the store page should go back to.
struct ReturnCase {
    const char* prevPage;
    const char* returnsTo;
};

void PrintTo(const ReturnCase& c, std::ostream* os) {
    *os << '"' << c.prevPage << '"';
}

class InfoStoreReturn : public ::testing::TestWithParam<ReturnCase> {};

// The previous page is written by hand after the game has started, so the choice can be checked
// without opening the store.
TEST_P(InfoStoreReturn, GoesBackToThePreviousPageOrElseToTheHub) {
    const ReturnCase& c = GetParam();
    SettingsGame game;
    UIController::prevPage = c.prevPage;
    EXPECT_EQ(Page_Store::ReturnPage(), c.returnsTo);
}

// Both an empty key, where there is no earlier page, and a key that names no page fall back to the
// hub; a known page such as passcourse is kept.
INSTANTIATE_TEST_SUITE_P(Cases, InfoStoreReturn,
                         ::testing::Values(ReturnCase{"index", "index"},
                                           ReturnCase{"passcourse", "passcourse"},
                                           ReturnCase{"", "index"},
                                           ReturnCase{"nosuchpage", "index"}));

TEST(InfoStore, OpenedFromTheHubItsCloseButtonLeadsBackThere) {
    SettingsGame game;
    // A click: a new learner's name window lies over the hub's buttons.
    Page_Index::me->openPageButton_Store->click();
    // Lets the change of page run to its end; the store page is looked up only afterwards.
    game.app.advance(1.5);
    Page_Store* store = SettingsGame::first<Page_Store>();
    ASSERT_NE(store, nullptr);
    // The click itself must record where it came from, because the close button relies on this
    // value to find its way back.
    EXPECT_EQ(UIController::prevPage, "index");
    game.tap(store->closeButtons.front()->object());
    game.app.advance(1.5);
    EXPECT_EQ(SettingsGame::first<Page_Store>(), nullptr);
    EXPECT_TRUE(Page_Index::me);
}

// A typed password and whether the window should answer it with the message asking for one.
struct PasswordCase {
    const char* typed;
    bool asks;
};

void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class InfoDownload : public ::testing::TestWithParam<PasswordCase> {};

// The message starts inactive, and after a tap on the download button it is active and fully
// opaque only if the input was blank. In both outcomes the window remains open.
TEST_P(InfoDownload, AsksForAPasswordWhenOnlyBlanksAreTyped) {
    const PasswordCase& c = GetParam();
    InfoGame info;
    info.openWindow("download");
    Window_Download& w = *SettingsGame::first<Window_Download>();
    EXPECT_FALSE(w.noPasswordMessageCG->object().activeSelf());
    w.Input_Password->setText(c.typed);
    info.game.tap(w.DownloadButton->object());
    // The message fades in, so its alpha reaches 1 only after this time; the margin keeps the
    // check off the last frame of the fade.
    info.game.app.advance(Window_Download::MessageFadeSeconds + 0.05);
    EXPECT_EQ(w.noPasswordMessageCG->object().activeSelf(), c.asks);
    EXPECT_FLOAT_EQ(w.noPasswordMessageCG->alpha, c.asks ? 1.0f : 0.0f);
    EXPECT_NE(SettingsGame::first<Window_Download>(), nullptr) << "the window stays";
}

// Tabs count as blanks as well as spaces. Blanks around real characters do no harm, and the
// characters need not be ASCII.
INSTANTIATE_TEST_SUITE_P(Cases, InfoDownload,
                         ::testing::Values(PasswordCase{"", true}, PasswordCase{"   ", true},
                                           PasswordCase{" \t ", true},
                                           PasswordCase{"abc123", false},
                                           PasswordCase{"  密碼  ", false}));

TEST(InfoEncourage, TheCloseButtonShowsALittleAfterTheWindow) {
    InfoGame info;
    UIController::OpenWindow("encourage");
    // Stops at the first frame in which the window exists, so the delay is measured from there.
    // The fixture's openWindow would let 1.5 seconds pass first and could miss the hidden state.
    ASSERT_TRUE(info.game.app.runUntil([] { return SettingsGame::first<Window_Encourage>(); }));
    Window_Encourage& w = *SettingsGame::first<Window_Encourage>();
    info.game.app.advance(Window_Encourage::CloseButtonDelaySeconds - 0.1);
    EXPECT_FLOAT_EQ(w.closeButtonCG->alpha, 0);
    info.game.app.advance(0.25);
    EXPECT_FLOAT_EQ(w.closeButtonCG->alpha, 1);
}

}  // namespace
