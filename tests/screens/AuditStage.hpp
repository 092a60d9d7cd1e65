#pragma once
// The game as the screen audit looks at it: started on a device of one class, then shown in a
// window of another shape (the class is set once per launch, the window can be resized after),
// with a learner who has chosen the first book and its first course, and the first island. Any
// registered resource is put where the game puts it, by the prefix of its name, and left to settle.

#include <string>
#include <string_view>

#include "engine/Object.hpp"
#include "tests/support/HeadlessApp.hpp"
#include "tests/support/ScreenAudit.hpp"

namespace screens_testing {

struct DeviceShape {
    int deviceClass;
    int width, height;
    const char* name;
};

struct WindowShape {
    int width, height;
    const char* name;
};

inline constexpr DeviceShape kAuditDevices[] = {
    {1, 1536, 2048, "tablet"}, {2, 1080, 1920, "phone"}, {5, 1080, 2340, "long phone"}};
inline constexpr WindowShape kAuditWindows[] = {
    {424, 920, "default"}, {340, 970, "tall"}, {424, 700, "short"}, {1200, 600, "wide"}};

/// Whether the resource is something a learner sees (the services are not).
bool isShownResource(std::string_view resource);

class AuditStage {
public:
    /// The local clock reads the hour given (the hub's sky follows it) on a fixed day.
    AuditStage(DeviceShape device, WindowShape window, int hour = kDaytimeHour);

    static constexpr int kDaytimeHour = 10;

    /// Builds the resource where the game shows it and runs until its motions have settled; the
    /// root to audit, or null when it built nothing or removed itself meanwhile (a short effect).
    engine::Object* show(const std::string& resource);
    /// Whether the last show built something at all.
    bool built() const { return built_; }
    /// Runs until what the screen just started (a view's slide, a window's fade) has settled.
    void settle();

    testing_support::HeadlessApp app;

private:
    engine::Object* showWholeScreen(const std::string& resource);
    engine::Object* showInMainScreen(const std::string& resource);
    void startMainScreen();
    void chooseFirstCourse();
    void resizeToWindow();

    DeviceShape device_;
    WindowShape window_;
    bool built_ = false;
};

/// The learner has answered the first count words of the content, so that a battle has words.
void studyFirstWords(int count);

/// The audit of what is drawn under root, its text held to the least size that reads in the
/// window.
testing_support::AuditResult auditIn(const engine::Object& root, WindowShape window);

/// A finding in one line: what was audited, the device class, the window, the kind of fault, the
/// label's path, the value against its limit, what it met and its text.
std::string describe(const std::string& what, DeviceShape device, WindowShape window,
                     const testing_support::AuditFinding& finding);

/// Audits root as auditIn does and fails the test once for each finding, in describe's line.
void expectReadable(const engine::Object& root, const std::string& what, DeviceShape device,
                    WindowShape window);

}  // namespace screens_testing
