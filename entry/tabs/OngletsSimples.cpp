// The information and custom-fields tabs.
#include "entry/tabs/OngletsSimples.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "entry/tabs/NotePiece.h"
#include "entry/tabs/TexteStandard.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "windows/CardView.h"

IMPLEMENT_DYNCREATE(CPieceTabInfosView, ERichEditFormView)
IMPLEMENT_DYNCREATE(CPieceVarPersoView, ERichEditFormView)

BEGIN_MESSAGE_MAP(CPieceTabInfosView, ERichEditFormView)
ON_EN_CHANGE(CPieceTabInfosView::kTexte, OnTexteChange)
ON_COMMAND(CPieceTabInfosView::kCmdTexteStandard, OnTexteStandard)
ON_EN_CHANGE(CPieceTabInfosView::kLien, OnLienChange)
ON_BN_CLICKED(CPieceTabInfosView::kOuvreLien, OnOuvreLien)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnModifDocument)
ON_COMMAND(tx::entry::kCmdAffecteAffaire, OnAffecteAffaire)
ON_UPDATE_COMMAND_UI(tx::entry::kCmdAffecteAffaire, OnUpdateAffecteAffaire)
END_MESSAGE_MAP()

namespace {
constexpr UINT kFormInfos = 4258, kFormChampsPerso = 4456;
// The definition of the documents' custom fields.
constexpr UINT kCmdChampsPersoPieces = 2354;
// The save commands of the menu and of the navigation panel.
constexpr UINT kCmdEnregistrer = 57603, kCmdEnregistrerPanneau = 20242;

void ShowNomTiers(CWnd& view, const CFactureDoc& doc, UINT id) {
    view.SetDlgItemDataText(int(id), TexteChamp(doc.Copie().Rec().NomTiers()).c_str());
}
} // namespace

CPieceTabInfosView::CPieceTabInfosView() : CPieceTabInfosView(kFormInfos, tx::entry::kTabInfos) {}

CPieceTabInfosView::CPieceTabInfosView(UINT form, tx::entry::TabPosition position)
    : PieceTabView(form, position) {}

void CPieceTabInfosView::OnInitialUpdate() {
    // The controls are attached once, whatever the number of initial updates, and before the base
    // class goes on with its own.
    if (!m_texte.IsWindow()) {
        m_texte.SubclassDlgItem(kTexte, this);
        AddRichEditCtrl(&m_texte, -1);
        m_lien.Init();
    }
    PieceTabView::OnInitialUpdate();
}

void CPieceTabInfosView::Refresh(LPARAM hint) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    ShowNomTiers(*this, *doc, kNomTiers);
    const tx::rec::Piece p = doc->Copie().Rec();
    SetDlgItemText(kDate, p.DatePiece().DateToString(1).c_str());
    // The frame names the party: a till's, a supplier or a customer.
    if (p.TypePiece() == tx::documents::kTicket)
        SetDlgItemText(kGroupeTiers, tx::core::ResourceText(tx::res::ids::kAccountsCash).c_str());
    else if (!doc->IsVente())
        SetDlgItemText(kGroupeTiers,
                       tx::core::ResourceText(tx::res::ids::kCadreFournisseur).c_str());
    // Text and link are reloaded only for these two hints. On another hint, a reload would replace
    // what is being typed with the stored text, since the edit's content reaches the record only
    // through ValideGrille.
    if (hint == tx::entry::kHintTout || hint == tx::entry::kHintNouvelle) {
        RelitTexte();
        m_lien.Show(p.LienExterne());
    }
}

void CPieceTabInfosView::RelitTexte() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !m_texte.IsWindow())
        return;
    // Filling the edit can raise the same change notification as typing. The flag keeps
    // OnTexteChange from marking the document modified for a text that was merely shown.
    m_loading = true;
    tx::entry::MontreTexte(m_texte, doc->Textes());
    m_loading = false;
}

void CPieceTabInfosView::OnTexteStandard() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable())
        return;
    // The text being typed is the document's before the standard one joins it.
    ValideGrille();
    // The standard text joins the text record and not the edit, so the edit has to be loaded
    // again. When nothing was inserted, the modified flag and the screen stay as they are.
    if (tx::entry::InsereTexteStandard(doc->Textes(), this)) {
        doc->SetModifiedFlag(TRUE);
        RelitTexte();
    }
}

void CPieceTabInfosView::OnTexteChange() {
    // Typing only marks the document modified; the text itself stays in the edit until
    // ValideGrille stores it.
    if (CFactureDoc* doc = GetPieceDoc(); doc && !m_loading)
        doc->SetModifiedFlag(TRUE);
}

