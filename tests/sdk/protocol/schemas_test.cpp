/*
 * Holds the protocol's messages, enumerations and request table against values written out by
 * hand. The first test fills each message from text and compares its encoded bytes, the second
 * sets the enumerations in the code beside those of the schemas, and the third prints the request
 * table as plain text. A changed field number, enumerator or route shows up here before it can
 * meet a server that expects the old one.
 */
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "platform/base/crypto.h"
#include "platform/base/format.h"
#include "proto/error_code.pb.h"
#include "sdk/protocol/api_setting.h"
#include "sdk/protocol/message_types.h"
#include "sdk/protocol/messages.h"

namespace MirelSDK::Protocol {
namespace {

using namespace Mirel::Platform;

// Worked out by hand. A field's first byte is 8 times its number, plus 2 when a length follows.
TEST(Schemas, EveryFieldHasItsPlaceOnTheWire) {
    // Fields are in protobuf text format and bytes in hex, one group to a field. Whole numbers are
    // written seven bits at a time, lowest first, with the top bit set while more follow: 300 is 2
    // * 128 + 44, which gives AC 02. The expiry of 4294967296 is one more than 32 bits can hold,
    // so it also proves that field to be wider. An empty nested message still appears, with length
    // 0, as in 22 00.
    const struct {
        std::string type, fields, bytes;
    } cases[] = {
        {"SignInRequest",
         "device_id:'a' check_secret:'b' refresh_token:'c' fb_token:'d' adj_id:'e' platform_type:GOOGLE "
         "firebase_id:'f' apple_token:'g' apple_auth_code:'h' remote_ip:'i' other_info{key:'k' value:'v'}",
         "0A0161 120162 1A0163 220164 2A0165 3003 3A0166 420167 4A0168 520169 5A06 0A016B 120176"},
        {"SignInResponse",
         "player_id:300 access_token:'a' refresh_token:'b' region_info{} fb_id:'c' fb_name:'d' fb_email:'e' "
         "apple_account_id:'f' expire:4294967296 secret:'g' is_new_player:true server_ts:7 apple_email:'h'",
         "08AC02 120161 1A0162 2200 2A0163 320164 3A0165 420166 488080808010 520167 5801 6007 6A0168"},
        {"RegionInfo", "iso_code:'a' country:'b' region_code:'c' region:'d' city:'e' timezone:'f'",
         "0A0161 120162 1A0163 220164 2A0165 320166"},
        {"RewardItem", "id:3 count:4", "0803 1004"},
        {"LinkFBRequest", "fb_token:'a' apple_account_id:'b' no_unlink:true", "0A0161 120162 1801"},
        {"LinkFBResponse", "player_id:1 fb_id:'a' fb_name:'b' fb_email:'c'", "0801 120161 1A0162 220163"},
        {"LinkAppleRequest", "apple_token:'a' apple_auth_code:'b' fb_id:'c' no_unlink:true",
         "0A0161 120162 1A0163 2001"},
        {"LinkAppleResponse", "player_id:1 apple_account_id:'a' apple_email:'b'", "0801 120161 1A0162"},
        {"TickResponse", "server_ts:128", "088001"},
        {"LoadConfigRequest", "config_key:'a'", "0A0161"},
        {"LoadConfigResponse", "config{config_str:'a'}", "0A03 0A0161"},
        {"UserData",
         "detail_data:'a' remote_version:9 is_force:true extra_info:'b' is_delete:true progress_data:'c' rank_data:'d'",
         "0A0161 1009 1801 220162 2801 320163 3A0164"},
        {"GetUserDataRequest", "previous_version:5", "0805"},
        {"GetUserDataResponse", "user_data{remote_version:9}", "0A02 1009"},
        {"CreateUserDataRequest", "user_data{remote_version:9}", "0A02 1009"},
        {"UpdateUserDataRequest", "user_data{remote_version:9} previous_version:5", "0A02 1009 1005"},
        {"UpdateUserDataResponse", "user_data{remote_version:9}", "0A02 1009"},
        {"PurchaseOrder",
         "order_id:'a' product_id:'b' player_id:1 platform_type:EDITOR transaction_id:'c' is_test_order:true price:'d' "
         "purchase_type:SUBSCRIPTION status:VERIFIED_ORDER extra_info{key:'k' value:'v'} is_repeated:true",
         "0A0161 120162 1801 2005 2A0163 3001 3A0164 4802 5001 5A06 0A016B 120176 6001"},
        {"PrepareOrderRequest", "product_id:'a' price:'b' purchase_type:NON_CONSUMABLE currency:'c' local_price:'d'",
         "0A0161 120162 1801 220163 2A0164"},
        {"PrepareOrderResponse", "order{} osp_url:'a'", "0A00 120161"},
        {"VerifyOrderRequest", "order_id:'a' receipt:'b' transaction_id:'c'", "0A0161 120162 1A0163"},
        {"VerifyOrderResponse", "order{}", "0A00"},
        {"FinishOrderRequest", "order_id:'a'", "0A0161"},
        {"FinishOrderResponse", "order{status:FINISHED_ORDER}", "0A02 5002"},
        {"LoadOrdersResponse", "orders{} orders{}", "0A00 0A00"},
    };
    for (const auto& [type, fields, bytes] : cases) {
        // Created by name, so a type that NewMessage does not know cannot pass either.
        const auto message = NewMessage(type);
        // Fails if a field or an enumerator named in the row does not exist, and stops there,
        // since comparing bytes would then mean nothing.
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(fields, message.get())) << type;
        // The blanks only separate the fields for the reader. The comparison relies on fields
        // being written in the order of their numbers, which is how the rows list them.
        EXPECT_EQ(ToHex(message->SerializeAsString()), ReplaceAll(bytes, " ", "")) << type;
    }
}

// Compares two maps from number to name, so the order of declaration does not matter, while a
// missing, extra, renamed or renumbered enumerator does.
template <class Enum>
void ExpectSameAsSchema(const google::protobuf::EnumDescriptor& schema) {
    std::map<int, std::string> inCode;
    std::map<int, std::string> inSchema;
    ForEachEnumerator<Enum>(
        [&](std::string_view name, Enum value) { inCode[static_cast<int>(value)] = ToLower(name); });
    for (int i = 0; i < schema.value_count(); ++i) {
        // Brings both spellings to one form: VERIFIED_ORDER in a schema and VerifiedOrder in the
        // code both become verifiedorder.
        inSchema[schema.value(i)->number()] = ToLower(ReplaceAll(schema.value(i)->name(), "_", ""));
    }
    EXPECT_EQ(inCode, inSchema);
}

TEST(Schemas, TheCodesEnumerationsKeepUpWithThem) {
    // A mismatch is found only for the enumerations listed here, so a new one that exists on both
    // sides needs its own line.
    ExpectSameAsSchema<ErrorCode>(*error_code::ErrorCode_descriptor());
    ExpectSameAsSchema<Platform>(*common::Platform_descriptor());
    ExpectSameAsSchema<PurchaseType>(*purchase::PurchaseType_descriptor());
    ExpectSameAsSchema<OrderStatus>(*purchase::OrderStatus_descriptor());
}

// The sandbox server routes by this same table, so only a second copy can show a slip in it.
TEST(APISetting, IsWhatTheRealServerExpects) {
    // Starts with a line break because the raw string below does.
    std::string rows = "\n";
    for (const auto& [name, api] : APISetting::APIElements()) {
        // A row holds the name, method, path and timeout, then "open" for a request that goes
        // without authorization and "gzip" for a compressed one. SignInRequest is open, as there
        // is no token before it has been answered.
        rows += Format("{0} {1} {2} {3}{4}{5}\n", name, api.method, api.uri, api.timeout, api.noAuth ? " open" : "",
                       api.isCompress ? " gzip" : "");
    }
    // The table is compared as one text, so a request that was added or dropped fails the test as
    // surely as a changed path. The rows stand in the table's own order, by request name.
    EXPECT_EQ(rows, R"(
CreateUserDataRequest POST /profile 20 gzip
FinishOrderRequest POST /purchase/finish 10
GetUserDataRequest GET /profile 10
LinkAppleRequest POST /account/apple 10
LinkFBRequest POST /account/fb 10
LoadConfigRequest GET /config/client 10 open
LoadOrdersRequest GET /purchase/list 10
PrepareOrderRequest GET /purchase/prepare 20 gzip
SignInRequest POST /account/login 10 open
TickRequest GET /hb 10
UpdateUserDataRequest PUT /profile 10 gzip
VerifyOrderRequest POST /purchase/verify 60 gzip
)");
}

}  // namespace
}  // namespace MirelSDK::Protocol
