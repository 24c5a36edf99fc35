/*
 * Turns the price of a verified order into whole cents, adds it to the payment totals of the
 * common section, then reports the purchase and announces the change. The product, the order and
 * the price are checked before the first total is touched. Without a common section, nothing is
 * counted or reported.
 */
#include "sdk/profile/purchase_totals.h"

#include <cmath>
#include <limits>

#include "platform/base/format.h"
#include "platform/base/numbers.h"
#include "platform/packages/product.h"
#include "proto/purchase.pb.h"
#include "sdk/core/utils_time.h"
#include "sdk/records/profile_common.h"
#include "sdk/records/profile_sections.h"
#include "sdk/services/service_hub.h"

namespace MirelSDK::Profile {

namespace {

// Single precision, and a tie goes to the even cent: "0.125" counts 12.
uint64_t ToCents(std::string_view price) {
    // A negative number and NaN both fail the comparison and end in the `DataError` below.
    if (const auto dollars = ParseNumber<float>(Trim(price)); dollars && *dollars >= 0) {
        // The product may lie just beside a whole number, so it is rounded rather than cut off:
        // "4.99" gives 499.
        const double cents = std::nearbyint(double{*dollars * 100.0F});
        // Infinity and amounts above 2147483647 cents are refused too.
        if (cents <= std::numeric_limits<int32_t>::max()) return ToInteger<uint64_t>(cents);
    }
    throw DataError(Format("\"{0}\" is not a price", price));
}

}  // namespace

void OnIAPSuccess(const EventIAPSuccess& purchase) {
    if (!purchase.Product || !purchase.VerifyOrderResponse)
        throw NullError("The purchase lacks its product or its order");
    const auto& order = purchase.VerifyOrderResponse->order();
    const uint64_t cents = ToCents(order.price());
    const auto common = ProfileSections::Current().Find<ProfileCommon>();
    if (!common) return;

    ProfilePaymentData& payments = common->ActiveData;
    // Taken before the sum changes, because it tells a first payment from a later one and is
    // reported as the total before this purchase. After 499 and then 199 cents, the total is 698,
    // the highest stays 499, and the old total reported with the second is 499.
    const uint64_t oldTotal = payments.PaidTotal;
    if (payments.PaidHighest < cents) payments.PaidHighest = cents;
    payments.PaidTotal += cents;
    payments.ActivePaid += cents;
    if (oldTotal == 0) payments.PaidTimeFirst = UtilsTime::TimeMilliseconds();
    payments.PaidTimeLast = UtilsTime::TimeMilliseconds();
    ++payments.PaidCount;

    const Product& product = *purchase.Product;
    // A store that lists the product without its details, as one may after a restart, is no guide to what was paid.
    const bool priced = !product.metadata.isoCurrencyCode.empty();
    // Amount and currency switch together, so a store price is never paired with the wrong
    // currency: without store details, 499 cents are reported as 4.99 "USD".
    ServiceHub::Instance().TrackPurchase(priced ? product.metadata.localizedPrice : static_cast<double>(cents) / 100,
                                         priced ? product.metadata.isoCurrencyCode : "USD", product.definition.id,
                                         order.transaction_id(), order.is_test_order(), cents, oldTotal,
                                         payments.PaidHighest, product.receipt);
    UtilsEvent::Send(
        EventOnRevenueChange(oldTotal, cents, payments.PaidHighest, purchase.Product, purchase.VerifyOrderResponse));
}

}  // namespace MirelSDK::Profile
