// The bounds an XML document read from outside must keep before it is parsed: a size and a
// number of attributes per element that none of the program's files comes near. The parser's
// check of repeated attribute names grows with the square of their number; one pass over the
// bytes, in time linear in their size, refuses such a document first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tx::xml {

inline constexpr size_t kMaxDocumentBytes = size_t(64) << 20;
inline constexpr int kMaxAttributesPerElement = 1000;

// Empty when a document of `size` bytes keeps the bound of size; else why not.
std::string XmlSizeFault(uint64_t size);
// Empty when `bytes` keeps the bounds; else why not, "ligne N : ..." for an element.
std::string XmlBoundsFault(std::string_view bytes);

} // namespace tx::xml
