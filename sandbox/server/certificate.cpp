/*
 * Makes a self-signed P-256 certificate with OpenSSL, or takes a kept one from two PEM files.
 * `KeptIn` reads both files and uses them only as a matching, unexpired pair; otherwise it writes
 * out a fresh pair. OpenSSL objects are held by smart pointers with their own release functions,
 * and a failed step while making or writing a certificate becomes a `StateError`.
 */
#include "sandbox/server/certificate.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "platform/base/errors.h"
#include "platform/base/files.h"

namespace Mirel::Sandbox {

namespace fs = std::filesystem;

namespace {

constexpr long Day = 24L * 3600;

void Require(bool done) {
    if (!done) throw Platform::StateError("The certificate cannot be made");
}

using Stream = std::unique_ptr<BIO, decltype(&BIO_free)>;

// Runs `write` on a memory BIO and copies out the text. The pointer from `BIO_get_mem_data`
// belongs to the BIO, so the string has to be built before `memory` is released.
template <class Write>
std::string Written(const Write& write) {
    const Stream memory(BIO_new(BIO_s_mem()), &BIO_free);
    Require(memory && write(memory.get()));
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    return {text, static_cast<size_t>(size)};
}

// Gives a null pointer when the file cannot be opened or parsed, so the caller can treat both like
// a missing file.
template <class T>
std::shared_ptr<T> ReadPem(const fs::path& file, T* (*read)(BIO*, T**, pem_password_cb*, void*), void (*release)(T*)) {
    const Stream stream(BIO_new_file(file.c_str(), "r"), &BIO_free);
    return {stream ? read(stream.get(), nullptr, nullptr, nullptr) : nullptr, release};
}

}  // namespace

Certificate::Certificate(const std::string& names)
    : _key(EVP_EC_gen("P-256"), &EVP_PKEY_free), _certificate(X509_new(), &X509_free) {
    Require(_key && _certificate);
    X509* const certificate = Get();
    X509_NAME* const subject = X509_get_subject_name(certificate);
    const auto* const commonName = reinterpret_cast<const unsigned char*>("Mirel sandbox");
    const std::unique_ptr<X509_EXTENSION, decltype(&X509_EXTENSION_free)> hosts(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str()), &X509_EXTENSION_free);

    Require(X509_set_version(certificate, X509_VERSION_3));
    Require(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
    // Valid from a day ago, so a client whose clock is somewhat behind still accepts it.
    Require(X509_gmtime_adj(X509_getm_notBefore(certificate), -Day));
    Require(X509_gmtime_adj(X509_getm_notAfter(certificate), 365 * Day));
    Require(X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    // Issuer and subject are the same name, as a self-signed certificate needs.
    Require(X509_set_issuer_name(certificate, subject));
    Require(hosts && X509_add_ext(certificate, hosts.get(), -1));
    Require(X509_set_pubkey(certificate, Key()));
    // Signing comes last because the signature covers every field set above. It returns the
    // signature's length, or 0 on failure.
    Require(X509_sign(certificate, Key(), EVP_sha256()) > 0);
}

Certificate Certificate::KeptIn(const fs::path& certificateFile, const fs::path& keyFile) {
    Certificate result;
    auto key = ReadPem(keyFile, &PEM_read_bio_PrivateKey, &EVP_PKEY_free);
    auto kept = ReadPem(certificateFile, &PEM_read_bio_X509, &X509_free);
    // A comparison result of 0 means that the expiry time could not be read, and counts as
    // expired.
    if (key && kept && X509_check_private_key(kept.get(), key.get()) == 1 &&
        X509_cmp_current_time(X509_get0_notAfter(kept.get())) > 0) {
        result._key = std::move(key);
        result._certificate = std::move(kept);
        return result;
    }
    // The permissions are narrowed while the file is still empty, before the key goes in.
    Platform::WriteFile(keyFile, "");
    fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write);
    Platform::WriteFile(keyFile, Written([&](BIO* out) {
                            return PEM_write_bio_PrivateKey(out, result.Key(), nullptr, nullptr, 0, nullptr, nullptr);
                        }));
    // Written after the key: if the process stops in between, an old certificate no longer matches
    // the new key, and the next call makes a new pair.
    Platform::WriteFileAtomically(certificateFile, result.Pem());
    return result;
}

std::string Certificate::Pem() const {
    return Written([this](BIO* out) { return PEM_write_bio_X509(out, Get()); });
}

}  // namespace Mirel::Sandbox
