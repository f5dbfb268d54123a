// The payments and due-dates tabs' common part: the list, the entry row and its commands.
#include "entry/tabs/SaisieListeView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "entry/tabs/ModeReglSaisi.h"
#include "lists/grid/ListItems.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/company/AppTables.h"

#include <QEvent>
#include <QVBoxLayout>

#include <functional>
#include <utility>

// Lists the records of one document table and lets the user add or remove one, leaving to the
// derived tab which table it is, how a record is written and what a deletion entails. Both
// commands end alike: once the table has changed, the document is marked modified and all its
// views are updated. The list is filled lazily: while the tab is hidden Refresh only sets
// m_listePerimee, and the rows are read again when the list is shown or asked for through
// GetListe.
BEGIN_MESSAGE_MAP(SaisieListeView, ETabFormView)
ON_BN_CLICKED(SaisieListeView::kInserer, OnInserer)
ON_BN_CLICKED(SaisieListeView::kSupprimer, OnSupprimer)
END_MESSAGE_MAP()

namespace {

// Runs its work each time the widget it watches is shown.
class SaisieListeShowWatcher : public QObject {
public:
    // The watched widget is also the parent, so Qt deletes the watcher together with it and nobody
    // else has to keep the pointer.
    SaisieListeShowWatcher(QObject* watched, std::function<void()> work)
        : QObject(watched), m_work(std::move(work)) {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            m_work();
        // False lets the event go on to the widget, which handles it after the work has run.
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

SaisieListeView::SaisieListeView(UINT form, tx::entry::TabPosition position, const char* colonnes)
    : PieceTabView(form, position), m_colonnes(colonnes) {}

void SaisieListeView::OnInitialUpdate() {
    // Once the list has its window, a repeated initial update skips the whole setup.
    if (!m_liste.IsWindow()) {
        if (CWnd* place = GetDlgItem(kListe)) {
            // The list takes the next identifier, 26893, because the placeholder it is laid out in
            // keeps kListe itself.
            m_liste.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, kListe + 1);
            auto* layout = new QVBoxLayout(place->GetWidget());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(m_liste.GetWidget());
            new SaisieListeShowWatcher(m_liste.GetWidget(), [this] {
                if (m_listePerimee)
                    FillListe();
            });
            if (CFactureDoc* doc = GetPieceDoc())
                m_liste.SetColumns(Table(*doc), Chaine(m_colonnes));
        }
        tx::lists::CreateInPlaceOf(m_date, *this, kSaisieDate);
        // The fields are bound to members of the view, which is where Inserer reads what was
        // typed.
        m_date.BindDate(&m_saisieDate);
        tx::lists::CreateInPlaceOf(m_montant, *this, kSaisieMontant);
        m_montant.Bind(kTypeDouble, &m_saisieMontant, sizeof m_saisieMontant,
                       tx::montants::Decimales());
    }
    PieceTabView::OnInitialUpdate();
}

void SaisieListeView::Refresh(LPARAM) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    const tx::rec::Piece p = doc->Copie().Rec();
    SetDlgItemText(kNomTiers, TexteChamp(p.NomTiers()).c_str());
    SetDlgItemText(kDate, p.DatePiece().DateToString(1).c_str());
    if (m_liste.IsWindow()) {
        // Lines typed while the tab is hidden would refill its list at each one.
        QWidget* liste = m_liste.GetWidget();
        // This asks whether the list would show if its window did. A list on a hidden page gives
        // false, but a window that is itself hidden does not, and its list is filled at once.
        if (liste->isVisibleTo(liste->window()))
            FillListe();
        else
            m_listePerimee = true;
    }
    ShowMontants(*doc);
}

EDataListCtrl& SaisieListeView::GetListe() {
    if (m_listePerimee)
        FillListe();
    return m_liste;
}

void SaisieListeView::FillListe() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !m_liste.IsWindow())
        return;
    // The mark is cleared only past the test above, so without a document or a window the rows
    // stay due for a later call.
    m_listePerimee = false;
    // Called for its effect: the table is restricted to the document again before the list reads
    // it.
    Table(*doc);
    m_liste.Fill();
}

void SaisieListeView::ApplyModifiable(UINT keepEnabled) {
    PieceTabView::ApplyModifiable(keepEnabled);
    const CFactureDoc* doc = GetPieceDoc();
    // Set after the base has run, and whatever keepEnabled says, so these controls follow the
    // document's state alone.
    const bool enable = doc != nullptr && doc->IsModifiable() && doc->MayModify();
    for (UINT id : {kSaisieDate, kSaisieMode, kSaisieMontant, kInserer, kSupprimer})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(enable);
}

bool SaisieListeView::Inserer() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable())
        return false;
    // Brings what is still being typed into the bound members before they are read below.
    m_date.ValidateOnLeave(nullptr);
    m_montant.ValidateOnLeave(nullptr);
    Chaine mode;
    if (CWnd* edit = GetDlgItem(kSaisieMode))
        edit->GetWindowText(mode);
    if (!tx::entry::ModeReglExiste(mode)) {
        TaskMessageBox(this, tx::core::ResourceText(tx::entry::kModeReglIncorrect), kTaskOk,
                       nullptr, TaskIcon::Error, 0);
        return false;
    }
    // Rounding comes before the zero test: with two decimals, 0.004 becomes 0 and is refused. A
    // negative amount passes.
    const double montant = tx::montants::Arrondi(m_saisieMontant);
    if (montant == 0)
        return false;
    // A date not given is today's.
    EDate date(m_saisieDate);
    if (!date.IsValid())
        date.Today();
    Table(*doc);
    if (!Ecrit(*doc, date, mode, montant))
        return false;
    doc->SetModifiedFlag(TRUE);
    // Only the amount is reset; the date and the method stay for the next entry. A refused record
    // leaves the whole row as typed.
    m_saisieMontant = 0;
    m_montant.ValueInString();
    doc->UpdateAllViews(nullptr, tx::entry::kHintMontants);
    return true;
}

bool SaisieListeView::Supprimer() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable() || !m_liste.IsWindow())
        return false;
    // GetListe, not m_liste, so that outdated rows are read again before their selection is used.
    const PUniqueT<int> selection = GetListe().GetSelected();
    if (selection.GetSize() != 1)
        return false;
    EDataTable& table = *Table(*doc);
    const int32_t pos = selection[0];
    // The selection holds record positions. RePos must come first, since IsSupprimable judges the
    // record at the table's current position.
    if (table.RePos(pos) < 0 || !IsSupprimable(*doc))
        return false;
    // Runs while the record still exists. If the deletion then fails, this step has run but
    // ApresSuppression does not.
    AvantSuppression(*doc);
    if (!table.DeleteOne(pos))
        return false;
    doc->SetModifiedFlag(TRUE);
    ApresSuppression(*doc);
    doc->UpdateAllViews(nullptr, tx::entry::kHintMontants);
    return true;
}
