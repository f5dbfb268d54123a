// The information, payments, due-dates and custom-fields tabs of a document window, as far as
// showing and saving a document needs: the document's free text, and the working copy's
// payments and due dates listed.
#pragma once

#include "entry/PieceTabView.h"
#include "windows/controls/AutoRichEditCtrl.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/frames/ERichEditFormView.h"
#include "windows/frames/ETabFormView.h"

class CPieceTabInfosView : public tx::entry::PieceTabView<ERichEditFormView> {
    DECLARE_DYNCREATE(CPieceTabInfosView)
public:
    enum : UINT { kNomTiers = 26311, kTexte = 26980 };
    CPieceTabInfosView();
    void OnInitialUpdate() override;
    // The text goes into the document's text record.
    void ValideGrille() override;
    CAutoRichEditCtrl& GetTexte() { return m_texte; }

protected:
    void Refresh(LPARAM hint) override;
    void OnTexteChange();
    DECLARE_MESSAGE_MAP()

private:
    CAutoRichEditCtrl m_texte;
    bool m_loading = false;
};

// A tab listing one of the working copy's tables (payments or due dates).
class ListePieceView : public tx::entry::PieceTabView<ETabFormView> {
public:
    enum : UINT { kNomTiers = 26311, kListe = 26892 };
    ListePieceView(UINT form, tx::entry::TabPosition position, const char* colonnes);
    void OnInitialUpdate() override;
    EDataListCtrl& GetListe() { return m_liste; }

protected:
    void Refresh(LPARAM hint) override;
    // The table listed, restricted to the document.
    virtual EDataTable* Table(CFactureDoc& doc) = 0;

private:
    const char* m_colonnes;
    EDataListCtrl m_liste;
};

class CReglementsTabView : public ListePieceView {
    DECLARE_DYNCREATE(CReglementsTabView)
public:
    CReglementsTabView();

protected:
    EDataTable* Table(CFactureDoc& doc) override;
};

class CEcheancesTabView : public ListePieceView {
    DECLARE_DYNCREATE(CEcheancesTabView)
public:
    CEcheancesTabView();

protected:
    EDataTable* Table(CFactureDoc& doc) override;
};

class CPieceVarPersoView : public tx::entry::PieceTabView<ERichEditFormView> {
    DECLARE_DYNCREATE(CPieceVarPersoView)
public:
    CPieceVarPersoView();

protected:
    void Refresh(LPARAM hint) override;
};
