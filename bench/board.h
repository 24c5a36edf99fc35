#pragma once

#include <memory>

#include "sdk/records/profile_merge.h"

namespace Mirel::Bench {

/// Starts the profile store with a board of `size` tiles and as many elements. 5,000 make a document of about 1 MB.
std::shared_ptr<MirelSDK::Profile::LevelData> StartWithBoard(int size);

}  // namespace Mirel::Bench
