/*
 * Uploads pictures as SDL textures and sends a frame's batches to the renderer in their order, so
 * later ones lie on top. Draw clears the whole target first, then sets the blend mode and clip of
 * a batch before handing over its triangles. A texture that SDL could not make stays an object
 * without a native texture, and Draw leaves out the batches that need it.
 */
#include "engine/render/device/sdl_device.h"

#include "base/log.h"
#include "engine/assets/sdl_pointer.h"

namespace plumfall {
namespace {

class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Renderer* renderer, const Picture& pixels)
      : texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.Width(),
                                   pixels.Height())) {
    if (!texture_) {
      LogWarning("No room for a {}x{} texture: {}", pixels.Width(), pixels.Height(), SDL_GetError());
      return;
    }
    SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeLinear);
    SdlTexture::Write(0, 0, pixels);
  }

  void Write(int left, int top, const Picture& pixels) override {
    const SDL_Rect area{left, top, pixels.Width(), pixels.Height()};
    SDL_UpdateTexture(texture_.get(), &area, pixels.Pixels().data(), pixels.Width() * sizeof(Pixel));
  }

  [[nodiscard]] SDL_Texture* Native() const { return texture_.get(); }

 private:
  SdlPointer<SDL_Texture, SDL_DestroyTexture> texture_;
};

SDL_Rect ToSdl(const Rect& rect) {
  return {static_cast<int>(rect.min.x), static_cast<int>(rect.min.y), static_cast<int>(rect.Width()),
          static_cast<int>(rect.Height())};
}

}  // namespace

std::unique_ptr<Texture> SdlDevice::CreateTexture(Picture pixels) {
  return std::make_unique<SdlTexture>(renderer_, pixels);
}

void SdlDevice::Draw(Pixel background, const Geometry& geometry) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
  SDL_RenderClear(renderer_);

  // Colours reach SDL through a pointer cast, so both types must have the same size.
  static_assert(sizeof(Pixel) == sizeof(SDL_Color));
  constexpr int kStride = sizeof(DeviceVertex);
  for (const Batch& batch : geometry.batches) {
    SDL_Texture* texture = batch.texture ? static_cast<const SdlTexture*>(batch.texture)->Native() : nullptr;
    // Without this, the null texture would make SDL draw the batch as plain coloured triangles.
    if (batch.texture && !texture) continue;
    const SDL_BlendMode blend = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode from the texture when there is one, and from the renderer
    // otherwise.
    if (texture) {
      SDL_SetTextureBlendMode(texture, blend);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, blend);
    }
    const SDL_Rect clip = ToSdl(batch.clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    // The three pointers start inside this vertex, and a stride of one whole vertex leads them on
    // to the next.
    const DeviceVertex& first = geometry.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          batch.vertexCount, &geometry.indices[batch.firstIndex], batch.indexCount, sizeof(int));
  }
}

}  // namespace plumfall
