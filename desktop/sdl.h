#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>

#include "platform/base/errors.h"

namespace Mirel::Desktop {

using namespace Platform;

template <auto Free>
struct FreeWith {
    void operator()(auto* object) const { Free(object); }
};

/// Owns something that a C library made, and frees it with that library's function.
template <class T, auto Free>
using Owned = std::unique_ptr<T, FreeWith<Free>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// Throws an `IoError` with SDL's reason unless `succeeded`.
inline void CheckSdl(bool succeeded, std::string_view problem) {
    if (!succeeded) throw IoError(std::string(problem) + ": " + SDL_GetError());
}

/// The bytes as a stream for SDL to read. They must outlive it.
inline SDL_RWops* StreamOver(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace Mirel::Desktop
