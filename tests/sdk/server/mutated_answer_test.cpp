/*
 * Sends randomly damaged server answers through MessageHelper::Deserialize and accepts two
 * endings: a message that opens, or a DataError. An answer is built in layers, from protobuf bytes
 * through optional compression to signed encryption, with a separately encrypted control header,
 * and each layer has its own chance of damage. Another kind of exception is not caught here.
 */
#include <gtest/gtest.h>

#include "platform/base/crypto.h"
#include "proto/profile.pb.h"
#include "sdk/codec/utils_sign.h"
#include "sdk/codec/utils_zip.h"
#include "sdk/server/message_helper.h"
#include "tests/support/mutator.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

using namespace Mirel::Testing;

TEST(MutatedAnswer, OpensOrIsADataError) {
    const TestApp app;
    MessageHelper envelope{Bytes(TestApiSecret)};
    envelope.Serialize(Protocol::GetUserDataRequest());
    Protocol::GetUserDataResponse response;
    response.mutable_user_data()->set_detail_data(R"({"ProfilePlayerInfo":{"_Name":"Ada","_Level":99}})");
    response.mutable_user_data()->set_remote_version(1234567);

    int opened = 0, refused = 0;
    ForEachSeed(2000, [&](Mutator& mutator) {
        // Each layer may be damaged inside the next, which is sound.
        const auto perhaps = [&](Bytes bytes) { return mutator.OneIn(4) ? mutator.MutateBytes(bytes) : bytes; };
        const bool gzipped = mutator.OneIn(2);
        Bytes body = perhaps(response.SerializeAsString());
        if (gzipped) body = perhaps(UtilsZip::CompressBytes(body));
        // The control text follows the same draw as the compression, so an undamaged header fits
        // an undamaged body.
        const Bytes control = perhaps(gzipped ? "1;0;OK" : "0;65;Not found");
        const Bytes header = perhaps(ToBase64(UtilsSign::Encrypt(TestApiSecret, control)));
        try {
            EXPECT_TRUE(envelope.Deserialize(UtilsSign::Encrypt(envelope.MessageSecret(), body), header).Message);
            ++opened;
        } catch (const DataError&) {
            ++refused;
        }
    });
    // Without both counts, a run that opened or refused everything would pass unnoticed.
    EXPECT_GT(opened, 0);
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace MirelSDK
