#include "platform/content/game_module.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <span>

#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include "platform/base/crypto.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/scope_exit.h"
#include "platform/content/fingerprint.h"
#include "platform/engine/engine.h"

namespace Mirel::Platform {

namespace {

constexpr std::string_view ImageHeading = "Mirel metadata image";

[[noreturn]] void Refuse(std::string_view reason) {
    throw DataError(Format("The game module cannot be loaded: {0}", reason));
}

template <class Record>
Record RecordAt(ByteView bytes, uint64_t offset) {
    if (offset > bytes.size() || sizeof(Record) > bytes.size() - offset) Refuse("it is cut short");
    Record record;
    std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

// The dynamic linker maps what the headers promise, and crashes when the file turns out to be shorter.
void CheckIsWhole(ByteView bytes) {
    if (!bytes.starts_with(ELFMAG)) Refuse("it is not a shared object");
    const auto header = RecordAt<ElfW(Ehdr)>(bytes, 0);
    for (size_t i = 0; i < header.e_phnum; ++i) {
        const auto segment = RecordAt<ElfW(Phdr)>(bytes, header.e_phoff + i * header.e_phentsize);
        if (segment.p_offset > bytes.size() || segment.p_filesz > bytes.size() - segment.p_offset) {
            Refuse("it is cut short");
        }
    }
}

// From memory, so that what runs is what was verified and not a file that could be swapped in between.
void* MapLibrary(ByteView bytes) {
    CheckIsWhole(bytes);
    const int descriptor = memfd_create("game-module", MFD_CLOEXEC);
    if (descriptor < 0) Refuse(std::strerror(errno));

    // The linker knows a library by its path, so the descriptor of one that loaded must never be given out again.
    void* library = nullptr;
    const ScopeExit closeUnused([&] {
        if (!library) close(descriptor);
    });
    const std::string path = Format("/proc/self/fd/{0}", descriptor);
    WriteFile(path, bytes);
    library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) Refuse(dlerror());
    return library;
}

// Mapped code belongs to the process, so this table has to outlive the engines.
void* LibraryOf(ByteView bytes) {
    static std::mutex mutex;
    static std::map<std::string, void*> byDigest;
    const std::scoped_lock lock(mutex);

    void*& library = byDigest[Fingerprint::Of(bytes).sha256];
    if (!library) library = MapLibrary(bytes);
    return library;
}

ByteView BuildIdIn(ByteView notes) {
    const auto padded = [](size_t size) { return (size + 3) / 4 * 4; };
    for (size_t at = 0; at + sizeof(ElfW(Nhdr)) <= notes.size();) {
        const auto note = RecordAt<ElfW(Nhdr)>(notes, at);
        at += sizeof note + padded(note.n_namesz);
        if (note.n_type == NT_GNU_BUILD_ID) return notes.substr(at, note.n_descsz);
        at += padded(note.n_descsz);
    }
    return {};
}

// The digest that the linker wrote into the library that holds this function.
ByteView RuntimeBuildId() {
    Dl_info runtime{};
    dladdr(reinterpret_cast<const void*>(&RuntimeBuildId), &runtime);
    const auto* base = static_cast<const char*>(runtime.dli_fbase);
    const auto& header = *static_cast<const ElfW(Ehdr)*>(runtime.dli_fbase);
    for (const auto& segment : std::span(reinterpret_cast<const ElfW(Phdr)*>(base + header.e_phoff), header.e_phnum)) {
        if (segment.p_type != PT_NOTE) continue;
        if (const ByteView id = BuildIdIn({base + segment.p_vaddr, segment.p_memsz}); !id.empty()) return id;
    }
    throw StateError("The runtime was linked without a build id");
}

decltype(&MirelPublishTypes) EntryOf(ByteView bytes) {
    void* const entry = dlsym(LibraryOf(bytes), "MirelPublishTypes");
    if (!entry) Refuse("it does not define MirelPublishTypes");
    return reinterpret_cast<decltype(&MirelPublishTypes)>(entry);
}

}  // namespace

std::shared_ptr<Assembly> GameModule::Load(ByteView bytes) {
    auto assembly = std::make_shared<Assembly>();
    const bool published = Guarded([&] { EntryOf(bytes)(*assembly); });
    return published ? assembly : nullptr;
}

void GameModule::Check(ByteView bytes) { EntryOf(bytes); }

MetadataResult GameModule::SupplementMetadata(ByteView image) {
    if (!image.starts_with(ImageHeading)) return MetadataResult::BadImage;
    return image.ends_with(RuntimeBuildId()) ? MetadataResult::Ok : MetadataResult::OtherBuild;
}

Bytes GameModule::MakeMetadataImage(std::string_view assemblyName) {
    return Format("{0}\n{1}\n{2}", ImageHeading, assemblyName, RuntimeBuildId());
}

std::string GameModule::RuntimeBuild() { return ToHex(RuntimeBuildId()); }

}  // namespace Mirel::Platform
