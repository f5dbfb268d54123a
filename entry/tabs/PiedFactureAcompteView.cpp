// The deposit invoice's footer: the amount received and its method, the amounts, the text.
#include "entry/tabs/PiedFactureAcompteView.h"

#include "entry/tabs/PiedTabView.h"
#include "lists/browse/methods/AnotherChoices.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"
#include "windows/ControlTips.h"

IMPLEMENT_DYNCREATE(CPiedFactureAcompteView, CPieceTabInfosView)

BEGIN_MESSAGE_MAP(CPiedFactureAcompteView, CPieceTabInfosView)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnChampModifie)
ON_BN_CLICKED(CPiedFactureAcompteView::kTextes, OnTexteStandard)
END_MESSAGE_MAP()

namespace {
constexpr UINT kForm = 4575;
} // namespace

CPiedFactureAcompteView::CPiedFactureAcompteView()
    : CPieceTabInfosView(kForm, tx::entry::kTabPied) {}

void CPiedFactureAcompteView::OnInitialUpdate() {
    CFactureDoc* doc = GetPieceDoc();
    // The window test makes the binding happen once. The fields are tied to the working copy's
    // buffer, so a document has to be there first.
    if (doc != nullptr && !m_paiement.IsWindow()) {
        unsigned char* rec = doc->Copie().GetBuffer();
        m_champs.Lie(*this, m_modePaiement, kModePaiement, "CodeModeReglPremier", rec);
        m_champs.Lie(*this, m_paiement, kPaiement, "TotalPaiements", rec);
        // The dossier's VAT rates the deposit is invoiced at.
        if (m_baseTVA.SubclassDlgItem(kBaseTVA, this)) {
            ChoiceList taux;
            CSociete societe;
            // The company record is read before its rates are asked for, and the combo is filled
            // only once it is attached.
            societe.ReadSociete();
            societe.FillComboTVA(taux);
            FillAnotherCombo(&m_baseTVA, taux);
        }
        tx::windows::SetItemTips(*this, {{kNomTiers, tx::res::ids::kTipFicheClient},
                                         {kLienReglement, tx::res::ids::kTipFicheModeRegl}});
    }
    CPieceTabInfosView::OnInitialUpdate();
}

std::span<const UINT> CPiedFactureAcompteView::Links() const {
    // The array is static because the returned span only points to it and must stay valid after
    // the call.
    static constexpr UINT kLiens[] = {kNomTiers, kLienReglement};
    return kLiens;
}

void CPiedFactureAcompteView::Refresh(LPARAM hint) {
    // The base shows the party, the date and, for the hints that ask for it, the text and the
    // link.
    CPieceTabInfosView::Refresh(hint);
    const CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    const tx::rec::Piece p = doc->Copie().Rec();
    SetDlgItemText(kMontantHT, tx::entry::TexteMontant(p.TotalHT()).c_str());
    // The rate the deposit is invoiced at: that of the code its amount is based on.
    for (int code = 0; m_baseTVA.IsWindow() && p.TotalHT() != 0 && code < 10; ++code) {
        if (p.BaseTVA(code) == 0)
            continue;
        for (int n = 0; n < m_baseTVA.GetCount(); ++n)
            if (int(m_baseTVA.GetItemData(n)) == code)
                m_baseTVA.SetCurSel(n);
        break;
    }
    m_paiement.SetCurrencySymbol(CDevises::Affichage(p.CodeDevise()).c_str());
    m_champs.Relit();
}

LRESULT CPiedFactureAcompteView::OnChampModifie(WPARAM wParam, LPARAM control) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || doc->IsSaving())
        return 0;
    // The typed value is taken in first, because what follows works from the record.
    tx::entry::ChampsPiece::Valide(control);
    const UINT id = UINT(wParam);
    doc->OnModifPied(id);
    // The second argument tells which of the two fields was typed, and so which one decides when
    // the other no longer fits.
    if (id == kModePaiement || id == kPaiement)
        tx::entry::ApresPaiementSaisi(*doc, id == kPaiement);
    // No amount received, no method: the payments just recalculated had given it back.
    tx::rec::Piece p = doc->Copie().Rec();
    if (id == kPaiement && p.TotalPaiements() == 0)
        p.SetCodeModeReglPremier("");
    // With this hint the base does not reload the free text, so text still being typed is kept.
    Refresh(tx::entry::kHintMontants);
    return 0;
}
