/*
 * Shows one row per warehouse from a vector in memory and writes back the quantities the user
 * types. The owner fills Lignes and calls Reset; an edit then travels from cellChanged through
 * OnCellChanged to SetQuantite, which consults the handler and redraws the row. Columns count from
 * 1 in this class and its handler but from 0 in the Qt table, hence the conversions by one.
 */
#include "entry/selection/StockDispoGrille.h"

#include "core/Loc.h"
#include "dossier/AppContext.h"
#include "platform/ui/Text.h"
#include "windows/controls/GridLayoutStore.h"
#include "windows/controls/KeyFilter.h"

#include <QHeaderView>
#include <QTableWidget>

Chaine CStockDispoGrille::TexteQuantite(double value) {
    return ELoc::Instance().FormatNumber(value, AppContext::Get().precisions.quantite, false);
}

QWidget* CStockDispoGrille::CreateWidget(QWidget* parent) {
    auto* table = new QTableWidget(0, 3, parent);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    QObject::connect(table, &QTableWidget::cellChanged, table,
                     [this](int row, int column) { OnCellChanged(row, column); });
    // Enter takes the user to the next warehouse's quantity rather than closing the dialog.
    new KeyFilter(table, QEvent::KeyPress, [table](int key) {
        // Returning true swallows the key. This also holds on the last row, where there is no next
        // quantity to go to, so Enter does not reach the dialog from there either.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (table->currentRow() + 1 < table->rowCount())
            table->setCurrentCell(table->currentRow() + 1, kColQuantite - 1);
        return true;
    });
    return table;
}

QTableWidget* CStockDispoGrille::Table() const {
    return qobject_cast<QTableWidget*>(GetWidget());
}

void CStockDispoGrille::SetColonnes(const std::vector<Chaine>& titres, const Chaine& key) {
    // Kept for SaveColumns, which stores the widths under the same key.
    m_cle = key;
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    QStringList labels;
    for (const Chaine& titre : titres)
        labels << tx::ui::FromCp1252(titre.c_str());
    table->setHorizontalHeaderLabels(labels);
    tx::windows::RestoreColumnWidths(*table, m_cle);
}

void CStockDispoGrille::SaveColumns() {
    if (QTableWidget* table = Table())
        tx::windows::SaveColumnWidths(*table, m_cle);
}

Chaine CStockDispoGrille::GetCellText(int row, int column) const {
    if (row < 0 || row >= int(m_lignes.size()))
        return Chaine();
    const LigneStockDepot& ligne = m_lignes[size_t(row)];
    switch (column) {
    case kColNom:
        return ligne.nom;
    case kColStock:
        return TexteQuantite(ligne.stock);
    case kColQuantite:
        return TexteQuantite(ligne.quantite);
    default:
        return Chaine();
    }
}

// `row` must be a valid index of m_lignes. Signals are blocked because setText would otherwise
// fire cellChanged and send the displayed quantity back through SetQuantite.
void CStockDispoGrille::ShowRow(int row) {
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    const QSignalBlocker block(table);
    for (int column = kColNom; column <= kColQuantite; ++column) {
        QTableWidgetItem* item = table->item(row, column - 1);
        // Items are created the first time a row is shown and reused later, so alignment is set
        // only once.
        if (item == nullptr) {
            item = new QTableWidgetItem();
            if (column != kColNom)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            table->setItem(row, column - 1, item);
        }
        item->setText(tx::ui::FromCp1252(GetCellText(row, column).c_str()));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // Without a handler every column gets the editable flag, though OnCellChanged still acts
        // on the quantity alone.
        if (m_msg == nullptr || m_msg->IsEditCol(m_lignes[size_t(row)], column))
            flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
    }
}

void CStockDispoGrille::Reset() {
    QTableWidget* table = Table();
    if (table == nullptr)
        return;
    {
        const QSignalBlocker block(table);
        table->setRowCount(int(m_lignes.size()));
    }
    for (int row = 0; row < int(m_lignes.size()); ++row)
        ShowRow(row);
}

bool CStockDispoGrille::SetQuantite(int row, const Chaine& text) {
    if (row < 0 || row >= int(m_lignes.size()))
        return false;
    LigneStockDepot& ligne = m_lignes[size_t(row)];
    // The text is parsed into a copy, so a failed parse or a refusal cannot leave the row half
    // changed.
    LigneStockDepot typed = ligne;
    // The order counts: the handler's BeforeWriteLine, which may question the user, is reached
    // only for an editable cell and a readable number.
    const bool accepted = (m_msg == nullptr || m_msg->IsEditCol(ligne, kColQuantite)) &&
                          ELoc::Instance().ParseDouble(text, typed.quantite) &&
                          (m_msg == nullptr || m_msg->BeforeWriteLine(typed));
    if (accepted)
        ligne = typed;
    // Shown even after a refusal, to replace the typed text with the quantity kept.
    ShowRow(row);
    return accepted;
}

void CStockDispoGrille::SetFocusCell(int row, int column) {
    if (QTableWidget* table = Table(); table != nullptr && row < table->rowCount())
        table->setCurrentCell(row, column - 1);
}

void CStockDispoGrille::OnCellChanged(int row, int column) {
    if (column + 1 != kColQuantite)
        return;
    QTableWidget* table = Table();
    const QTableWidgetItem* item = table ? table->item(row, column) : nullptr;
    if (item != nullptr)
        SetQuantite(row, Chaine(tx::ui::ToCp1252(item->text()).c_str()));
}
