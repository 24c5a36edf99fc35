#pragma once

#include "sdk/records/profile_sections.h"

namespace MirelSDK::Profile {

/// The app's six sections, newly made and in the order of the document: what `ProfileHub::Init` gets at start-up.
ProfileSections::List CreateStandardSections();

}  // namespace MirelSDK::Profile
