#pragma once

#include "framework/loading/loader_base.h"

namespace Mirel::Framework {

/// Signs the player in. Loading goes on when that fails, or when the account hub cannot start; when the player cancels
/// it, a notice offers another try.
class LoaderLogin final : public LoaderBase {
public:
    using LoaderBase::LoaderBase;

protected:
    Routine LoadingCoroutine() override;

private:
    void Login();
    void OnLoginEnd(bool ok);
    void OnLoginCancelled();
    void TryAgain();

    bool loginEnd = false;
    bool loginTry = true;
    float innerProgressOld = 0;
};

}  // namespace Mirel::Framework
