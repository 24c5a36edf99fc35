#pragma once

namespace Mirel::App {

/// Makes the runtime's own components known to templates and scenes.
void RegisterComponents();

/// Opens the start-up scene in the current engine. From here on the host only has to run frames.
void Launch();

}  // namespace Mirel::App
