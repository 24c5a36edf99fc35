#pragma once

#include <cstdint>

#include "framework/loading/loader_base.h"

namespace Mirel::Framework {

/// Waits for the content to be up to date, and then fills the pools that the game needs first.
class LoaderResource final : public LoaderBase {
public:
    using LoaderBase::LoaderBase;

    /// During a download: "Updating (1.5 MB/12.25 MB)".
    std::string GetLoadingText() const override;

    static std::string FormatSize(int64_t bytes);

protected:
    Routine LoadingCoroutine() override;

private:
    bool updating = false;
    int64_t _downloadBytes = 0;
    int64_t _totalBytes = 100;
};

}  // namespace Mirel::Framework
