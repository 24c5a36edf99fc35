#pragma once

#include <string>

#include "framework/ui/ui_text.h"

namespace Mirel::Framework {

/// A badge that shows the total of a path of the `RedDotHub`, from its first frame on.
class RedNotify final : public Component {
public:
    std::string path;
    Ref<UIText> txtCount;  ///< Optional.

    /// Shows the child "Root" while `count` is above 0, and writes the count.
    void Modify(int count);

protected:
    void DescribeFields(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    Ref<Transform> root;
};

}  // namespace Mirel::Framework
