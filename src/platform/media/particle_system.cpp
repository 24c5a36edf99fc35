/*
 * Adds three timing settings to the fields that the base class already describes.
 */
#include "platform/media/particle_system.h"

#include "platform/engine/fields.h"

namespace Mirel::Platform {

void ParticleSystem::DescribeFields(Fields& fields) {
    Animated::DescribeFields(fields);
    fields("startDelay", startDelay);
    fields("duration", duration);
    fields("loop", loop);
}

}  // namespace Mirel::Platform
