#pragma once
// A short notice as a bottom sheet: a picture, a title, a wrapped line of text and one button that
// closes it. The sheet keeps to the screen's side margins.

#include <memory>
#include <string>

#include "engine/Object.hpp"

namespace screen_build {

struct Notice {
    std::string resource;
    std::string picture;
    std::string title;
    std::string text;
    std::string button = "知道了";
};

/// The notice's window, closed by its button through the shared pop-up behaviour.
std::unique_ptr<engine::Object> noticeSheet(const Notice& notice);

}  // namespace screen_build
