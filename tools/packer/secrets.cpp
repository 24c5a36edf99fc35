#include "tools/packer/secrets.h"

#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/crypto.h"
#include "platform/base/errors.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/scope_exit.h"
#include "platform/base/signature.h"

namespace Mirel::Packer {

using namespace Platform;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view ApiSecretFile = "api-secret";
constexpr std::string_view EncryptKeyFile = "encrypt-key";
constexpr std::string_view ContentKeyFile = "content-key";

Bytes RandomBytes(size_t count) {
    Bytes bytes(count, '\0');
    if (getentropy(bytes.data(), count) != 0) throw IoError("The system gives no random bytes");
    return bytes;
}

std::string ReadLine(const fs::path& file) {
    std::string line(Trim(ReadFile(file)));
    if (line.empty()) throw DataError(file.string() + " is empty");
    return line;
}

}  // namespace

Secrets Secrets::Generate() { return {ToHex(RandomBytes(16)), ToBase64(RandomBytes(24)), RandomBytes(SigningKeySize)}; }

Secrets Secrets::Read(const fs::path& folder) {
    Secrets secrets{ReadLine(folder / ApiSecretFile), ReadLine(folder / EncryptKeyFile),
                    FromBase64(ReadLine(folder / ContentKeyFile))};
    if (secrets.contentKey.size() != SigningKeySize) {
        throw DataError((folder / ContentKeyFile).string() + " is not a key of 32 bytes");
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) secrets.files.push_back(entry.path());
    }
    return secrets;
}

void Secrets::CheckKeptOut(const fs::path& folder, const fs::path& shipped) {
    const fs::path within = fs::weakly_canonical(folder).lexically_relative(fs::weakly_canonical(shipped));
    if (within.empty() || *within.begin() == "..") return;
    throw ArgumentError(Format("The secrets folder {0} is inside {1}, which ships: keep it elsewhere", folder.string(),
                               shipped.string()));
}

void Secrets::WriteMissing(const fs::path& folder) const {
    // One that is there already is left as its owner set it: it may be shared, or mounted read-only.
    if (fs::create_directories(folder)) fs::permissions(folder, fs::perms::owner_all);
    const ScopeExit restoreMask([before = umask(S_IRWXG | S_IRWXO)] { umask(before); });
    const auto write = [&](std::string_view name, const std::string& line) {
        if (!fs::exists(folder / name)) WriteFileAtomically(folder / name, line + '\n');
    };
    write(ApiSecretFile, apiSecret);
    write(EncryptKeyFile, encryptKey);
    write(ContentKeyFile, ToBase64(contentKey));
}

}  // namespace Mirel::Packer
