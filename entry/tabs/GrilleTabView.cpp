// The payments and due-dates tabs' common part: the grid, its layout, menu and commands.
#include "entry/tabs/GrilleTabView.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/reference/CDevises.h"
#include "windows/ControlTips.h"
#include "windows/InPlaceControl.h"

#include <QEvent>

#include <functional>
#include <utility>

BEGIN_MESSAGE_MAP(GrilleTabView, ETabFormView)
ON_COMMAND(GrilleTabView::kInserer, OnInserer)
ON_COMMAND(GrilleTabView::kSupprimer, OnSupprimer)
ON_COMMAND(GrilleTabView::kProprietes, OnProprietes)
ON_BN_CLICKED(GrilleTabView::kNomTiers, OnNomTiers)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Runs its work each time the widget it watches is shown.
class GrilleTabShowWatcher : public QObject {
public:
    GrilleTabShowWatcher(QObject* watched, std::function<void()> work)
        : QObject(watched), m_work(std::move(work)) {
        // The watched widget is also the parent, so Qt deletes the watcher with it and nobody has
        // to keep the pointer.
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            m_work();
        // False lets the event go on to the widget, which must still handle its own showing.
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

GrilleTabView::GrilleTabView(UINT form, tx::entry::TabPosition position, UINT place, UINT menu)
    : PieceTabView(form, position), m_place(place), m_menu(menu) {}

void GrilleTabView::OnInitialUpdate() {
    CFactureDoc* doc = GetPieceDoc();
    // The IsWindow test keeps a second call from creating the grid again. The handler must have
    // been handed over through Own by now, since the grid receives the bare pointer.
    if (doc != nullptr && !m_grille.IsWindow() && m_grille.CreateInPlace(this, m_place)) {
        m_grille.AttachMsg(m_msg.get());
        m_grille.AttachData(Table(*doc));
        if (!m_disposition.Load(m_grille, NomDisposition(*doc)))
            for (uint32_t colonne : Colonnes(*doc))
                m_grille.AddCol(colonne);
        // Runs after either source of columns, so that a kept layout is also brought in line with
        // the document's currency.
        MajColonnesDevise(*doc);
        // Covers a showing that does not go through OnActivateView: rows marked out of date by
        // Refresh are read at that moment, and rows still current are left as they are.
        new GrilleTabShowWatcher(m_grille.GetWidget(), [this] {
            if (m_perimee)
                Relit();
        });
        // A supplier's document names its party so; the party's name opens its card.
        if (!doc->IsVente())
            SetDlgItemText(kGroupeTiers,
                           tx::core::ResourceText(tx::res::ids::kContactFournisseur).c_str());
        tx::windows::SetItemTip(*this, kNomTiers,
                                doc->IsVente() ? tx::res::ids::kTipFicheClient
                                               : tx::res::ids::kTipFicheFournisseur);
    }
    PieceTabView::OnInitialUpdate();
}

void GrilleTabView::ShowTotaux(const CFactureDoc& doc, const Totaux& totaux) {
    // The controls hold a pointer into this string, not a copy. Assigning it may move the text, so
    // each existing total is given the pointer again below before it is redrawn.
    m_symbole = CDevises::Affichage(doc.Copie().Rec().CodeDevise());
    for (size_t i = 0; i < totaux.size(); ++i) {
        ECurrencyStatic& total = m_totaux[i];
        if (!total.IsWindow()) {
            // A form may lack one of the totals; that one is skipped and the others are still
            // shown. The controls are created on the first call and reused afterwards.
            if (GetDlgItem(int(totaux[i].first)) == nullptr)
                continue;
            tx::windows::CreateInPlaceOf(total, *this, totaux[i].first);
            total.Bind(kTypeDouble, &m_valeursTotaux[i], sizeof(double), tx::montants::Decimales());
        }
        total.currencySymbol = m_symbole.empty() ? nullptr : m_symbole.c_str();
        // The control is bound to this array element, so the value has to be stored before
        // ValueInString turns it into text.
        m_valeursTotaux[i] = totaux[i].second;
        total.ValueInString();
    }
}

void GrilleTabView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
    PieceTabView::OnActivateView(activate, activated, deactivated);
    CFactureDoc* doc = GetPieceDoc();
    // Only a move from another tab goes further. When the same view is both activated and
    // deactivated, as when its frame comes back to the front, the rows and the focus stay where
    // the user left them.
    if (!activate || activated != this || deactivated == this || doc == nullptr ||
        dynamic_cast<tx::entry::IPieceTab*>(deactivated) == nullptr || !m_grille.IsWindow())
        return;
    // Comes before Relit so that whatever the tab changes in its table on entry is in the rows
    // read next.
    Entree(*doc);
    Relit();
    m_grille.SetFocus();
}

void GrilleTabView::Refresh(LPARAM hint) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    ShowDateEtTiers(kDate, kNomTiers);
    if (m_grille.IsWindow()) {
        // Lines typed while the tab is hidden would read its rows again at each one.
        // Shown, the grid itself wrote what changed the amounts and the due dates; its rows
        // are as they were.
        QWidget* grille = m_grille.GetWidget();
        // Visibility is tested relative to the window: a tab hidden inside it counts as hidden,
        // while a window that is itself not shown does not make its current tab out of date.
        if (!grille->isVisibleTo(grille->window()))
            m_perimee = true;
        else if (hint != tx::entry::kHintMontants && hint != tx::entry::kHintEcheances)
            Relit();
    }
    // The amounts are refreshed in every case, even when reading the rows is put off or not
    // needed.
    ShowMontants(*doc);
}

