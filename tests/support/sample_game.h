#pragma once

#include "tests/support/test_app.h"

// The whole app, with the sample game as its content.

namespace Mirel::Testing {

/// The project's downloadable assets with the sample game's module, for `PublishContent` or `InstallContent`.
ContentFiles SampleContent();

/// Starts the app as its icon does, after killing a run in progress. No frame has run yet.
void StartApp(TestApp& app);

/// Whether loading is over and the sample game shows.
bool IsInGame();

/// The coins in the loaded profile.
int Coins();

}  // namespace Mirel::Testing
