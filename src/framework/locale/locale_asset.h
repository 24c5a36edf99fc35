#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Mirel::Framework {

/// One table of texts by key.
class LocaleAsset {
public:
    /// One entry of a table file.
    struct Node {
        std::string key;
        std::string value;
    };

    /// Reads a JSON array of nodes; anything else throws a `DataError` that names `source`. Nodes without a key are
    /// skipped. A repeated key is logged, and its last value counts.
    explicit LocaleAsset(std::string_view json, std::string source = "A text table");

    /// Leaves `text` alone when there is no such key.
    bool TryGetValue(std::string_view key, std::string& text) const;

    /// Empties the table.
    void Release() { buffer.clear(); }

private:
    std::map<std::string, std::string, std::less<>> buffer;
};

}  // namespace Mirel::Framework
