// The deal code and subject a sales document keeps, as the customer-relations windows read and
// change them, and the document an action refers to.
#pragma once

#include "core/Chaine.h"
#include "dictionary/rec/HistAction.h"

#include <cstdint>

class CPiece;
class CWnd;

namespace tx::crm {

// Where the document record keeps its deal code and subject, and their widths.
inline constexpr uint32_t kPieceAffaireOffset = 2768, kPieceObjetOffset = 2775;
inline constexpr int kAffairePieceWidth = 7, kObjetPieceWidth = 71;

Chaine AffaireDePiece(const unsigned char* piece);
Chaine ObjetDePiece(const unsigned char* piece);
// Writes both, each cut to its field.
void EcritAffaireObjet(unsigned char* piece, const Chaine& affaire, const Chaine& objet);

// Reads into `pieces` the document `action` refers to; its position, or -1.
int32_t LitPieceDeLAction(CPiece& pieces, const tx::rec::HistAction& action);

// Gives the document `action` refers to the action's deal code and subject when they differ.
// A document held on another workstation keeps its values (true, after its message); false
// when an operation elsewhere forbids changing it or its save failed.
bool PasseAffaireALaPiece(const tx::rec::HistAction& action, CWnd* parent);

} // namespace tx::crm
