#pragma once

#include <cstdint>

#include <boost/describe/enum.hpp>

#include "sdk/core/prelude.h"

namespace MirelSDK {

enum class HapticsTypes { Selection, Success, Warning, Failure, Light, Medium, Heavy, None };
BOOST_DESCRIBE_ENUM(HapticsTypes, Selection, Success, Warning, Failure, Light, Medium, Heavy, None)

/// How one platform vibrates. This base knows only the system's plain vibration, and plays it for everything.
class HapticsBase {
public:
    virtual ~HapticsBase() = default;

    /// Each does its work once, however often it is called before the other.
    void Init();
    void Destroy();

    virtual void DefaultVibrate(int64_t milliseconds);
    virtual void DoHaptic(HapticsTypes type);

    bool IsSupported = true;

protected:
    virtual void InitImplement() {}
    virtual void DestroyImplement() {}

private:
    bool _inited = false;
};

class HapticsIos final : public HapticsBase {};

}  // namespace MirelSDK
