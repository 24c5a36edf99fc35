#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/delegate.h"

namespace Mirel::Platform {

/// AppsFlyer attribution. Call it on the main thread; it calls back on any.
class AppsFlyerPackage {
public:
    /// Data arrives as the text of a JSON object.
    struct ConversionListener {
        Callback<const std::string&> onConversionDataSuccess;
        Callback<const std::string&> onConversionDataFail;
        Callback<const std::string&> onAppOpenAttribution;
        Callback<const std::string&> onAppOpenAttributionFailure;
    };

    struct DeepLink {
        enum class Status { Found, NotFound, Error };

        Status status = Status::NotFound;
        bool isDeferred = false;
        std::string json;  ///< The link's values, indented.
    };

    using EventValues = std::vector<std::pair<std::string, std::string>>;

    virtual ~AppsFlyerPackage() = default;

    virtual void Init(std::string_view devKey, std::string_view iOSAppId, ConversionListener listener) = 0;
    virtual void SetDeepLinkListener(Callback<const DeepLink&> listener) = 0;
    virtual void SetCurrencyCode(std::string_view currency) = 0;
    virtual void EnableTcfDataCollection() = 0;
    virtual void SetCustomerUserId(std::string_view userId) = 0;

    /// Begins reporting, and asks for the install's conversion data.
    virtual void Start() = 0;

    /// None before `Init`.
    virtual std::optional<std::string> DeviceId() const = 0;

    virtual void SendEvent(std::string_view name, const EventValues& values) = 0;

    /// The package's own debug log.
    virtual void Log(std::string_view topic, std::string_view text) = 0;
};

}  // namespace Mirel::Platform
