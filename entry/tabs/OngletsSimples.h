// The information and custom-fields tabs of a document window: the document's free text and
// external link, and the values of the fields the dossier added to the documents.
#pragma once

#include "entry/PieceTabView.h"
#include "windows/controls/AutoRichEditCtrl.h"
#include "windows/controls/LienExterne.h"
#include "windows/controls/VarPersoEditor.h"
#include "windows/frames/ERichEditFormView.h"
#include "windows/frames/ETabFormView.h"

class CPieceTabInfosView : public tx::entry::PieceTabView<ERichEditFormView> {
    DECLARE_DYNCREATE(CPieceTabInfosView)
public:
    enum : UINT {
        kNomTiers = 26311,
        kTexte = 26980,
        kDate = 25234,
        kGroupeTiers = 25422,
        kLien = 28159,
        kOuvreLien = 28161,
        kCmdTexteStandard = 20243,
    };
    CPieceTabInfosView();
    void OnInitialUpdate() override;
    // The text goes into the document's text record.
    void ValideGrille() override;
    CAutoRichEditCtrl& GetTexte() { return m_texte; }
    // The document's text shown again.
    void RelitTexte();

protected:
    // A tab of another form that carries the document's text as well.
    CPieceTabInfosView(UINT form, tx::entry::TabPosition position);
    void Refresh(LPARAM hint) override;
    void OnTexteChange();
    // A standard text chosen joins the document's text, which the tab shows again.
    void OnTexteStandard();
    // A link typed goes into the document's record and marks the document modified.
    void OnLienChange();
    // The document's link opened with the desktop.
    void OnOuvreLien();
    DECLARE_MESSAGE_MAP()

private:
    CAutoRichEditCtrl m_texte;
    tx::windows::LienExterne m_lien{*this, kLien, kOuvreLien};
    bool m_loading = false;
};

class CPieceVarPersoView : public tx::entry::PieceTabView<ERichEditFormView> {
    DECLARE_DYNCREATE(CPieceVarPersoView)
public:
    CPieceVarPersoView();
    ~CPieceVarPersoView() override;
    void OnInitialUpdate() override;
    tx::windows::CVarPersoEditor* Editor() const { return m_editor.get(); }

protected:
    void Refresh(LPARAM hint) override;
    // The editor follows the document's state too, so that a field chosen later gets a value
    // editor that the document allows.
    void ApplyModifiable(UINT keepEnabled) override;
    // A value editor changed the document's record.
    LRESULT OnValeurModifiee(WPARAM, LPARAM);
    void OnAjouteChamp();
    void OnFormatChamp();
    // The document saves; from this tab the window stays open, even for a new document the
    // user chose not to save.
    void OnEnregistre();
    DECLARE_MESSAGE_MAP()

private:
    std::unique_ptr<tx::windows::CVarPersoEditor> m_editor;
};
