// The lines tab: the list of the working copy's lines and the entry of an item line.
#include "entry/lines/FactureView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "resources/StringIds.h"
#include "tables/company/AppTables.h"
#include "tables/items/CArticle.h"

#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <cstring>

IMPLEMENT_DYNCREATE(CFactureView, ERichEditFormView)

BEGIN_MESSAGE_MAP(CFactureView, ERichEditFormView)
ON_BN_CLICKED(CFactureView::kAjouter, OnAjouter)
END_MESSAGE_MAP()

namespace {
constexpr UINT kForm = 4181;
// The line number first: the list is in the order of the lines.
constexpr const char* kColonnes =
    "NumLigne,CodeArticle,Designation,Quantite,PrixUnitaireHT,MontantNetHT";
} // namespace

CFactureView::CFactureView() : PieceTabView(kForm, tx::entry::kTabCorps) {}

void CFactureView::OnInitialUpdate() {
    if (!m_lignes.IsWindow())
        if (CWnd* place = GetDlgItem(kGrille)) {
            m_lignes.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, kGrille + 1);
            // The list fills its place, which follows the tab's size.
            auto* layout = new QVBoxLayout(place->GetWidget());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(m_lignes.GetWidget());
            if (CFactureDoc* doc = GetPieceDoc())
                m_lignes.SetColumns(doc->Copie().Lignes(), Chaine(kColonnes));
        }
    PieceTabView::OnInitialUpdate();
}

void CFactureView::Refresh(LPARAM) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    const tx::rec::Piece p = doc->Copie().Rec();
    SetDlgItemText(kNomTiers, TexteChamp(p.NomTiers()).c_str());
    SetDlgItemText(kTotalHT, tx::entry::TexteMontant(p.NetCommercialHT()).c_str());
    SetDlgItemText(kTotalTaxes, tx::entry::TexteMontant(p.TotalTaxes()).c_str());
    SetDlgItemText(kTotalTTC, tx::entry::TexteMontant(p.NetTTC()).c_str());
    if (m_lignes.IsWindow()) {
        doc->Copie().SetKeyRangeLignes(false);
        m_lignes.Fill();
    }
}

void CFactureView::OnAjouter() {
    Chaine code, quantite;
    if (CWnd* field = GetDlgItem(kCodeArticle))
        field->GetWindowText(code);
    if (CWnd* field = GetDlgItem(kQuantite))
        field->GetWindowText(quantite);
    quantite.Replace(',', '.');
    if (AjouteLigneArticle(code, std::strtod(quantite.c_str(), nullptr)))
        SetDlgItemText(kCodeArticle, "");
}

bool CFactureView::AjouteLigneArticle(const Chaine& code, double quantite) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable() || !doc->MayModify())
        return false;
    CArticle articles;
    char cle[tx::rec::Article::kCodeWidth] = {};
    std::memcpy(cle, code.c_str(), std::min(size_t(code.GetLength()), sizeof cle - 1));
    if (code.IsEmpty() || articles.GetEqual(0, cle, sizeof cle) < 0) {
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kCodeInconnu), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return false;
    }
    CPieceTemp& copie = doc->Copie();
    copie.SetKeyRangeLignes(false);
    CLigne& lignes = *copie.Lignes();
    lignes.InitBuffer();
    std::memcpy(lignes.GetBuffer(), copie.GetBuffer(), sizeof(sPieceKey));
    lignes.NumeroteLigne(true);
    lignes.Rec().SetTypeLigne(CLigne::kArticle);
    lignes.InitFromArticle(articles, copie.GetBuffer());
    tx::rec::Ligne l = lignes.Rec();
    l.SetQuantite(quantite);
    l.SetQuantiteBase(quantite);
    lignes.CalcLigne(false);
    if (lignes.InsertLigne(0) < 0)
        return false;
    // The document's totals follow its lines.
    copie.CalcLignes(nullptr, nullptr, false, false, 0, false);
    doc->SetModifiedFlag(TRUE);
    doc->UpdateAllViews(nullptr, tx::entry::kHintMontants);
    return true;
}
