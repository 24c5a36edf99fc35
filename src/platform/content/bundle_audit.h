#pragma once

#include <vector>

#include "platform/content/content_manifest.h"

namespace Mirel::Platform {

/// Finds out which of some bundles are not intact on the device, without holding up a frame for long.
class BundleAudit {
public:
    explicit BundleAudit(std::vector<Bundle> bundles) : _bundles(std::move(bundles)) {}

    /// Reads one frame's share, and answers whether every bundle has been judged.
    bool Advance();

    /// The missing and the damaged ones, each file once.
    const std::vector<Bundle>& Lacking() const { return _lacking; }

private:
    std::vector<Bundle> _bundles;
    size_t _next = 0;
    Fingerprinter _read;
    std::vector<Bundle> _lacking;
};

}  // namespace Mirel::Platform
