#pragma once

#include <string>
#include <vector>

#include "platform/packages/parameters.h"

namespace Mirel::Testing {

class TestApp;

/// One line of the simulated packages' analytics file.
struct AnalyticsEntry {
    /// Without what is empty: `Firebase event level_won {"level":"3"}`, `AppsFlyer start`.
    std::string ToString() const;

    std::string package;
    std::string call;
    std::string name;
    Platform::Parameters parameters;
};

/// What the packages have been told since the last of these three calls: all of it, or one package's share.
std::vector<AnalyticsEntry> TakeAnalytics(const TestApp& app, std::string_view package = {});
/// The same as texts.
std::vector<std::string> TakeAnalyticsLines(const TestApp& app, std::string_view package = {});
/// Only the names of the events.
std::vector<std::string> TakeEventNames(const TestApp& app, std::string_view package);

}  // namespace Mirel::Testing
