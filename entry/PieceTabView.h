// What every tab view of a document window does alike, over its form base (a tab form view or
// a rich-edit form view): it knows its position, stores it as the windows' current tab when it
// becomes active, applies the document's modifiable state to its controls (message 0x918), shows
// the document's context menu on a right click, and redraws what it shows on each update hint.
// The tabs over the whole document also offer it its deal code (command 20255).
#pragma once

#include "core/Loc.h"
#include "entry/EntryHost.h"
#include "entry/FactureDoc.h"
#include "entry/PieceTab.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "windows/CardView.h"

#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <span>

namespace tx::entry {

// An amount as the tabs show it: to the dossier's amount decimals, with the marks of the
// format language, as the bound edits and the lists show theirs.
inline Chaine TexteMontant(double value) {
    return ELoc::Instance().Language().FormatAmount(value, tx::montants::Decimales());
}

// The deal-code command of the document's menus.
inline constexpr UINT kCmdAffecteAffaire = 20255;

template <class Base> class PieceTabView : public Base, public IPieceTab {
public:
    PieceTabView(UINT form, TabPosition position) : Base(form), m_position(position) {}

    TabPosition GetTabPosition() const override { return m_position; }
    CFactureDoc* GetPieceDoc() const { return dynamic_cast<CFactureDoc*>(this->GetDocument()); }

    void OnInitialUpdate() override {
        Base::OnInitialUpdate();
        Refresh(kHintTout);
    }
    void OnUpdate(CView*, LPARAM hint, CObject*) override { Refresh(hint); }
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override {
        Base::OnActivateView(activate, activated, deactivated);
        if (activate && activated == this)
            Host().CurrentTab() = m_position;
    }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message == kMsgModifiable) {
            ApplyModifiable(UINT(wParam));
            *result = 0;
            return TRUE;
        }
        if (message == WM_RBUTTONDOWN) {
            if (CFactureDoc* doc = GetPieceDoc()) {
                CPoint point = tx::ui::PointFromLParam(lParam);
                this->ClientToScreen(&point);
                doc->ShowMenuContextuel(point, this);
            }
        }
        return Base::OnWndMsg(message, wParam, lParam, result);
    }

protected:
    // The document's deal code, for the tabs that map command 20255 to them: a deal given is
    // taken by the tab as a change of its own.
    void OnAffecteAffaire() {
        CFactureDoc* doc = GetPieceDoc();
        if (doc != nullptr && doc->PeutAffecterAffaire() && doc->AffecteAffaire(nullptr))
            this->PostMessage(tx::windows::kMsgFieldModified, 0, 0);
    }
    void OnUpdateAffecteAffaire(CCmdUI* ui) {
        const CFactureDoc* doc = GetPieceDoc();
        ui->Enable(doc != nullptr && doc->PeutAffecterAffaire());
    }
    // Message 2125 of the tabs that hand every change to the document.
    LRESULT OnModifDocument(WPARAM control, LPARAM lookup) {
        if (CFactureDoc* doc = GetPieceDoc())
            doc->OnModifEntete(UINT(control), reinterpret_cast<CWnd*>(lookup));
        return 0;
    }
    // The document's date and its party's name in the tab's controls `date` and `nom`.
    void ShowDateEtTiers(UINT date, UINT nom) {
        if (const CFactureDoc* doc = GetPieceDoc()) {
            const tx::rec::Piece p = doc->Copie().Rec();
            this->SetDlgItemDataText(int(nom), TexteChamp(p.NomTiers()).c_str());
            this->SetDlgItemText(int(date), p.DatePiece().DateToString(1).c_str());
        }
    }
    // Redraws what the tab shows after update hint `hint`.
    virtual void Refresh(LPARAM /*hint*/) {}
    // Every input control of the tab follows the document's modifiable state, but
    // `keepEnabled`; texts, frames and links stay as they are.
    virtual void ApplyModifiable(UINT keepEnabled) {
        const CFactureDoc* doc = GetPieceDoc();
        const bool enable = doc != nullptr && doc->IsModifiable() && doc->MayModify();
        const std::span<const UINT> links = Links();
        for (QWidget* child : this->GetWidget()->template findChildren<QWidget*>()) {
            const QVariant id = child->property("txCtrlId");
            if (id.isNull() || qobject_cast<QLabel*>(child) || qobject_cast<QGroupBox*>(child))
                continue;
            const UINT control = UINT(id.toInt());
            const bool link = std::find(links.begin(), links.end(), control) != links.end();
            child->setEnabled(enable || link || control == keepEnabled);
        }
    }
    // The tab's links: they open cards, dialogs and the map, and stay usable on a document
    // that may not change.
    virtual std::span<const UINT> Links() const { return {}; }

private:
    TabPosition m_position;
};

} // namespace tx::entry
