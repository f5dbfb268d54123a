// The footer tabs: the party and the totals.
#include "entry/tabs/PiedTabView.h"

#include "tables/company/AppTables.h"

IMPLEMENT_DYNCREATE(CPiedTabView, ETabFormView)
IMPLEMENT_DYNCREATE(CPiedFrnTabView, ETabFormView)
IMPLEMENT_DYNCREATE(CPiedFactureAcompteView, ETabFormView)

namespace {
constexpr UINT kFormVente = 4218, kFormAchat = 4233, kFormAcompte = 4575;
} // namespace

PiedPieceView::PiedPieceView(UINT form) : PieceTabView(form, tx::entry::kTabPied) {}

CPiedTabView::CPiedTabView() : PiedPieceView(kFormVente) {}

CPiedFrnTabView::CPiedFrnTabView() : PiedPieceView(kFormAchat) {}

CPiedFactureAcompteView::CPiedFactureAcompteView() : PiedPieceView(kFormAcompte) {}

void PiedPieceView::Refresh(LPARAM) {
    const CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    const tx::rec::Piece p = doc->Copie().Rec();
    SetDlgItemText(kNomTiers, TexteChamp(p.NomTiers()).c_str());
    SetDlgItemText(kTotalHT, tx::entry::TexteMontant(p.NetCommercialHT()).c_str());
    SetDlgItemText(kTotalTaxes, tx::entry::TexteMontant(p.TotalTaxes()).c_str());
    SetDlgItemText(kTotalTTC, tx::entry::TexteMontant(p.NetTTC()).c_str());
    SetDlgItemText(kNetAPayer, tx::entry::TexteMontant(p.NetAPayer()).c_str());
}
