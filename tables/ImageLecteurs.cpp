// Image decoding through SDL_image's readers, on the bytes in memory (no file, no display).
#include "tables/ImageLecteurs.h"

#include <SDL2/SDL_image.h>

namespace tx::tables {

bool DecodeImage(std::string_view bytes, int format) {
    using Lecteur = SDL_Surface* (*)(SDL_RWops*);
    static constexpr Lecteur kLecteurs[] = {IMG_LoadBMP_RW, IMG_LoadJPG_RW, IMG_LoadPCX_RW,
                                            IMG_LoadTGA_RW};
    if (format < 1 || format > int(std::size(kLecteurs)) || bytes.empty())
        return false;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (source == nullptr)
        return false;
    SDL_Surface* image = kLecteurs[format - 1](source);
    SDL_RWclose(source);
    if (image == nullptr)
        return false;
    SDL_FreeSurface(image);
    return true;
}

} // namespace tx::tables
