#pragma once

#include <memory>
#include <string>

#include "platform/net/https_client.h"

namespace Mirel::Platform {

/// The HTTPS client on libcurl. It trusts the system's certificate authorities, and those in `extraCaFile` (PEM).
///
/// Connections are reused, and a request that finds its connection dead is sent once more on a new one. Its time-outs
/// run on the system's clock, not the engine's.
std::shared_ptr<HttpsClient> MakeCurlClient(std::string extraCaFile = "");

}  // namespace Mirel::Platform
