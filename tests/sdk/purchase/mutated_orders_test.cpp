#include <gtest/gtest.h>

#include "platform/device/preferences.h"
#include "sdk/purchase/order_table.h"
#include "tests/sdk/purchase/shop.h"
#include "tests/support/mutator.h"

namespace Mirel::Testing {
namespace {

using MirelSDK::OrderTable;
using Platform::Preferences;

TEST(MutatedOrders, TheStoreStartsAndNoPaymentIsDeliveredTwice) {
    int delivered = 0;
    ForEachSeed(30, [&](Mutator& mutator) {
        Shop shop;
        shop.Open();
        shop.Buy();
        ASSERT_TRUE(shop.app.RunUntil([&] { return shop.StoredStatus() == "BeforeVerified"; }));
        Preferences::Current().SetString(OrderTable::UNFINISHED_ORDERS_DICT_KEY,
                                         mutator.MutateJson(shop.StoredOrders()));
        Preferences::Current().Flush();

        for (int launch = 0; launch < 2; ++launch) {
            shop.Reopen(true);
            shop.Settle();
        }
        EXPECT_LE(shop.Balance(), 100);
        delivered += shop.Balance();
    });
    EXPECT_GT(delivered, 0);
}

}  // namespace
}  // namespace Mirel::Testing
