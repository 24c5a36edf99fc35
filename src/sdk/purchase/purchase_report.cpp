/*
 * Turns purchase steps, payments and failures into tracker events with named parameters. Steps and
 * failures are also written to the log, before the guarded tracker call, so their log lines do not
 * depend on the tracker. No state is kept between calls.
 */
#include "sdk/purchase/purchase_report.h"

#include "sdk/core/utils_log.h"
#include "sdk/services/service_hub.h"

namespace MirelSDK {

// A tracker that throws must not cost the player a purchase, hence the guards.

void PurchaseReport::Step(PurchaseStep step, int32_t subStep, const std::string& productId,
                          const std::string& transactionId) {
    UtilsLog::L("{0}内购步骤:{1}, subStep:{2}, productId={3}, transactionId={4}", TAG, step, subStep, productId,
                transactionId);
    const Parameters parameters{
        {"step", ToText(step)}, {"productId", productId}, {"transactionId", transactionId}, {"subStep", subStep}};
    Guarded([&] { ServiceHub::Instance().TrackEvent("PurchaseStep", parameters); });
}

// Sends the receipt to the tracker but writes no log line of its own.
void PurchaseReport::Paid(const Product& product) {
    const Parameters parameters{{"productId", product.definition.id}, {"receipt", product.receipt}};
    Guarded([&] { ServiceHub::Instance().TrackEvent("PurchaseConfirm", parameters); });
}

void PurchaseReport::SendError(PurchaseStep step, int32_t code, const std::string& reason, const std::string& productId,
                               const std::string& storeCode) {
    // The log line leaves out the product and the store's code, which go only to the tracker, so a
    // reason should name them if the log is to show them.
    UtilsLog::W("{0}step:{1},code:{2},reason:{3}", TAG, step, code, reason);
    const Parameters parameters{{"step", ToText(step)},
                                {"reason", reason},
                                {"code", code},
                                {"purchaseError", storeCode},
                                {"productId", productId}};
    Guarded([&] { ServiceHub::Instance().TrackEvent("PurchaseError", parameters); });
}

}  // namespace MirelSDK
