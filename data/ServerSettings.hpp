#pragma once
// Where the server client sends its requests: the event server's base address and the news
// endpoint's address, each from the command line, else the environment, else the package's
// settings file, else none (every request then fails at once, as without a network).

#include <string>
#include <string_view>

class ServerSettings {
public:
    static constexpr const char* kEventServerVariable = "QUILLMERE_EVENT_SERVER";
    static constexpr const char* kSheetEndpointVariable = "QUILLMERE_SHEET_ENDPOINT";
    /// Members of the package's settings file (the file that also holds the store key).
    static constexpr const char* kEventServerMember = "eventServer";
    static constexpr const char* kSheetEndpointMember = "sheetEndpoint";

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

private:
    static std::string Resolve(const std::string& commandLine, const char* variable,
                               const char* member);

    static inline std::string commandLineEventServer_;
    static inline std::string commandLineSheetEndpoint_;
};
