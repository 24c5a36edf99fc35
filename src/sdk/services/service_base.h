#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/utils_log.h"
#include "sdk/services/service_config_records.h"

namespace MirelSDK {

/// The base of the classes that stand between the runtime and one outside package each. `ServiceHub` creates and
/// steps them, and a `shared_ptr` must own them.
///
/// Main thread only: what a package may call from elsewhere goes through `OnMainThread`.
class ServiceBase : public std::enable_shared_from_this<ServiceBase> {
public:
    using Config = std::shared_ptr<const ServiceConfigBase>;

    virtual ~ServiceBase() = default;

    /// The name in its configuration record, or else that of its class.
    std::string Name() const;

    /// A service is started by one of the two.
    virtual void Init() {}
    virtual void Init(Config config) { _config = std::move(config); }

    virtual void Update(float /*timeDelta*/) {}
    virtual void Release() {}

    bool Initialise = false;  ///< Its package is ready. Services that nobody waits for never set it.
    bool LogEnable = false;

protected:
    /// Keeps `config` and answers it as a `Record`. When it is none, logs `complaint` and answers null.
    template <class Record>
    const Record* KeepConfig(Config config, std::string_view complaint) {
        _config = std::move(config);
        const auto* record = dynamic_cast<const Record*>(_config.get());
        if (!record) UtilsLog::E(Tagged(complaint));
        return record;
    }

    /// `UtilsLog` under the service's name, while `LogEnable` is set.
    template <class... Args>
    void L(std::string_view text, const Args&... arguments) const {
        if (LogEnable) UtilsLog::L(Tagged(text), arguments...);
    }
    template <class... Args>
    void W(std::string_view text, const Args&... arguments) const {
        if (LogEnable) UtilsLog::W(Tagged(text), arguments...);
    }
    template <class... Args>
    void E(std::string_view text, const Args&... arguments) const {
        if (LogEnable) UtilsLog::E(Tagged(text), arguments...);
    }

private:
    std::string Tagged(std::string_view text) const;

    Config _config;
};

}  // namespace MirelSDK
