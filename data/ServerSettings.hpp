#pragma once
// Where the server client sends its requests: the event server's base address and the news
// endpoint's address, each from the command line, else the environment, else the package's
// settings file, else none (every request then fails at once, as without a network). Also the two
// outside links the game opens, found the same way but with a default: the app's store listing
// and the support mail address.

#include <functional>
#include <string>
#include <string_view>

class ServerSettings {
public:
    static constexpr const char* kEventServerVariable = "QUILLMERE_EVENT_SERVER";
    static constexpr const char* kSheetEndpointVariable = "QUILLMERE_SHEET_ENDPOINT";
    /// Members of the package's settings file (the file that also holds the store key).
    static constexpr const char* kEventServerMember = "eventServer";
    static constexpr const char* kSheetEndpointMember = "sheetEndpoint";
    static constexpr const char* kStoreListingVariable = "QUILLMERE_STORE_LISTING";
    static constexpr const char* kSupportMailVariable = "QUILLMERE_SUPPORT_MAIL";
    static constexpr const char* kStoreListingMember = "storeListing";
    static constexpr const char* kSupportMailMember = "supportMail";
    static constexpr const char* kDefaultStoreListing = "https://quillmere.app/store";
    static constexpr const char* kDefaultSupportMail = "support@quillmere.app";

    /// Opens an outside link; the desktop's handler unless replaced (tests record the links).
    using LinkOpener = std::function<bool(const std::string&)>;

    /// The addresses given on the command line; an empty one leaves the choice to the
    /// environment and the settings file.
    static void SetCommandLine(std::string eventServer, std::string sheetEndpoint);

    /// The event server's base address (its path ends "/api/kpr/"), always ending in "/" so that
    /// request names append to its path; empty when none is configured.
    static std::string EventServer();
    /// The address of one event request ("events_info", ...); empty when there is no base.
    static std::string EventServerUrl(std::string_view request);
    /// The news endpoint's address; empty when none is configured.
    static std::string SheetEndpoint();

    /// The outside links given on the command line; an empty one leaves the choice to the
    /// environment, the settings file and the default.
    static void SetLinksCommandLine(std::string storeListing, std::string supportMail);
    /// The store listing when it is a plain https address, else empty: the text comes from
    /// outside and goes to the desktop's link handler, so nothing else may pass.
    static std::string StoreListingUrl();
    /// "mailto:" and the support address when it is a plain mail address (letters, digits and
    /// ". _ + -" before the "@", a dotted host name after it), else empty.
    static std::string SupportMailUrl();
    /// Open the link, or log that there is none usable and open nothing; whether one was opened.
    static bool OpenStoreListing();
    static bool OpenSupportMail();
    static void SetLinkOpener(LinkOpener opener);

private:
    static std::string Resolve(const std::string& commandLine, const char* variable,
                               const char* member);

    static inline std::string commandLineEventServer_;
    static inline std::string commandLineSheetEndpoint_;
    static inline std::string commandLineStoreListing_;
    static inline std::string commandLineSupportMail_;
    static inline LinkOpener linkOpener_;
};
