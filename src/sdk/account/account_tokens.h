#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace MirelSDK {

/// The two tokens of a sign-in and the access token's expiry, kept from one run to the next. The access token itself
/// lies in `SignInState`, where the transport finds it.
class AccountTokens {
public:
    static constexpr std::string_view AccessTokenKey = "mirel-d1";
    static constexpr std::string_view RefreshTokenKey = "mirel-d2";
    static constexpr std::string_view TokenExpireKey = "mirel-d3";

    void Load();
    /// `expiresAt` is in Unix milliseconds.
    void Store(const std::string& accessToken, const std::string& refreshToken, uint64_t expiresAt);
    void DropAccessToken();
    void DropRefreshToken();

    bool HasValidAccessToken() const;
    const std::optional<std::string>& RefreshToken() const { return _refreshToken; }

private:
    static constexpr uint64_t Never = std::numeric_limits<uint64_t>::max();

    std::optional<std::string> _refreshToken;
    uint64_t _tokenExpire = Never;
};

}  // namespace MirelSDK
