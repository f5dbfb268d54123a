// The header tabs: the party by its code, the number and the date.
#include "entry/tabs/EnteteTabView.h"

#include "tables/company/AppTables.h"
#include "tables/company/TitresPieces.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CEnteteTabView, ETabFormView)
IMPLEMENT_DYNCREATE(CEnteteFrnTabView, ETabFormView)

BEGIN_MESSAGE_MAP(CodeTiersEdit, CEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(EntetePieceView, ETabFormView)
ON_EN_KILLFOCUS(EntetePieceView::kCodeTiers, OnCodeTiers)
END_MESSAGE_MAP()

namespace {
constexpr UINT kFormVente = 4217, kFormAchat = 4230;
} // namespace

EntetePieceView::EntetePieceView(UINT form) : PieceTabView(form, tx::entry::kTabEntete) {}

CEnteteTabView::CEnteteTabView() : EntetePieceView(kFormVente) {}

CEnteteFrnTabView::CEnteteFrnTabView() : EntetePieceView(kFormAchat) {}

void CodeTiersEdit::OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKELONG(WORD(GetDlgCtrlID()), WORD(EN_KILLFOCUS)),
                            LPARAM(this));
}

void EntetePieceView::OnInitialUpdate() {
    if (!m_code.IsWindow())
        m_code.SubclassDlgItem(kCodeTiers, this);
    PieceTabView::OnInitialUpdate();
    // The header decides whether the document may change: a stored one as its state allows, a
    // new one once it has its customer or supplier (until then only the code may be entered).
    if (CFactureDoc* doc = GetPieceDoc()) {
        if (doc->IsStored())
            doc->SetModifiable(doc->Copie().IsModifiable(), 0);
        else
            doc->SetModifiable(!doc->Copie().Rec().CodeTiers().empty(), kCodeTiers);
        doc->SetHeaderReady(true);
    }
}

void EntetePieceView::Refresh(LPARAM) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    const tx::rec::Piece p = doc->Copie().Rec();
    SetDlgItemText(kCodeTiers, TexteChamp(p.CodeTiers()).c_str());
    SetDlgItemText(kNomTiers, TexteChamp(p.NomTiers()).c_str());
    // A new document shows the number it reserved, if any; its temporary key is not a number.
    Chaine numero;
    if (doc->IsStored())
        numero = TexteChamp(doc->Stocke().Rec().Titre());
    else if (const sNumeroPiece& reserve = doc->GetReservedNumber(); reserve.numero != 0)
        numero = tx::pieces::TitrePiece(
            p.TypePiece(), std::string_view(reserve.prefixe, strnlen(reserve.prefixe, 4)),
            reserve.numero, 0, false);
    SetDlgItemText(kNumero, numero.c_str());
    SetDlgItemText(kDate, p.DatePiece().DateToString(1).c_str());
}

void EntetePieceView::OnCodeTiers() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || doc->IsPrompting())
        return;
    Chaine code;
    if (CWnd* field = GetDlgItem(kCodeTiers))
        field->GetWindowText(code);
    if (code == TexteChamp(doc->Copie().Rec().CodeTiers()) && !doc->IsPartyRefused())
        return;
    doc->OnModifEntete(kCodeTiers, GetDlgItem(kCodeTiers));
    Refresh(tx::entry::kHintNumero);
}
