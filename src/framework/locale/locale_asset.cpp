/*
 * Turns the JSON of a text table into a sorted map that can be searched by string_view without
 * building a string.
 */
#include "framework/locale/locale_asset.h"

#include "platform/base/json.h"
#include "platform/engine/engine.h"
#include "sdk/core/prelude.h"

namespace Mirel::Framework {

LocaleAsset::LocaleAsset(std::string_view json, std::string source) {
    for (const JsonNode& entry : JsonNode::Parse(json, std::move(source)).Items()) {
        Node node;
        entry.Read("key", node.key);
        entry.Read("value", node.value);
        if (node.key.empty()) continue;
        // False means that the key was there and its value has been replaced. The key is copied,
        // not moved, because the log line below still needs it.
        const bool isNew = buffer.insert_or_assign(node.key, std::move(node.value)).second;
        if (!isNew) LogError("key repeated:" + node.key);
    }
}

bool LocaleAsset::TryGetValue(std::string_view key, std::string& text) const {
    const auto found = buffer.find(key);
    if (found == buffer.end()) return false;
    text = found->second;
    return true;
}

}  // namespace Mirel::Framework
