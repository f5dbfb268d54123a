// The image readers: whether the bytes of an image file decode whole as a picture of the given
// format (BMP, JPEG, PCX or TGA), read by the decoders of a maintained imaging library. Nothing
// decoded is kept: the table stores the file's own bytes.
#pragma once

#include <string_view>

namespace tx::tables {

// Format numbers as the pictures table stores them: 1 BMP, 2 JPEG, 3 PCX, 4 TGA.
bool DecodeImage(std::string_view bytes, int format);

} // namespace tx::tables
