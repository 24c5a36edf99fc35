#pragma once

#include <memory>

#include "platform/engine/engine.h"
#include "platform/engine/mailbox.h"
#include "platform/packages/store.h"
#include "sdk/core/prelude.h"

namespace MirelSDK {

/// Takes the store's calls on any thread, and repeats them in order on the main thread for as long as `target` lives.
class MainThreadStoreListener final : public StoreListener {
public:
    explicit MainThreadStoreListener(std::weak_ptr<StoreListener> target) : _target(std::move(target)) {}

    void OnInitialized() override {
        Post([](StoreListener& target) { target.OnInitialized(); });
    }

    void OnInitializeFailed(InitializationFailureReason error) override {
        Post([error](StoreListener& target) { target.OnInitializeFailed(error); });
    }

    /// The store cannot wait for the target's answer, so a `Complete` reaches it later, as a confirmation.
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& e) override {
        Post([e](StoreListener& target) {
            if (target.ProcessPurchase(e) == PurchaseProcessingResult::Pending) return;
            Engine::Current().Require<Store>().ConfirmPendingPurchase(*e.purchasedProduct);
        });
        return PurchaseProcessingResult::Pending;
    }

    void OnPurchaseFailed(const ProductPtr& product, PurchaseFailureReason reason) override {
        Post([product, reason](StoreListener& target) { target.OnPurchaseFailed(product, reason); });
    }

private:
    void Post(const Callback<StoreListener&>& call) const {
        _mainThread->Post([target = _target, call] {
            if (const auto alive = target.lock()) call(*alive);
        });
    }

    const std::weak_ptr<StoreListener> _target;
    const std::shared_ptr<Mailbox> _mainThread = Engine::Current().MainThread();
};

}  // namespace MirelSDK
