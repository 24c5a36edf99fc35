#pragma once

namespace Mirel::App {

/// Makes the runtime's own components known to templates and scenes.
void RegisterComponents();

}  // namespace Mirel::App
