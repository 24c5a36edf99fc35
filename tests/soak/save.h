#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Mirel::Soak {

/// What matters of a profile: the player's deeds, and how often each was rewarded. A deed is "tap <time>", "ad <time>"
/// or "paid <transaction id>". Playing only ever adds to a save.
using Save = std::map<std::string, int>;

inline constexpr std::string_view PaidDeed = "paid ";

/// Of the running app's profile, which must be loaded.
Save LoadedSave();

/// Of a profile document.
Save SaveIn(std::string_view document);

/// The deeds of `save` that `other` lacks.
Save Without(Save save, const Save& other);

}  // namespace Mirel::Soak
