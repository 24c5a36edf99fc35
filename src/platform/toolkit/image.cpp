/*
 * Draws the whole item again with a sprite and a corner radius set on it, and asks the layout for
 * the sprite's size.
 */
#include "platform/toolkit/image.h"

#include "platform/engine/fields.h"

namespace Mirel::Platform {

void Image::Draw(const DrawItem& whole, std::vector<DrawItem>& items) {
    DrawItem& item = items.emplace_back(whole);
    item.cornerRadius = _cornerRadius;
    item.sprite = _sprite;
}

void Image::DescribeFields(Fields& fields) {
    Graphic::DescribeFields(fields);
    fields("sprite", _sprite);
    fields("cornerRadius", _cornerRadius);
}

// The -1 is no request: Layout::RequestOf passes over negative offers.
SizeRequest Image::Request(Axis axis) { return {.preferred = _sprite ? _sprite->GetRect().Size()[axis] : -1}; }

}  // namespace Mirel::Platform
