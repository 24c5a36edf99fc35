#pragma once

#include <vector>

#include "platform/base/json.h"
#include "sdk/assets/resource_hub.h"

namespace MirelSDK {

/// Reads the game's configuration tables.
class UtilsConfig {
public:
    /// The JSON array in a text asset, each element read by `T`'s overload of `FromJson`. A missing or empty asset is
    /// an empty list; a malformed one throws `DataError`.
    template <class T>
    static std::vector<T> LoadConfig(std::string_view path) {
        const auto text = ResourceHub::LoadText(path);
        if (!text || text->empty()) return {};
        return JsonNode::Parse(*text, std::string(path)).As<std::vector<T>>();
    }
};

}  // namespace MirelSDK
