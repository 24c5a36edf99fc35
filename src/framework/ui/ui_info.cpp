/*
 * Binds each panel setting to a field name, so that the values authored on a view can reach the
 * members.
 */
#include "framework/ui/ui_info.h"

#include "platform/engine/fields.h"

namespace Mirel::Framework {

void UIInfo::DescribeFields(Fields& fields) {
    fields("layerOrder", layerOrder);
    fields("maskType", maskType);
    fields("hungUpOthers", hungUpOthers);
    fields("canBeHungUpByOthers", canBeHungUpByOthers);
    fields("canFocus", canFocus);
    fields("type", type);
}

}  // namespace Mirel::Framework
