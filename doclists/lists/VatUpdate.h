// The VAT update of the selected documents of a list (20778), after the dossier's VAT rates
// changed: each document that may still be modified takes either its items' new VAT codes and
// the dossier's rates, or its items' whole tariff, and its lines and totals are written again.
// The documents that could not be updated are named in the final message.
#pragma once

#include "core/Chaine.h"
#include "entry/tabs/MethodeMiseAJourTVADlg.h"

class CCmdUI;
class CGridCtrl;
class CPiece;

namespace tx::doclists {

// Enabled with a selection, the company's invoice validation option set, and at least one
// selected document still modifiable.
void UpdateVatCommandState(CGridCtrl& grid, CCmdUI* pCmdUI);
void UpdateVatOfSelection(CGridCtrl& grid, CWnd* parent);
// A line break, the document's prefix, a blank and its number.
void AppendPieceToVatReport(Chaine& report, const CPiece& piece);

} // namespace tx::doclists
