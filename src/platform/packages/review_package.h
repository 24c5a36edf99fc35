#pragma once

#include <string>

#include <boost/describe/enum.hpp>

#include "platform/base/delegate.h"

namespace Mirel::Platform {

enum class ReviewError { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };
BOOST_DESCRIBE_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow)

/// What the store needs to show its review sheet. It is good for one launch.
struct ReviewInfo {
    std::string ticket;
};

/// Google Play in-app review. Call it on the main thread; it calls back on any.
class ReviewPackage {
public:
    virtual ~ReviewPackage() = default;

    virtual void RequestReviewFlow(Callback<ReviewError, const ReviewInfo&> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, Callback<ReviewError> done) = 0;
};

}  // namespace Mirel::Platform
