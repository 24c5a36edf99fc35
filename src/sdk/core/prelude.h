#pragma once

// Each layer speaks the words of the layers below it without qualification.

namespace Mirel::Platform {}

namespace MirelSDK {
using namespace Mirel::Platform;
}

namespace Mirel::Framework {
using namespace MirelSDK;
}

namespace Mirel::App {
using namespace Framework;
}
