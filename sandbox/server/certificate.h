#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <openssl/types.h>

namespace Mirel::Sandbox {

/// A self-signed certificate with its key.
class Certificate {
public:
    /// A new one. `names` are the hosts it is good for, as OpenSSL lists subject alternative names.
    explicit Certificate(const std::string& names = "IP:127.0.0.1,DNS:localhost");

    /// The one in these files. When they are missing or it has expired, a new one is made and written there first.
    static Certificate KeptIn(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

    /// The public half, for a client to trust.
    std::string Pem() const;

    X509* Get() const { return _certificate.get(); }
    EVP_PKEY* Key() const { return _key.get(); }

private:
    std::shared_ptr<EVP_PKEY> _key;
    std::shared_ptr<X509> _certificate;
};

}  // namespace Mirel::Sandbox
