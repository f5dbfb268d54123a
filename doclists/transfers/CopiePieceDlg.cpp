/*
 * Sets up and closes the copy dialog on top of the target-document dialog. Once the base is set
 * up, the kind of the working document and the sign of its net amount decide the title, the offer
 * to copy into the opposite and the number proposed. The supplier dialog reuses all of it with its
 * own template, side and controls.
 */
#include "doclists/transfers/CopiePieceDlg.h"

#include "core/ResourceText.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CCopiePieceDlg, CTargetPieceDlg)
IMPLEMENT_DYNAMIC(CCopiePieceFrnDlg, CCopiePieceDlg)

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::doclists::Side;
using namespace tx::documents;

CCopiePieceDlg::CCopiePieceDlg(const std::vector<int32_t>& selection, CWnd* parent)
    : CCopiePieceDlg(kTemplate, Side::Sales, selection, {26841, kTextes}, parent) {}

CCopiePieceDlg::CCopiePieceDlg(UINT templateId, Side side, const std::vector<int32_t>& selection,
                               Controls controls, CWnd* parent)
    : CTargetPieceDlg(templateId, side, selection, controls, "Copier Textes", parent) {}

void CCopiePieceDlg::DoDataExchange(CDataExchange* pDX) {
    CTargetPieceDlg::DoDataExchange(pDX);
    DDX_Check(pDX, kTransformer, m_negate);
}

BOOL CCopiePieceDlg::OnInitDialog() {
    CTargetPieceDlg::OnInitDialog();
    // Without a readable document the working record is not consulted, and no title, opposite or
    // number is set.
    if (!m_readable)
        return TRUE;
    const auto header = Working().Rec();
    const int kind = header.TypePiece();
    if (IsSingle()) {
        SetWindowText((ResourceText(ids::kCopieTitre) + KindName(kind)).c_str());
    } else {
        SetWindowText(ResourceText(ids::kCopieSelective).c_str());
        SetDlgItemText(kTexte, ResourceText(ids::kCopieSelection).c_str());
    }
    const bool sales = GetSide() == Side::Sales;
    if (kind == (sales ? kFacture : kFactureFournisseur)) {
        // Into its opposite: a credit note from an invoice, an invoice from a credit note.
        const bool credit = header.NetAPayer() >= 0;
        // Zero counts as positive: a sales invoice of 120 or 0 offers a credit note, one of -120
        // an invoice. The word is appended to the label already in the control, so a second pass
        // would add it twice.
        const uint32_t opposite =
            sales ? (credit ? ids::kTitreAvoir : ids::kTitreFacture)
                  : (credit ? ids::kTitreAvoirFournisseur : ids::kTitreFactureFournisseur);
        SetDlgItemText(
            kTransformer,
            (Chaine(GetDlgItemText(kTransformer).c_str()) + ResourceText(opposite)).c_str());
        ShowItem(kTransformer, true);
    }
    if (kind == kFactureAcompte)
        ShowItem(kTextes, false);
    ProposeNumber(kind);
    return TRUE;
}

void CCopiePieceDlg::OnOK() {
    // UpdateData comes first to bring in the controls, and the typed number is taken only once the
    // input and the date were accepted. The first refusal leaves the dialog open.
    if (UpdateData(TRUE) && TakeInput() && ConfirmInventoryDate() &&
        TakeTypedNumber(Working().Rec().TypePiece()))
        EndDialog(IDOK);
}

CCopiePieceFrnDlg::CCopiePieceFrnDlg(const std::vector<int32_t>& selection, CWnd* parent)
    : CCopiePieceDlg(kTemplate, Side::Purchase, selection, {25144, kTextesAchat}, parent) {}
