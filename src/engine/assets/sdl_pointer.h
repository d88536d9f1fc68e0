#pragma once
// Ownership of SDL's objects, for the files that wrap SDL.

#include <SDL.h>

#include <memory>

#include "engine/assets/picture.h"

namespace plumfall {

template <auto Destroy>
struct SdlDeleter {
  template <class T>
  void operator()(T* object) const {
    Destroy(object);
  }
};

template <class T, auto Destroy>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Destroy>>;
using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;

// None for a null surface.
[[nodiscard]] std::optional<Picture> ToPicture(SurfacePointer surface);
// The surface borrows the picture's pixels, and is only for reading.
[[nodiscard]] SurfacePointer ViewAsSurface(const Picture& picture);

}  // namespace plumfall
