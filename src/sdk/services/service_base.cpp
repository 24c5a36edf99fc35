/*
 * Names a service by its configuration record, or by its most derived class while it holds none,
 * and puts that name in front of its log lines.
 */
#include "sdk/services/service_base.h"

#include "platform/base/type_name.h"

namespace MirelSDK {

std::string ServiceBase::Name() const { return _config ? _config->name : SimpleTypeName(typeid(*this)); }

std::string ServiceBase::Tagged(std::string_view text) const { return Format("[{0}]{1}", Name(), text); }

}  // namespace MirelSDK
