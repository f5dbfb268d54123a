// Finding a document the partner exchange created by the identifier its partner gave it.
#pragma once

#include <cstdint>

class CPiece;

// Positions `pieces` on the document of origin 3 (the partner exchange) and identifier `id`;
// with `follow`, on the document it was transferred into when that one exists. Its position,
// or -1 when the partner has no such document.
int32_t FindPieceById(CPiece& pieces, uint64_t id, bool follow);
