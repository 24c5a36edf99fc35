/*
 * Reads, writes and removes whole files and folders, with two ways of reporting failure. Reading,
 * `Write`, `Create` and `Clear` log what goes wrong with the file itself, while the folder, copy
 * and remove operations throw `IoError`. Errors of the standard library are turned into that type
 * by `WithIoErrors`, so the logging operations need to catch only one kind.
 */
#include "sdk/util/utils_file.h"

#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/engine/engine.h"

namespace MirelSDK {

namespace fs = std::filesystem;

namespace {

template <class Work>
void WithIoErrors(const Work& work) {
    try {
        work();
    } catch (const fs::filesystem_error& error) {
        throw IoError(error.what());
    }
}

void MakeFolderOf(const std::string& path) {
    // A bare name such as "save.txt" has no parent path, and there is no folder to make.
    if (const auto folder = fs::path(path).parent_path(); !folder.empty()) UtilsFile::CreateDirectory(folder, false);
}

// Logs an `IoError` and returns normally, so the step after a failed one is still tried.
template <class Work>
void CreateStep(std::string_view step, const std::string& path, const Work& work) {
    try {
        work();
    } catch (const IoError& error) {
        LogError(Format("FileReadWrite.Create {0} fail:{1}", step, path));
        LogError(Format("FileReadWrite.Create {0} Message:{1}", step, error.what()));
        LogError(Format("FileReadWrite.Create {0} Stack:{1}", step, DescribeCurrentException()));
    }
}

}  // namespace

std::string UtilsFile::Read(const std::string& path) {
    const Bytes bytes = ReadBytes(path);
    return std::string(WithoutByteOrderMark(bytes));
}

Bytes UtilsFile::ReadBytes(const std::string& path) {
    Bytes bytes;
    // A missing file gives empty bytes without a log entry; so does a folder, since `Exists`
    // accepts regular files only.
    if (Exists(path)) Guarded([&] { bytes = ReadFile(path); });
    return bytes;
}

bool UtilsFile::Write(const std::string& path, ByteView content) {
    // Stands outside the `try`, so a folder that cannot be made reaches the caller as an
    // exception.
    MakeFolderOf(path);
    try {
        WriteFile(path, content);
        return true;
    } catch (const IoError&) {
        LogError("FileReadWrite path:" + path);
        LogError("FileReadWrite byteData:" + ToText(content.data() == nullptr));
        LogError(DescribeCurrentException());
        return false;
    }
}

void UtilsFile::Create(const std::string& path) {
    CreateStep("directory", path, [&] {
        MakeFolderOf(path);
        RemoveFile(path);
    });
    CreateStep("file", path, [&] { WriteFile(path, ""); });
}

void UtilsFile::Clear(const std::string& path) {
    if (Exists(path)) Guarded([&] { WriteFile(path, ""); });
}

void UtilsFile::CreateDirectory(const std::string& directoryPath, bool deleteIfExist) {
    WithIoErrors([&] {
        if (deleteIfExist && fs::is_directory(directoryPath)) fs::remove_all(directoryPath);
        fs::create_directories(directoryPath);
    });
}

void UtilsFile::CopyFile(const std::string& fromPath, const std::string& toPath) {
    // The source is read in full before the target is touched, so a failed read leaves the target
    // as it was.
    WriteFileAtomically(toPath, ReadFile(fromPath));
}

void UtilsFile::RemoveDirectory(const std::string& directoryPath, bool recursive) {
    WithIoErrors([&] {
        if (!fs::is_directory(directoryPath)) return;
        if (recursive) fs::remove_all(directoryPath);
        // Without `recursive` this throws for a folder that still has entries, and the ".meta"
        // file then stays. After `remove_all` it finds nothing and does no harm.
        fs::remove(directoryPath);
    });
    RemoveFile(directoryPath + ".meta");
}

void UtilsFile::RemoveFile(const std::string& path) {
    if (Exists(path)) WithIoErrors([&] { fs::remove(path); });
}

bool UtilsFile::Exists(const std::string& path) {
    // With an error code the check answers false for a path that cannot be examined, where the
    // other overload would throw.
    std::error_code unreachable;
    return fs::is_regular_file(path, unreachable);
}

std::string UtilsFile::GetDirectory(std::string_view path) {
    constexpr std::string_view Scheme = "file://";
    if (path.starts_with(Scheme)) path.remove_prefix(Scheme.size());
    const fs::path file(path);
    return file.has_relative_path() ? file.parent_path().string() : "";
}

}  // namespace MirelSDK