void CPieceTabInfosView::OnLienChange() {
    CFactureDoc* doc = GetPieceDoc();
    // PrendLienTape answers true only when the link differs from the record's, so showing the
    // stored link again does not mark the document modified.
    if (doc != nullptr && tx::entry::PrendLienTape(m_lien, doc->Copie().Rec()))
        doc->SetModifiedFlag(TRUE);
}

void CPieceTabInfosView::OnOuvreLien() {
    if (CFactureDoc* doc = GetPieceDoc())
        m_lien.Open(doc->Copie().Rec().LienExterne());
}

void CPieceTabInfosView::ValideGrille() {
    CFactureDoc* doc = GetPieceDoc();
    // A tab whose edit is not attached yet has no text to give, and the document's text record
    // must keep its own.
    if (doc == nullptr || !m_texte.IsWindow())
        return;
    tx::entry::GardeTexte(m_texte, doc->Textes());
}

// The map chains straight to ERichEditFormView, so the inherited handlers for assigning a job,
// OnAffecteAffaire and its update, are listed here again.
BEGIN_MESSAGE_MAP(CPieceVarPersoView, ERichEditFormView)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnValeurModifiee)
ON_BN_CLICKED(tx::windows::CVarPersoEditor::kAddButton, OnAjouteChamp)
ON_BN_CLICKED(tx::windows::CVarPersoEditor::kFormatButton, OnFormatChamp)
ON_COMMAND(kCmdEnregistrer, OnEnregistre)
ON_COMMAND(kCmdEnregistrerPanneau, OnEnregistre)
ON_COMMAND(tx::entry::kCmdAffecteAffaire, OnAffecteAffaire)
ON_UPDATE_COMMAND_UI(tx::entry::kCmdAffecteAffaire, OnUpdateAffecteAffaire)
END_MESSAGE_MAP()

CPieceVarPersoView::CPieceVarPersoView()
    : PieceTabView(kFormChampsPerso, tx::entry::kTabChampsPerso) {}

CPieceVarPersoView::~CPieceVarPersoView() = default;

void CPieceVarPersoView::OnInitialUpdate() {
    // The editor is built once, at the first initial update that finds a document. It works
    // directly on the working copy's record buffer, which Refresh hands to it again later.
    if (CFactureDoc* doc = GetPieceDoc(); doc && !m_editor) {
        auto& copie = doc->Copie();
        // The literal is split after \xE8 because a hexadecimal escape takes in all the hex digits
        // that follow it: the "c" and "e" of "ce" would become part of the character.
        m_editor = std::make_unique<tx::windows::CVarPersoEditor>(
            *this, copie.GetBuffer(), size_t(copie.GetSizeBuffer()),
            "VarPerso/Pi\xE8"
            "ce",
            tx::rec::Piece::kTable, kCmdChampsPersoPieces, doc->IsModifiable());
        m_editor->Init();
    }
    PieceTabView::OnInitialUpdate();
}

void CPieceVarPersoView::Refresh(LPARAM) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !m_editor)
        return;
    // The working copy is read again for a new or another document: the values follow it.
    auto& copie = doc->Copie();
    m_editor->SetRecord(copie.GetBuffer(), size_t(copie.GetSizeBuffer()));
}

void CPieceVarPersoView::ApplyModifiable(UINT keepEnabled) {
    // The editor was created from IsModifiable alone; here the user's right to modify counts as
    // well.
    if (const CFactureDoc* doc = GetPieceDoc(); doc && m_editor)
        m_editor->Enable(doc->IsModifiable() && doc->MayModify());
    PieceTabView::ApplyModifiable(keepEnabled);
}

LRESULT CPieceVarPersoView::OnValeurModifiee(WPARAM, LPARAM) {
    // The editor deals with the new value before the document is marked modified.
    if (m_editor)
        m_editor->OnValueChanged();
    if (CFactureDoc* doc = GetPieceDoc())
        doc->SetModifiedFlag(TRUE);
    return 0;
}

void CPieceVarPersoView::OnAjouteChamp() {
    if (m_editor)
        m_editor->OnAdd();
}

void CPieceVarPersoView::OnFormatChamp() {
    if (m_editor)
        m_editor->OnFormat();
}

void CPieceVarPersoView::OnEnregistre() {
    if (CFactureDoc* doc = GetPieceDoc())
        doc->Valider(false);
}
