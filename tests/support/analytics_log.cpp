/*
 * Reads back the file in which the simulated packages record their analytics calls. The other two
 * functions go through `TakeAnalytics`, which consumes the file, so whichever is called first gets
 * the entries and the next sees only what was written since.
 */
#include "tests/support/analytics_log.h"

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "sandbox/packages/simulated_package.h"
#include "tests/support/test_app.h"

namespace Mirel::Testing {

using namespace Platform;

std::string AnalyticsEntry::ToString() const {
    return package + ' ' + call + (name.empty() ? "" : ' ' + name) +
           (parameters.Empty() ? "" : ' ' + parameters.ToJson());
}

// The filter applies after the file is gone: asking for one package also discards the entries of
// the others.
std::vector<AnalyticsEntry> TakeAnalytics(const TestApp& app, std::string_view package) {
    const auto file = app.DataFolder() / Sandbox::AnalyticsFile;
    if (!std::filesystem::exists(file)) return {};
    const Bytes lines = ReadFile(file);
    std::filesystem::remove(file);

    std::vector<AnalyticsEntry> entries;
    // The trim keeps a final newline from yielding an empty last piece, which would be parsed as
    // JSON. The pieces are views into `lines`, which must outlive the loop.
    for (const std::string_view line : Split(Trim(lines), '\n')) {
        const JsonNode json = JsonNode::Parse(line, file);
        AnalyticsEntry entry{json.At("package").As<std::string>(), json.At("call").As<std::string>(),
                             json.At("name").As<std::string>(), json.At("parameters").As<Parameters>()};
        if (package.empty() || entry.package == package) entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::string> TakeAnalyticsLines(const TestApp& app, std::string_view package) {
    std::vector<std::string> lines;
    for (const AnalyticsEntry& entry : TakeAnalytics(app, package)) lines.push_back(entry.ToString());
    return lines;
}

std::vector<std::string> TakeEventNames(const TestApp& app, std::string_view package) {
    std::vector<std::string> names;
    for (const AnalyticsEntry& entry : TakeAnalytics(app, package)) {
        // Other calls, such as `start`, are left out even if they carry a name.
        if (entry.call == "event") names.push_back(entry.name);
    }
    return names;
}

}  // namespace Mirel::Testing
