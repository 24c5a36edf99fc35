/*
 * Checks the envelope around messages: an encrypted header in Base64 and a body encrypted with a
 * secret that changes from message to message. Serialize sets both the header and the secret, and
 * Deserialize uses that same secret for the answer, so a request has to be serialized before its
 * answer can be opened. Fixed vectors pin the exact bytes; the other tests cover compression and
 * malformed headers.
 */
#include "sdk/server/message_helper.h"

#include <set>

#include <gmock/gmock.h>

#include "platform/base/crypto.h"
#include "sdk/codec/utils_sign.h"
#include "sdk/codec/utils_zip.h"
#include "sdk/protocol/messages.h"
#include "sdk/server/sign_in_state.h"
#include "tests/support/test_app.h"

namespace MirelSDK {
namespace {

using namespace Protocol;
using Mirel::Testing::TestApiSecret;
using testing::StartsWith;

struct MessageHelperTest : testing::Test {
    std::string HeaderText() const { return UtilsSign::Decrypt(TestApiSecret, FromBase64(helper.EntryptedHeader())); }

    // Plays the server: the body is sealed with the secret of the latest Serialize, the header
    // with the API secret.
    ResponseInfo Open(std::string_view header, ByteView body = "") const {
        return helper.Deserialize(UtilsSign::Encrypt(helper.MessageSecret(), body),
                                  ToBase64(UtilsSign::Encrypt(TestApiSecret, header)));
    }

