// The image readers: whether the bytes of an image file decode whole as a picture of the given
// format (BMP, JPEG, PCX or TGA), read by the decoders of a maintained imaging library. Nothing
// decoded is kept by the table, which stores the file's own bytes; the windows make their
// pictures from the decoded pixels.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tx::tables {

// Format numbers as the pictures table stores them: 1 BMP, 2 JPEG, 3 PCX, 4 TGA.
bool DecodeImage(std::string_view bytes, int format);

// A decoded picture: rows from the top, each pixel 0xAARRGGBB.
struct ImagePixels {
    int largeur = 0, hauteur = 0;
    std::vector<uint32_t> argb;
};
// The pixels of `bytes` read as `format`; false when they do not decode.
bool DecodeImagePixels(std::string_view bytes, int format, ImagePixels& out);

} // namespace tx::tables
