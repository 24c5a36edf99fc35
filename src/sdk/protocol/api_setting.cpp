/*
 * Maps each request's message name to its path and treatment. A row states only what differs from
 * the defaults in `APIElement`, so `FinishOrderRequest` is an uncompressed POST that needs a
 * sign-in and has 10 seconds.
 */
#include "sdk/protocol/api_setting.h"

namespace MirelSDK {

const APISetting::Table& APISetting::APIElements() {
    // Built once, on the first call; the language makes that initialisation thread-safe.
    static const Table table = Load();
    return table;
}

// Rows may share a path: the three on "/profile" are told apart by their verbs. Designated
// initialisers must keep the order in which `APIElement` declares its fields.
APISetting::Table APISetting::Load() {
    return {
        {"SignInRequest", {.uri = "/account/login", .noAuth = true}},
        {"LinkFBRequest", {.uri = "/account/fb"}},
        {"LinkAppleRequest", {.uri = "/account/apple"}},
        {"TickRequest", {.uri = "/hb", .method = "GET"}},
        {"LoadConfigRequest", {.uri = "/config/client", .noAuth = true, .method = "GET"}},
        {"CreateUserDataRequest", {.uri = "/profile", .timeout = 20, .isCompress = true}},
        {"UpdateUserDataRequest", {.uri = "/profile", .method = "PUT", .isCompress = true}},
        {"GetUserDataRequest", {.uri = "/profile", .method = "GET"}},
        {"PrepareOrderRequest", {.uri = "/purchase/prepare", .timeout = 20, .method = "GET", .isCompress = true}},
        {"VerifyOrderRequest", {.uri = "/purchase/verify", .timeout = 60, .isCompress = true}},
        {"FinishOrderRequest", {.uri = "/purchase/finish"}},
        {"LoadOrdersRequest", {.uri = "/purchase/list", .method = "GET"}},
    };
}

}  // namespace MirelSDK
