// Image decoding through SDL_image's readers, on the bytes in memory (no file, no display).
#include "tables/base/ImageLecteurs.h"

#include <SDL2/SDL_image.h>

#include <cstring>

namespace tx::tables {

namespace {

// The decoded surface of `bytes` read as `format`; null when it does not decode.
SDL_Surface* Decode(std::string_view bytes, int format) {
    using Lecteur = SDL_Surface* (*)(SDL_RWops*);
    // In the order of the format numbers, which start at 1: format 3 takes entry 2, the PCX
    // reader. A new format must be added at the matching place.
    static constexpr Lecteur kLecteurs[] = {IMG_LoadBMP_RW, IMG_LoadJPG_RW, IMG_LoadPCX_RW,
                                            IMG_LoadTGA_RW};
    if (format < 1 || format > int(std::size(kLecteurs)) || bytes.empty())
        return nullptr;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (source == nullptr)
        return nullptr;
    SDL_Surface* image = kLecteurs[format - 1](source);
    // These readers leave the source open, so it is closed here whether or not the picture
    // decoded.
    SDL_RWclose(source);
    return image;
}

} // namespace

bool DecodeImage(std::string_view bytes, int format) {
    SDL_Surface* image = Decode(bytes, format);
    // SDL_FreeSurface accepts null; the pointer is afterwards only compared, never followed.
    SDL_FreeSurface(image);
    return image != nullptr;
}

bool DecodeImagePixels(std::string_view bytes, int format, ImagePixels& out) {
    SDL_Surface* image = Decode(bytes, format);
    if (image == nullptr)
        return false;
    // Whatever the picture's own depth or palette, conversion gives one 32-bit pixel layout that
    // fits `argb`. The result is a separate surface, so the first can be freed at once.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(image);
    if (argb == nullptr)
        return false;
    out.largeur = argb->w;
    out.hauteur = argb->h;
    out.argb.resize(size_t(argb->w) * size_t(argb->h));
    const bool locked = SDL_LockSurface(argb) == 0;
    if (locked) {
        // Copied row by row because a surface's pitch may exceed its width times 4; one single
        // copy would then bring the padding along and shift the rows.
        for (int y = 0; y < argb->h; ++y)
            std::memcpy(out.argb.data() + size_t(y) * size_t(argb->w),
                        static_cast<const unsigned char*>(argb->pixels) +
                            size_t(y) * size_t(argb->pitch),
                        size_t(argb->w) * sizeof(uint32_t));
        SDL_UnlockSurface(argb);
    }
    SDL_FreeSurface(argb);
    return locked;
}

} // namespace tx::tables