    Mirel::Testing::TestApp app;
    MessageHelper helper{Bytes(TestApiSecret)};
};

// Worked out apart from this code, for each n, from the header "p;POST;0;1;Google;1.0.0;100;tok;test-device;n", the
// request 0A01643003, the answer's header "0;50;stale" and its body 08AC02120161.
TEST_F(MessageHelperTest, SpeaksTheServersBytesForEveryKeyLength) {
    const std::string headerStart = "2L8HoiHLm9V9cfTjxM55f9/YNlTNAV5eBDHpCs365DstoGSCSkOOPT5PTZJ";
    // One row for each value of n, the last character of the header, so the encoded headers differ
    // just in their final character. The keys grow by one character a row, from 16 to 22.
    const struct {
        char headerEnd;
        std::string key, requestHex, answerBase64;
    } vectors[] = {
        {'r', "2test-api-secret", "00B0305E47", "Ah1WfEXd"},
        {'o', "2tLest-api-secret", "57E56544CA", "VUgDZsgy"},
        {'p', "2tLe8st-api-secret", "2294C9B998", "IDmvm5pB"},
        {'u', "2tLe8sHt-api-secret", "6F7DF56E32", "bdCTTDCF"},
        {'v', "2tLe8sHto-api-secret", "66F285CAAB", "ZF/j6Kmq"},
        {'s', "2tLe8sHto-iapi-secret", "656B5E13E4", "Z8Y4MeZj"},
        {'t', "2tLe8sHto-iaHpi-secret", "2AC3BED8D6", "KG7Y+tTQ"},
    };
    SignInState::Current().accessToken = "tok";
    SignInRequest request;
    request.set_device_id("d");
    request.set_platform_type(ToWire(Protocol::Platform::Google));

    std::set<char> seen;
    // Serialize picks n at random. If the seven values are equally likely, the chance that 300
    // draws miss a given one is (6/7)^300, less than one in 10^20.
    for (int draw = 0; draw < 300; ++draw) {
        const Bytes body = helper.Serialize(request);
        const auto* expected = std::ranges::find_if(
            vectors, [&](const auto& vector) { return helper.EntryptedHeader() == headerStart + vector.headerEnd; });
        ASSERT_NE(expected, std::end(vectors)) << HeaderText();
        seen.insert(expected->headerEnd);
        ASSERT_EQ(helper.MessageSecret(), expected->key);
        ASSERT_EQ(ToHex(body), expected->requestHex);

        // The answer's header is the same for every row because it does not depend on the message
        // secret; the body does.
        const ResponseInfo info = helper.Deserialize(FromBase64(expected->answerBase64), "mL9i3Uns1IQqJQ==");
        ASSERT_EQ(info.ErrorCode, ErrorCode::DataConflictError);
        ASSERT_EQ(info.ErrorMessage, "stale");
        ASSERT_EQ(info.Message->ShortDebugString(), R"(player_id: 300 access_token: "a")");
    }
    EXPECT_EQ(seen.size(), std::size(vectors));
}

TEST_F(MessageHelperTest, CompressesOnlyLongBodiesOfRowsThatAllowIt) {
    // A request without fields has an empty body and goes out as GET.
    EXPECT_EQ(helper.Serialize(TickRequest()), "");
    EXPECT_THAT(HeaderText(), StartsWith("p;GET;0;1;Google;1.0.0;100;;test-device;"));

    UpdateUserDataRequest push;
    // The two nested length-prefixed fields cost 3 bytes each, so 1018 + 6 = 1024, the longest
    // body that is left uncompressed. One more byte sets the header's third field to 1.
    push.mutable_user_data()->set_detail_data(std::string(1018, 'x'));
    EXPECT_EQ(helper.Serialize(push).size(), 1024);
    EXPECT_THAT(HeaderText(), StartsWith("p;PUT;0;"));

    push.mutable_user_data()->mutable_detail_data()->push_back('x');
    const Bytes body = helper.Serialize(push);
    EXPECT_THAT(HeaderText(), StartsWith("p;PUT;1;"));
    // The body is compressed first and encrypted second, so reading it takes the reverse order.
    EXPECT_EQ(UtilsZip::Decompress(UtilsSign::Decrypt(helper.MessageSecret(), body)), push.SerializeAsString());

    LinkFBRequest link;
    link.set_fb_token(std::string(5000, 'x'));
    // 5000 characters and 3 bytes of framing come out at full length: this message type is not
    // compressed, however long.
    EXPECT_EQ(helper.Serialize(link).size(), 5003);
}

TEST_F(MessageHelperTest, ReadsWhatItCanOfAnAnswersHeader) {
    helper.Serialize(TickRequest());
    // A code that does not fit an int becomes 1: 4294967296 cut to 32 bits would be 0 and pass for
    // success. The message ends at the next semicolon, so "a;b" gives "a".
    const struct {
        std::string header;
        int code;
        std::string message;
    } cases[] = {{"0;0;", 0, "Unknown"},
                 {"0;x;odd", 1, "odd"},
                 {"0;3;a;b", 3, "a"},
                 {"0;-4;a", -4, "a"},
                 {"0;4294967296;a", 1, "a"},
                 {"1;0;ok", 0, "ok"},
                 {"", 1, "Unknown"},
                 // Each piece that is not UTF-8 reads as one U+FFFD: a stray byte, an overlong form, a surrogate, a
                 // character cut short.
                 {"0;3;caf\xC3\xA9 \xE4\xB8\xAD", 3, "caf\xC3\xA9 \xE4\xB8\xAD"},
                 {"0;3;a\xFF\xC0\xAFz", 3, "a\uFFFD\uFFFD\uFFFDz"},
                 {"0;3;\xED\xA0\x80!\xE2\x82", 3, "\uFFFD\uFFFD\uFFFD!\uFFFD"},
                 {"0;3;\xF0\x9F\x98;b", 3, "\uFFFD"}};
    for (const auto& [header, code, message] : cases) {
        const ResponseInfo info = Open(header);
        EXPECT_EQ(info.ErrorCode, ErrorCode{code}) << header;
        EXPECT_EQ(info.ErrorMessage, message) << header;
    }
    // A first field of 2 also means a compressed body, just as 1 does.
    EXPECT_EQ(Open("2;0;", UtilsZip::CompressBytes("\x08\x07")).Message->ShortDebugString(), "server_ts: 7");
    // Three kinds of damage throw instead of giving a result: a header short of its third field, a
    // body marked as compressed that is not, and a message cut off before its value.
    EXPECT_THROW(Open("0;0"), DataError);
    EXPECT_THROW(Open("1;0;", "\x08\x07"), DataError);
    EXPECT_THROW(Open("0;0;", "\x08"), DataError);
}

}  // namespace
}  // namespace MirelSDK
