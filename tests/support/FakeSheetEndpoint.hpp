#pragma once
// A loopback news endpoint: one POST address answering the news ("TP" "30") and the hub news
// ("TP" "50").

#include <string>
#include <vector>

#include "tests/support/FakeEndpoint.hpp"

namespace testing_support {

struct FakeNewsItem {
    std::string title;
    std::string content;
};

class FakeSheetEndpoint : public FakeEndpoint {
public:
    static constexpr const char* kPath = "/macros/exec";

    explicit FakeSheetEndpoint(const std::string& key = kTestCipherKey);
    ~FakeSheetEndpoint() override;

    /// The address the game is given.
    std::string url() const { return origin() + kPath; }

    void setNews(std::vector<FakeNewsItem> items);
    void setIndexNews(std::string date, std::vector<FakeNewsItem> items);

private:
    static Json itemsJson(const std::vector<FakeNewsItem>& items);

    std::vector<FakeNewsItem> news_;
    std::string indexNewsDate_;
    std::vector<FakeNewsItem> indexNews_;
};

}  // namespace testing_support
