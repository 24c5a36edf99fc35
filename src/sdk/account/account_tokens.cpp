/*
 * Keeps the sign-in tokens in memory and in the preferences, protected there by `UtilsEncryption`.
 * `Load` restores what an earlier `Store` left, and the two drop methods clear both places. The
 * access token is read and written through a reference into `SignInState`, so a change here is at
 * once the one seen there.
 */
#include "sdk/account/account_tokens.h"

#include "platform/device/preferences.h"
#include "sdk/codec/utils_encryption.h"
#include "sdk/core/utils_log.h"
#include "sdk/core/utils_time.h"
#include "sdk/server/sign_in_state.h"

namespace MirelSDK {

namespace {

std::optional<std::string>& AccessToken() { return SignInState::Current().accessToken; }

// A token that was stored without protection is still good.
std::string Unprotected(const std::string& stored) {
    try {
        return UtilsEncryption::DecodeString(stored);
    } catch (const DataError&) {
        return stored;
    }
}

void LoadToken(std::string_view key, std::optional<std::string>& token) {
    // A missing key leaves the token as it was.
    if (!Preferences::Current().HasKey(key)) return;
    token = Unprotected(Preferences::Current().GetString(key));
    UtilsLog::Conceal(*token);
}

void StoreToken(std::string_view key, const std::string& token) {
    UtilsLog::Conceal(token);
    Preferences::Current().SetString(key, UtilsEncryption::ToProtectString(token));
}

}  // namespace

void AccountTokens::Load() {
    LoadToken(AccessTokenKey, AccessToken());
    LoadToken(RefreshTokenKey, _refreshToken);
    if (const Preferences& preferences = Preferences::Current(); preferences.HasKey(TokenExpireKey)) {
        // An expiry that cannot be read becomes 0, which makes the access token invalid. If the
        // key is missing, `_tokenExpire` keeps its value, `Never` at first.
        _tokenExpire = ParseNumber<uint64_t>(preferences.GetString(TokenExpireKey)).value_or(0);
    }
}

void AccountTokens::Store(const std::string& accessToken, const std::string& refreshToken, uint64_t expiresAt) {
    AccessToken() = accessToken;
    _refreshToken = refreshToken;
    _tokenExpire = expiresAt;
    StoreToken(AccessTokenKey, accessToken);
    StoreToken(RefreshTokenKey, refreshToken);
    Preferences::Current().SetString(TokenExpireKey, ToText(expiresAt));
}

void AccountTokens::DropAccessToken() {
    AccessToken().reset();
    // With `Never` in place, it is the missing token that makes `HasValidAccessToken` false.
    _tokenExpire = Never;
    Preferences::Current().DeleteKey(AccessTokenKey);
    Preferences::Current().DeleteKey(TokenExpireKey);
}

void AccountTokens::DropRefreshToken() {
    _refreshToken.reset();
    Preferences::Current().DeleteKey(RefreshTokenKey);
}

bool AccountTokens::HasValidAccessToken() const {
    // The expiry is exclusive: at that very millisecond the token is already invalid.
    return !AccessToken().value_or("").empty() && _tokenExpire > UtilsTime::TimeMilliseconds();
}

}  // namespace MirelSDK
