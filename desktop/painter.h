#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <tuple>

#include "desktop/raster.h"
#include "desktop/typesetter.h"

namespace Mirel::Desktop {

/// Turns draw lists into pictures, in software, so that it needs no display. It keeps the unpacked textures and the
/// rendered lines of the last picture, and no others.
class Painter {
public:
    explicit Painter(Typesetter& typesetter) : _typesetter(typesetter) {}

    /// A surface of the format that `Paint` takes.
    static Surface MakeSurface(int width, int height);

    /// Paints the items of a screen of that size so that it fills the target. An item that fails is logged and left
    /// out.
    void Paint(std::span<const DrawItem> items, Vector2 screenSize, SDL_Surface& target);

    /// The same into a PNG file of the screen's size, whose folder is made if need be. Throws `IoError`.
    void SavePng(std::span<const DrawItem> items, Vector2 screenSize, const std::filesystem::path& file);

private:
    template <class Key, class Value>
    struct Cache {
        std::map<Key, Value> inUse, fromLastPicture;

        template <class Make>
        Value& Get(const Key& key, const Make& make) {
            inUse.insert(fromLastPicture.extract(key));
            const auto found = inUse.find(key);
            return found != inUse.end() ? found->second : inUse.emplace(key, make()).first->second;
        }
        void EndPicture() { fromLastPicture = std::exchange(inUse, {}); }
    };

    void PaintSprite(const DrawItem& item, const Shape& shape, SDL_Surface& target);
    void PaintLine(const DrawItem& item, const Shape& shape, SDL_Surface& target);

    Typesetter& _typesetter;
    Cache<std::shared_ptr<const Texture>, std::vector<Bitmap>> _textures;  // Each bitmap is half the one before.
    Cache<std::tuple<std::shared_ptr<const TextLine>, int, int>, Typesetter::Lettering> _lines;
};

}  // namespace Mirel::Desktop
