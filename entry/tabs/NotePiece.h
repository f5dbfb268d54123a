// The free text and the external link of a document as its information tabs edit them: the
// text moves between the tab's rich edit and the document's text record, and a link typed goes
// into the document's record.
#pragma once

#include "dictionary/rec/Piece.h"

class CAutoRichEditCtrl;
class CPieceTxt;

namespace tx::windows {
class LienExterne;
}

namespace tx::entry {

// The document's text shown in `edit`.
void MontreTexte(CAutoRichEditCtrl& edit, CPieceTxt& textes);
// The text typed in `edit` stored as the document's.
void GardeTexte(CAutoRichEditCtrl& edit, CPieceTxt& textes);
// The link typed in `lien` taken into the document's record `piece`, its open button shown or
// hidden; true when the record changed.
bool PrendLienTape(tx::windows::LienExterne& lien, tx::rec::Piece piece);

} // namespace tx::entry
