#include "sdk/account/account_record.h"
#include "sdk/account/passport_apple.h"
#include "sdk/account/passport_facebook.h"
#include "sdk/account/passport_hub.h"
#include "sdk/profile/profile_hub.h"
#include "sdk/protocol/messages.h"
#include "sdk/records/profile_common.h"
#include "sdk/server/https_msg_hub.h"
#include "sdk/services/service_hub.h"

// Binding goes the same way for every kind of account. What differs is in these two tables.

namespace MirelSDK {

namespace {

struct FacebookAccount {
    using Provider = PassportFacebook;
    using Response = Protocol::LinkFBResponse;

    static constexpr std::string_view Name = "Facebook";
    static constexpr std::string_view LinkLog = "BindFacebookWithServer";
    static constexpr std::string_view FailureLog = "BindFacebookWithServer failure errorCode:{0}, errorMessage:{1}";
    static constexpr std::string_view LinkedEvent = "LinkFBOk";
    static constexpr ErrorCode OwnedByAnother = ErrorCode::FacebookIsLinkedError;
    static constexpr auto Forget = ForgetFacebookAccount;

    static Protocol::LinkFBRequest Request(const TokenData& tokenData) {
        Protocol::LinkFBRequest request;
        request.set_fb_token(tokenData.Token);
        return request;
    }
    static std::string Describe(const Response& response) {
        return Format("FbId:{0}, FbName:{1}", response.fb_id(), response.fb_name());
    }
};

struct AppleAccount {
    using Provider = PassportApple;
    using Response = Protocol::LinkAppleResponse;

    static constexpr std::string_view Name = "Apple";
    static constexpr std::string_view LinkLog = "BindAppleToServer";
    static constexpr std::string_view FailureLog = "Bind failure errorCode:{0}, errorMessage:{1}";
    static constexpr std::string_view LinkedEvent = "LinkAppleOk";
    static constexpr ErrorCode OwnedByAnother = ErrorCode::AppleIdIsLinkedError;
    static constexpr auto Forget = ForgetAppleAccount;

    static Protocol::LinkAppleRequest Request(const TokenData& tokenData) {
        Protocol::LinkAppleRequest request;
        request.set_apple_token(tokenData.Token);
        request.set_apple_auth_code(tokenData.Code);
        return request;
    }
    static std::string Describe(const Response& response) { return "AppleId:" + response.apple_account_id(); }
};

}  // namespace

template <class Account>
void PassportHub::Bind(const Callback<bool>& callback, const Action& cancelCallback) {
    RequireInit("a binding");
    UtilsLog::L("Bind{0}", Account::Name);
    const Callback<bool> answer = callback ? callback : [](bool) {};
    PassportProvider& provider = Account::Provider::Instance();
    if (provider.IsBind()) return answer(true);

    const auto onToken = [this, &provider, answer](const std::optional<TokenData>& tokenData) {
        if (!IsLogin()) return LoginToServer(provider.GetLoginRequest(tokenData), answer);
        UtilsLog::L("{0}1", Account::LinkLog);
        if (!tokenData || !provider.CheckTokenData(tokenData)) return answer(false);
        BindWithServer<Account>(*tokenData, answer);
    };
    provider.GetToken(onToken, cancelCallback);
}

template <class Account>
void PassportHub::BindWithServer(const TokenData& tokenData, const Callback<bool>& callback) {
    using Response = Account::Response;
    const auto onResponse = [this, callback](const Response& response) {
        UtilsLog::L("{0}3 {1}", Account::LinkLog, Account::Describe(response));
        TakeLinkedAccount(*_profileCommon, response);
        Profile::ProfileHub::Instance().GetOrCreateProfile(callback);
        ServiceHub::Instance().TrackEvent(Account::LinkedEvent);
    };
    const auto onError = [this, tokenData, callback](ErrorCode code, const std::string& text, const Response&) {
        UtilsLog::E(Account::FailureLog, code, text);
        if (code != Account::OwnedByAnother) return callback(false);
        SwitchPlayer(Account::Provider::Instance().GetLoginRequest(tokenData), callback);
    };
    UtilsLog::L("{0}2", Account::LinkLog);
    HttpsMsgHub::Instance().Send<Response>(Account::Request(tokenData), onResponse, onError);
}

void PassportHub::SwitchPlayer(const SignInRequestPtr& request, const Callback<bool>& callback) {
    Clear();
    LoginToServer(request, [this, callback](bool result) {
        // The fetch may have replaced the common record with the server's older copy.
        if (_loginResult) UpdateStorageAfterLogin(*_profileCommon, *_loginResult);
        callback(result);
    });
}

template <class Account>
void PassportHub::UnBind(const UnBindCallback& callback) {
    RequireInit("an unbinding");
    UtilsLog::L("UnBind{0}", Account::Name);
    Account::Provider::Instance().LogOut(
        [this, callback](const std::string&, const LoginInfoPtr&, const ServiceErrorInfo& error) {
            const bool loggedOut = error.ErrorNumber == ServiceError::Success;
            if (loggedOut) Account::Forget(*_profileCommon);
            if (callback) callback(loggedOut, error.ErrorMessage);
        });
}

void PassportHub::BindFacebook(const Callback<bool>& callback, const Action& cancelCallback) {
    Bind<FacebookAccount>(callback, cancelCallback);
}

void PassportHub::BindApple(const Callback<bool>& callback, const Action& cancelCallback) {
    Bind<AppleAccount>(callback, cancelCallback);
}

void PassportHub::UnBindFacebook(const UnBindCallback& callback) { UnBind<FacebookAccount>(callback); }

void PassportHub::UnBindApple(const UnBindCallback& callback) { UnBind<AppleAccount>(callback); }

}  // namespace MirelSDK
