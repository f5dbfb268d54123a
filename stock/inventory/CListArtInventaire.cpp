/*
 * Shows the conflicts met by an inventory's preparation and records the user's choice in three
 * flags, which the caller reads once the dialog closes. One class serves two templates, so
 * controls found in only one of them are looked up and tested before use.
 */
#include "stock/inventory/CListArtInventaire.h"

#include "platform/dictionary/DDicoBase.h"
#include "platform/engine/ESchema.h"
#include "platform/ui/Text.h"

#include <QHeaderView>
#include <QTreeWidget>

IMPLEMENT_DYNAMIC(CListArtInventaire, GDialog)

namespace {

// The columns: item code, inventory reference, warehouse code of the item inventory records.
constexpr uint32_t kColonnesConflits[] = {31850, 31856, 31851};
constexpr int kLargeurColonneConflits = 80;

// The title comes from the data dictionary: the item's description, or its header when that is
// empty. It is blank when no schema is current or the item is unknown.
QString TitreColonneConflits(uint32_t variable) {
    ESchema* schema = ESchema::Current();
    const DDicoBase* item = schema != nullptr ? schema->GetItem(variable) : nullptr;
    if (item == nullptr)
        return {};
    const Chaine description = item->GetDescription();
    return tx::ui::FromCp1252((description.IsEmpty() ? item->GetHeader() : description).c_str());
}

} // namespace

// The conflicts are held by reference, so the caller's vector must outlive the dialog.
CListArtInventaire::CListArtInventaire(UINT templateId,
                                       const std::vector<tx::stock::ConflitInventaire>& conflits,
                                       CWnd* parent)
    : GDialog(templateId, parent), m_conflits(conflits) {}

BOOL CListArtInventaire::OnInitDialog() {
    GDialog::OnInitDialog();
    // Only a template with the choice buttons gets a default; in the other all three flags stay
    // false.
    if (GetDlgItem(kRelancer) != nullptr)
        Choisit(kRelancer);
    CWnd* liste = GetDlgItem(kListe);
    auto* arbre = liste != nullptr ? qobject_cast<QTreeWidget*>(liste->GetWidget()) : nullptr;
    if (arbre == nullptr)
        return TRUE;
    arbre->setRootIsDecorated(false);
    arbre->setSelectionBehavior(QAbstractItemView::SelectRows);
    QStringList titres;
    for (uint32_t variable : kColonnesConflits)
        titres << TitreColonneConflits(variable);
    arbre->setHeaderLabels(titres);
    for (size_t i = 0; i < m_conflits.size(); ++i) {
        const tx::stock::ConflitInventaire& c = m_conflits[i];
        auto* ligne = new QTreeWidgetItem(arbre);
        ligne->setText(0, tx::ui::FromCp1252(c.article));
        ligne->setText(1, tx::ui::FromCp1252(c.reference));
        ligne->setText(2, tx::ui::FromCp1252(c.depot));
        // The row keeps the index of its conflict in m_conflits.
        ligne->setData(0, Qt::UserRole, int(i));
    }
    // The columns are sized after the rows are in, since the width follows the contents: one
    // measured at 50 is widened to 80.
    for (int colonne = 0; colonne < 3; ++colonne) {
        arbre->resizeColumnToContents(colonne);
        if (arbre->columnWidth(colonne) < kLargeurColonneConflits)
            arbre->setColumnWidth(colonne, kLargeurColonneConflits);
    }
    return TRUE;
}

// Keeps flags and buttons in step: exactly the chosen one is set and the two others cleared.
void CListArtInventaire::Choisit(unsigned id) {
    m_relancer = id == kRelancer;
    m_vide = id == kVide;
    m_annuler = id == kAnnuler;
    for (unsigned bouton : {unsigned(kRelancer), unsigned(kVide), unsigned(kAnnuler)})
        if (CWnd* radio = GetDlgItem(int(bouton)))
            radio->SendMessage(BM_SETCHECK, bouton == id ? 1 : 0);
}

BOOL CListArtInventaire::OnCommand(WPARAM wParam, LPARAM lParam) {
    const unsigned id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kRelancer || id == kVide || id == kAnnuler)) {
        Choisit(id);
        return TRUE;
    }
    return GDialog::OnCommand(wParam, lParam);
}
