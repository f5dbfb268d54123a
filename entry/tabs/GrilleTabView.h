// A tab typing one of the working copy's tables (payments or due dates) in an editable grid under
// the document's date and party: the grid over the table restricted to the document, its
// columns kept under the tab's layout name (else the tab's default ones), its context menu with
// "&Insérer", "&Supprimer" and "&Propriétés...", and its rows read again when the document
// changed the table while the tab was hidden. Ctrl+Page Up and Ctrl+Page Down go to the first
// and the last line. What a line is, what refuses it and what follows its write or deletion
// belongs to each tab's grid handler.
#pragma once

#include "entry/PieceTabView.h"
#include "lists/grid/EGridLayout.h"
#include "windows/controls/AmountControls.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/ETabFormView.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GrilleTabView : public tx::entry::PieceTabView<ETabFormView> {
public:
    enum : UINT {
        kDate = 25234,
        kNomTiers = 26311,
        kGroupeTiers = 25422,
        kInserer = 5608,
        kSupprimer = 5607,
        kProprietes = 5584,
    };
    GrilleTabView(UINT form, tx::entry::TabPosition position, UINT place, UINT menu);

    void OnInitialUpdate() override;
    // Entered from another tab of the document: the tab's own catching up, its rows read
    // again and the grid in focus.
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    void ValideGrille() override { m_grille.SaveCurrent(); }
    bool LigneEnCours() const override { return m_grille.IsLineModified(); }
    // The grid, its rows read again first when the document changed while the tab was hidden.
    EGrid& GetGrille();
    // The grid's context menu at `point` (grid coordinates): inserting and deleting take one
    // line at a time.
    void ShowMenuGrille(CPoint point);
    // The focused written line deleted, when the tab's handler lets it go.
    bool Supprimer();

protected:
    void Refresh(LPARAM hint) override;
    void ApplyModifiable(UINT keepEnabled) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    std::span<const UINT> Links() const override;
    // The table typed, restricted to the document.
    virtual EDataTable* Table(CFactureDoc& doc) = 0;
    // The name the grid's columns are kept under, and the columns without a kept layout.
    virtual Chaine NomDisposition(const CFactureDoc& doc) const = 0;
    virtual std::vector<uint32_t> Colonnes(const CFactureDoc& doc) const = 0;
    // The document's currency changed: the columns of the converted amounts follow.
    virtual void MajColonnesDevise(const CFactureDoc&) {}
    // What the tab does when entered from another tab of the document.
    virtual void Entree(CFactureDoc&) {}
    // Fields never offered as columns by the display properties.
    virtual std::vector<uint32_t> ChampsCaches() const { return {}; }
    // The tab's own amounts.
    virtual void ShowMontants(const CFactureDoc& doc) = 0;
    // The tab's three totals (control, amount), each followed by the document's currency symbol.
    using Totaux = std::array<std::pair<UINT, double>, 3>;
    void ShowTotaux(const CFactureDoc& doc, const Totaux& totaux);
    void OnInserer();
    void OnSupprimer() { Supprimer(); }
    void OnProprietes();
    void OnNomTiers();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

    // The tab keeps its grid's handler, which outlives the grid that calls it.
    template <class Msg> Msg& Own(std::unique_ptr<Msg> msg) {
        Msg& handler = *msg;
        m_msg = std::move(msg);
        return handler;
    }

private:
    std::unique_ptr<EGridMsg> m_msg;

protected:
    EGrid m_grille;

private:
    // The grid's rows read again from the document's records.
    void Relit();

    UINT m_place;
    UINT m_menu;
    EGridLayout m_disposition;
    // The document changed since the grid's rows were read: a hidden tab reads them when shown.
    bool m_perimee = false;
    ECurrencyStatic m_totaux[std::tuple_size_v<Totaux>];
    double m_valeursTotaux[std::tuple_size_v<Totaux>] = {};
    std::string m_symbole;
};
