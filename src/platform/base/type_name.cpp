/*
 * Turns a type's compiler name into readable text; the simple name is cut from the full one.
 */
#include "platform/base/type_name.h"

#include <boost/core/demangle.hpp>

#include "platform/base/text.h"

namespace Mirel::Platform {

std::string FullTypeName(const std::type_info& type) {
    return ReplaceAll(boost::core::demangle(type.name()), "::", ".");
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string name;
    // Leaving out the arguments also keeps their dots from the search below:
    // "Mirel.Box<Mirel.Coin>" becomes "Mirel.Box", then "Box".
    int templateDepth = 0;
    for (const char c : FullTypeName(type)) {
        if (c == '<') {
            ++templateDepth;
        } else if (c == '>') {
            --templateDepth;
        } else if (templateDepth == 0) {
            name += c;
        }
    }
    return name.substr(name.rfind('.') + 1);
}

}  // namespace Mirel::Platform
