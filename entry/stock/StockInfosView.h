// The information tab of a stock document window: the document's free text, which a standard
// text may join, and its external link with the button that opens it. Everything typed goes to
// the document at once; nothing can be typed while the document is not open for entry.
#pragma once

#include "windows/controls/AutoRichEditCtrl.h"
#include "windows/controls/LienExterne.h"
#include "windows/frames/ERichEditFormView.h"

class CStockDoc;

class CStockInfosView : public ERichEditFormView {
    DECLARE_DYNCREATE(CStockInfosView)
public:
    enum : UINT {
        kForm = 4263,
        kTexte = 26980,
        kLien = 28159,
        kOuvreLien = 28161,
        kCmdTexteStandard = 20243,
        kCmdEnregistrer = 57603,
        kCmdEnregistrerPanneau = 20242,
    };

    CStockInfosView();
    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* object) override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    CAutoRichEditCtrl& GetTexte() { return m_texte; }

protected:
    CStockDoc* GetStockDoc() const;
    // The document's text and link shown again.
    void Relit();
    // The text typed stored as the document's.
    void GardeTexte();
    void OnTexteChange();
    void OnLienChange();
    void OnOuvreLien();
    void OnTexteStandard();
    void OnEnregistrer();
    void OnUpdateEnregistrer(CCmdUI* ui);
    // The controls follow whether the document is open for entry.
    void AppliqueSaisie();
    DECLARE_MESSAGE_MAP()

private:
    CAutoRichEditCtrl m_texte;
    tx::windows::LienExterne m_lien{*this, kLien, kOuvreLien};
    bool m_chargement = false;
};
