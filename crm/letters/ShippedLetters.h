// The letters the program ships (resources/letters), compiled in: each as its path inside the
// letters folder ("Client.rtf", the customers' blank model) and its RTF text.
#pragma once

namespace tx::crm {

struct ShippedLetter {
    const char* path;
    const char* text;
};
const ShippedLetter* ShippedLettersBegin();
const ShippedLetter* ShippedLettersEnd();

} // namespace tx::crm
