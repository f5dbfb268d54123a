// How far the lines of a document were carried over to later documents: a quote, an order or a
// delivery into later stages consumes its item lines (their delivered quantity), except a
// delivery note or goods reception, which is carried over whole.
#pragma once

class CPiece;

namespace tx::documents {
// Whether carrying a document of this kind over counts on its lines' delivered quantities.
bool ConsommeLignes(int kind);
// Sets the transferred (every item line delivered) and partly delivered flags of the document
// in `piece` from its lines; for a kind that does not consume its lines, from `linked`.
void MajEtatLivraison(CPiece& piece, bool linked);
} // namespace tx::documents
