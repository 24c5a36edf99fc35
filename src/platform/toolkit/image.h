#pragma once

#include "platform/toolkit/graphic.h"

namespace Mirel::Platform {

/// A sprite stretched over the rectangle or, without one, the rectangle in a plain colour. Either may have round
/// corners; a radius of half the shorter side or more makes a pill or a disc.
///
/// Fields: "sprite", "cornerRadius".
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { SetLayoutField(_sprite, std::move(sprite)); }
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float radius) { _cornerRadius = radius; }

    void Draw(const DrawItem& whole, std::vector<DrawItem>& items) override;

protected:
    void DescribeFields(Fields& fields) override;
    SizeRequest Request(Axis axis) override;

private:
    std::shared_ptr<Sprite> _sprite;
    float _cornerRadius = 0;
};

}  // namespace Mirel::Platform
