/*
 * Reads and writes whole files or parts of them through POSIX descriptors, and turns each failure
 * into an IoError by way of Fail. OpenFile owns the descriptor for as long as an operation lasts.
 * An atomic write goes through a FileDraft: its bytes are appended to a neighbouring file, which
 * Commit renames over the target. Append may be called repeatedly, and Commit comes once, at the
 * end.
 */
#include "platform/base/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/errors.h"
#include "platform/base/format.h"

namespace Mirel::Platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::error_code reason) {
    throw IoError(Format("Cannot {0} {1}: {2}", verb, path.string(), reason.message()));
}

class OpenFile {
public:
    // If opening fails, Check throws from the constructor, so the destructor does not run and no
    // invalid descriptor is closed.
    OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        Check(_descriptor, "open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    Bytes ReadAll() {
        Bytes bytes;
        std::array<char, 65536> chunk;
        // Reads until the end of the file instead of asking for its size first, so a file that
        // grows meanwhile is still read to its end. A signal that interrupts the call just repeats
        // it.
        while (const size_t count = Check(TEMP_FAILURE_RETRY(read(_descriptor, chunk.data(), chunk.size())), "read")) {
            bytes.append(chunk.data(), count);
        }
        return bytes;
    }

    Bytes ReadPart(uint64_t offset, uint64_t size) {
        const uint64_t length = Check(lseek(_descriptor, 0, SEEK_END), "read");
        // Clamping comes before allocating, so a huge size costs nothing. In a file of 100 bytes,
        // offset 90 and size 20 give 10 bytes, and offset 150 gives none.
        Bytes bytes(std::min(size, length - std::min(offset, length)), '\0');
        for (size_t filled = 0; filled < bytes.size();) {
            const auto at = static_cast<off_t>(offset + filled);
            const size_t count =
                Check(TEMP_FAILURE_RETRY(pread(_descriptor, &bytes[filled], bytes.size() - filled, at)), "read");
            // The file was shortened after it was measured; cutting the buffer here also ends the
            // loop.
            if (count == 0) bytes.resize(filled);
            filled += count;
        }
        return bytes;
    }

    void WriteAll(ByteView bytes) {
        while (!bytes.empty()) {
            // One call may take fewer bytes than it was offered, so the rest is offered again.
            bytes.remove_prefix(Check(TEMP_FAILURE_RETRY(write(_descriptor, bytes.data(), bytes.size())), "write"));
        }
    }

    void Sync() { Check(fsync(_descriptor), "write"); }

private:
    size_t Check(ssize_t result, std::string_view verb) const {
        // errno must be read before any other call can change it.
        if (result < 0) Fail(verb, _path, {errno, std::generic_category()});
        return static_cast<size_t>(result);
    }

    fs::path _path;
    int _descriptor;
};

// A bare name such as "save.dat" has an empty parent, which cannot be opened as a folder; "."
// stands for it.
fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : "."; }

OpenFile CreateFile(const fs::path& path) {
    std::error_code error;
    fs::create_directories(FolderOf(path), error);
    if (error) Fail("create the folder of", path, error);
    return {path, O_WRONLY | O_CREAT | O_TRUNC};
}

}  // namespace

Bytes ReadFile(const fs::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

Bytes ReadFilePart(const fs::path& path, uint64_t offset, uint64_t size) {
    return OpenFile(path, O_RDONLY).ReadPart(offset, size);
}

void WriteFile(const fs::path& path, ByteView bytes) { CreateFile(path).WriteAll(bytes); }

void WriteFileAtomically(const fs::path& path, ByteView bytes) {
    FileDraft draft(path);
    draft.Append(bytes);
    draft.Commit();
}

struct FileDraft::Open {
    explicit Open(fs::path draftPath) : path(std::move(draftPath)), file(CreateFile(path)) {}

    // Declared before the file, because members are initialised in this order and the file is
    // created from this path.
    fs::path path;
    OpenFile file;
    bool committed = false;
};

// The ending is one that nobody else would give a file, which the draft would overwrite.
FileDraft::FileDraft(fs::path path)
    : _path(std::move(path)), _open(std::make_unique<Open>(_path.string() + ".mirel-draft")) {}

FileDraft::~FileDraft() {
    std::error_code ignored;
    // The overload with an error code is used because a destructor must not throw.
    if (!_open->committed) fs::remove(_open->path, ignored);
}

void FileDraft::Append(ByteView bytes) { _open->file.WriteAll(bytes); }

void FileDraft::Commit() {
    // The bytes must reach the disk before the rename does, or a power cut could leave the new
    // name on incomplete contents.
    _open->file.Sync();
    std::error_code error;
    fs::rename(_open->path, _path, error);
    if (error) Fail("replace", _path, error);
    // Set before the folder is synced: the draft's name is gone by now, even if that last step
    // throws.
    _open->committed = true;
    // The rename is an entry in the folder, so the folder is synced as well to make it last.
    OpenFile(FolderOf(_path), O_RDONLY | O_DIRECTORY).Sync();
}

bool IsContainedPath(std::string_view path) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the NUL in the set; a plain literal would end before it.
    if (path.find_first_of("\\\0"sv) != std::string_view::npos) return false;
    // An absolute path begins with an empty segment, so this test refuses it too.
    return std::ranges::none_of(Split(path, '/'), [](std::string_view segment) {
        return segment.empty() || segment == "." || segment == "..";
    });
}

}  // namespace Mirel::Platform
