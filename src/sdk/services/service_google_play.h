#pragma once

#include <optional>

#include "platform/engine/routine.h"
#include "platform/packages/review_package.h"
#include "sdk/services/service_base.h"

namespace MirelSDK {

/// The store's in-app review. Games reach it through `UtilsNative`.
class ServiceGooglePlay final : public ServiceBase {
public:
    /// Fetches what one `ReviewStart` needs. Call it a little ahead, so that the sheet comes up at once.
    void ReviewPrepare();

    /// Shows the prepared review, after waiting for a preparation that is under way. `callback` gets true when it ran,
    /// and otherwise what `gotoPlayStore` answers. Either may be empty.
    void ReviewStart(Delegate<bool()> gotoPlayStore, Callback<bool> callback);

private:
    Routine Prepare();
    Routine Launch(Delegate<bool()> gotoPlayStore, Callback<bool> callback);

    std::optional<ReviewInfo> _playReviewInfo;
    bool _preparing = false;
};

}  // namespace MirelSDK
