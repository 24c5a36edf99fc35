#pragma once

#include <memory>
#include <string>

#include <openssl/types.h>

namespace Mirel::Sandbox {

/// A self-signed certificate with a key that is made on the spot and never leaves memory.
class Certificate {
public:
    /// `names` are the hosts it is good for, as OpenSSL lists subject alternative names.
    explicit Certificate(const std::string& names = "IP:127.0.0.1,DNS:localhost");

    /// The public half, for a client to trust.
    std::string Pem() const;

    X509* Get() const { return _certificate.get(); }
    EVP_PKEY* Key() const { return _key.get(); }

private:
    std::shared_ptr<EVP_PKEY> _key;
    std::shared_ptr<X509> _certificate;
};

}  // namespace Mirel::Sandbox
