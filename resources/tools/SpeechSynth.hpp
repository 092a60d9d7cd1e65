#pragma once
// Speaks words into WAV clips with espeak-ng, several at a time.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/AssetArchive.hpp"

namespace content {

struct SpeechRequest {
    std::string name;  // clip name
    std::string text;  // what is said, a phrase as a whole
};

/// Runs espeak-ng (at the given path, without a shell) once per request, at most jobs at a time,
/// and returns the clips in request order. Throws std::runtime_error naming the text when a run
/// fails.
std::vector<engine::AssetArchive::Clip> speak(const std::filesystem::path& espeak,
                                              const std::vector<SpeechRequest>& requests,
                                              unsigned jobs);

}  // namespace content
