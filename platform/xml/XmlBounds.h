// The bounds an XML document read from outside must keep before it is parsed, which none of the
// program's files comes near: a size, a number of attributes per element (the parser's check of
// repeated attribute names grows with the square of their number), a number of namespace
// declarations in scope (the parser looks each prefixed name up among all of them: a document
// declaring more at each level of its nesting takes a time that grows with the square of its
// size) and a number of elements and attributes (the parser's tree takes some 250 bytes for each,
// whatever few bytes the document spends on it). One pass over the bytes, in time linear in
// their size, refuses such a document first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tx::xml {

inline constexpr size_t kMaxDocumentBytes = size_t(64) << 20;
inline constexpr int kMaxAttributesPerElement = 1000;
// Those of the element and of the elements it lies in.
inline constexpr int kMaxNamespacesInScope = 64;
// Elements and attributes of a whole document: a tree of a quarter of a gigabyte at most.
inline constexpr int kMaxMarkupItems = 1000000;

// Empty when a document of `size` bytes keeps the bound of size; else why not.
std::string XmlSizeFault(uint64_t size);
// Empty when `bytes` keeps the bounds; else why not, "ligne N : ..." for an element.
std::string XmlBoundsFault(std::string_view bytes);

} // namespace tx::xml
