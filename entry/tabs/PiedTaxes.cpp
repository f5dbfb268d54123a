// The footers' tax summary and eco-contribution totals, with the VAT detail of each
// eco-contribution.
#include "entry/tabs/PiedTabView.h"

#include "documents/DocumentContext.h"
#include "dossier/AppContext.h"
#include "entry/tabs/DetailTaxesEcoDlg.h"
#include "tables/company/CSociete.h"

namespace {
using tx::rec::Piece;
using P = PiedPieceView;

// An eco-contribution's mode in the document: applies, does not, or as its default says.
constexpr uint8_t kEcoApplique = 0, kEcoSelonDefaut = 0xFF;

// A mode of 0 applies whatever the default says, and 0xFF applies unless the default excludes it.
// Any other value, 1 for instance, does not apply, even when the default would allow it.
bool EcoApplique(uint8_t mode, bool defautExclut) {
    return mode == kEcoApplique || (mode == kEcoSelonDefaut && !defautExclut);
}

void Montre(CWnd& view, UINT id, bool show) {
    if (CWnd* control = view.GetDlgItem(int(id)))
        control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

// A radio missing from the form counts as not checked, so callers need not know which form is
// loaded.
bool Coche(CWnd& view, UINT id) {
    CWnd* radio = view.GetDlgItem(int(id));
    return radio != nullptr && radio->SendMessage(BM_GETCHECK) == 1;
}
} // namespace

void PiedPieceView::InitTaxes() {
    if (!IsAchat())
        OnDetailTaxes(kDetailTVA);
    m_taxes.CreeSur(*this, kGrilleTaxes);
    const Precisions& precisions = AppContext::Get().precisions;
    m_taxes.SetColonnes(IsAchat() ? precisions.taux : precisions.taxes, "D\xE9tail Taxes");
}

void PiedPieceView::OnDetailTaxes(UINT id) {
    // The loop relies on the three radio ids being consecutive, 25424 to 25426. BM_SETCHECK does
    // not clear the other radios of a group, so each one is set or cleared here.
    for (UINT radio = kDetailTVA; radio <= kDetailTVASurTPF; ++radio)
        if (CWnd* control = GetDlgItem(int(radio)))
            control->SendMessage(BM_SETCHECK, radio == id ? 1 : 0);
    if (const CFactureDoc* doc = GetPieceDoc())
        MajTaxes(*doc);
}

void PiedPieceView::MajTaxes(const CFactureDoc& doc) {
    const unsigned char* piece = doc.Copie().GetBuffer();
    if (IsAchat()) {
        m_taxes.SetLignes(tx::entry::LignesPiedAchat(piece));
        return;
    }
    using tx::entry::DetailTaxes;
    // The radios themselves hold the choice, so a refresh keeps the detail on display. With
    // neither of the first two checked, the rows are those of the VAT.
    const DetailTaxes detail = Coche(*this, kDetailTPF)         ? DetailTaxes::TPF
                               : Coche(*this, kDetailTVASurTPF) ? DetailTaxes::TVASurTPF
                                                                : DetailTaxes::TVA;
    m_taxes.SetLignes(tx::entry::LignesPiedVente(piece, detail));
}

void PiedPieceView::MajBlocsEco(const CFactureDoc& doc) {
    const Piece p = doc.Copie().Rec();
    CSociete societe;
    // If the company record cannot be read, neither default excludes anything, and a contribution
    // left to its default applies.
    const bool lue = societe.ReadSociete() >= 0;
    const bool sansDEEE = lue && (IsAchat() ? societe.Rec().DefautPiecesAutres()
                                            : societe.Rec().DefautPiecesClient());
    bool sansEco = lue && societe.Rec().DefautBooleenClient() != 0;
    // A supplier says for itself whether it charges the furniture eco-participation.
    if (IsAchat()) {
        const auto option = DocumentContext::Get().supplierEcoMobilier;
        // This replaces the company's default for purchases. Only an answer of 0 excludes the
        // contribution; without a function to ask, it stays included.
        sansEco = option != nullptr && option(p.CodeTiers()) == 0;
    }
    const bool deee = EcoApplique(p.DEEEHorsNet(), sansDEEE);
    const bool detailDEEE = p.DEEEParCodeTVA() != 0;
    const bool totalDEEE = p.TotalDEEE() != 0;
    // With the VAT detail kept, a total of 12.50 shows the link and the amount, and a total of 0
    // hides all three controls. Without the detail, the plain label replaces the link and the
    // amount shows even at 0.
    Montre(*this, kLienDEEE, deee && detailDEEE && totalDEEE);
    Montre(*this, kLibelleDEEE, deee && !detailDEEE);
    Montre(*this, kTotalDEEE, deee && (totalDEEE || !detailDEEE));
    SetDlgItemText(kTotalDEEE, tx::entry::TexteMontant(p.TotalDEEE()).c_str());
    // There is no plain label here, so without the VAT detail nothing shows, even for a total that
    // is not zero.
    const bool eco = p.EcoMobilierParCodeTVA() != 0 && p.TotalEcoMobilier() != 0 &&
                     EcoApplique(p.EcoMobilierHorsNet(), sansEco);
    Montre(*this, kLienEcoMobilier, eco);
    Montre(*this, kTotalEcoMobilier, eco);
    SetDlgItemText(kTotalEcoMobilier, tx::entry::TexteMontant(p.TotalEcoMobilier()).c_str());
}

void PiedPieceView::OnDetailDEEE() {
    if (const CFactureDoc* doc = GetPieceDoc())
        CDlgTVADEEE(doc->Copie().GetBuffer(), this).DoModal();
}

void PiedPieceView::OnDetailEcoMobilier() {
    if (const CFactureDoc* doc = GetPieceDoc())
        CDlgTVAEcoMobilier(doc->Copie().GetBuffer(), this).DoModal();
}

void PiedPieceView::OnDestroy() {
    // On WM_DESTROY the child windows still exist, so the grid's columns can still be read.
    m_taxes.SaveColumns();
    ETabFormView::OnDestroy();
}
