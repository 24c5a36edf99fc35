/*
 * Rethrows the exception being handled to learn its type, which a catch-all block cannot see; with
 * none being handled, the bare throw would terminate the program.
 */
#include "platform/base/errors.h"

#include "platform/base/type_name.h"

namespace Mirel::Platform {

std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return SimpleTypeName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "an exception of unknown type";
    }
}

}  // namespace Mirel::Platform
