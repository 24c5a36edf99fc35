#pragma once

#include "platform/engine/asset.h"

namespace Mirel::Platform {

/// A file as it is: UTF-8 text or raw bytes.
class TextAsset final : public Asset {
public:
    static constexpr std::string_view Extensions[] = {".json", ".txt", ".bytes"};
    static std::shared_ptr<TextAsset> Decode(AssetFile file) {
        return std::make_shared<TextAsset>(std::move(file.bytes));
    }

    explicit TextAsset(Bytes contents) : _contents(std::move(contents)) {}

    const Bytes& Contents() const { return _contents; }

private:
    Bytes _contents;
};

}  // namespace Mirel::Platform