EGrid& GrilleTabView::GetGrille() {
    if (m_perimee)
        Relit();
    return m_grille;
}

void GrilleTabView::Relit() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !m_grille.IsWindow())
        return;
    // Cleared before the reset, so that a call to GetGrille made while the rows are being read
    // does not start a second read. Without a document or a grid the method has already returned
    // and the mark stays for later.
    m_perimee = false;
    // Called for its effect, the result being unused: the table is restricted to the document
    // again before the grid reads it.
    Table(*doc);
    m_grille.Reset();
}

void GrilleTabView::ApplyModifiable(UINT keepEnabled) {
    PieceTabView::ApplyModifiable(keepEnabled);
    const CFactureDoc* doc = GetPieceDoc();
    // Both conditions must hold for typing; if either fails the grid is read-only and has no
    // insertion mode.
    const bool modifiable = doc != nullptr && doc->IsModifiable() && doc->MayModify();
    if (!m_grille.IsWindow())
        return;
    // A locked document's lines are still read and scrolled.
    m_grille.EnableWindow(TRUE);
    m_grille.SetReadOnly(!modifiable);
    m_grille.SetModeInsert(modifiable);
    Relit();
}

BOOL GrilleTabView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (message == tx::entry::kMsgDevise) {
        if (const CFactureDoc* doc = GetPieceDoc(); doc != nullptr && m_grille.IsWindow()) {
            MajColonnesDevise(*doc);
            // Only the columns changed, so the grid is rebuilt without Relit, and a pending mark
            // for out-of-date rows is kept. The message stops here, with or without a document.
            m_grille.Reset();
        }
        *result = 0;
        return TRUE;
    }
    return PieceTabView::OnWndMsg(message, wParam, lParam, result);
}

void GrilleTabView::ShowMenuGrille(CPoint point) {
    CMenu menu;
    CMenu* popup = menu.LoadMenu(m_menu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    // With no line or with three lines selected, both commands are greyed.
    const bool une = m_grille.GetSelectedRows().size() == 1;
    for (UINT id : {UINT(kInserer), UINT(kSupprimer)})
        popup->EnableMenuItem(id, une ? MF_ENABLED : MF_GRAYED);
    // The point arrives in grid coordinates, whereas the popup is placed in screen coordinates.
    m_grille.ClientToScreen(&point);
    tx::entry::Host().TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y,
                                     this);
}

void GrilleTabView::OnInserer() {
    const CFactureDoc* doc = GetPieceDoc();
    // The line being typed is saved first; if it cannot be, nothing is inserted and the user stays
    // on it.
    if (doc == nullptr || !doc->IsModifiable() || !m_grille.SaveCurrent())
        return;
    m_grille.OnInsert(-1);
    m_grille.SetFocus();
}

bool GrilleTabView::Supprimer() {
    const CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable() || !m_grille.IsOnWrittenLine())
        return false;
    // The selection is reduced to the focused line, so that OnDelete cannot take other selected
    // lines with it.
    m_grille.SetSelectedRows({m_grille.GetFocusRow()});
    return m_grille.OnDelete();
}

void GrilleTabView::OnNomTiers() {
    if (CFactureDoc* doc = GetPieceDoc())
        doc->OuvreFicheTiers();
}

std::span<const UINT> GrilleTabView::Links() const {
    // Static storage keeps the returned span valid after the call.
    static constexpr UINT kLiens[] = {kNomTiers};
    return kLiens;
}

void GrilleTabView::OnProprietes() {
    if (m_grille.IsWindow())
        m_disposition.ShowProperties(m_grille, this, ChampsCaches());
}

void GrilleTabView::OnDestroy() {
    // The columns are read from the grid, so they are saved while it still has its window, before
    // the base class handles the destruction.
    if (m_grille.IsWindow())
        m_disposition.Save(m_grille);
    PieceTabView::OnDestroy();
}
