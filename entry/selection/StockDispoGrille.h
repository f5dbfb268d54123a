// The grid of the stock available by warehouse: one row per warehouse, held in memory (its
// code, its name, the item's stock available there and the quantity to take from it), the
// quantity being the cell the user types into. Its handler says which cells may be edited and
// whether a typed quantity is kept; a refused or unreadable quantity leaves the row as it was.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Wnd.h"

#include <vector>

class QTableWidget;

struct LigneStockDepot {
    Chaine code;
    Chaine nom; // the warehouse's name, its code when the name is empty
    double stock = 0;
    double quantite = 0;
};

// The handler of the grid: asked before a cell is edited and before a typed row is kept.
class EGridMsgStockDispo {
public:
    virtual ~EGridMsgStockDispo() = default;
    // `column` counts from 1: name, stock, quantity.
    virtual bool IsEditCol(const LigneStockDepot& row, int column) = 0;
    // `row` holds the quantity typed; false keeps the row's former quantity.
    virtual bool BeforeWriteLine(const LigneStockDepot& row) = 0;
};

class CStockDispoGrille : public CWnd {
public:
    static constexpr int kColNom = 1, kColStock = 2, kColQuantite = 3;

    // A quantity as the grid shows it, with the dossier's quantity decimals.
    static Chaine TexteQuantite(double value);

    void AttachMsg(EGridMsgStockDispo* msg) { m_msg = msg; }
    // The three column titles; the widths stored under `key` are applied.
    void SetColonnes(const std::vector<Chaine>& titres, const Chaine& key);
    // Stores the column widths under the key given with the columns.
    void SaveColumns();

    std::vector<LigneStockDepot>& Lignes() { return m_lignes; }
    const std::vector<LigneStockDepot>& Lignes() const { return m_lignes; }
    // Shows the rows as they are now.
    void Reset();
    // The quantity typed into the cell of `row`; false when it was refused.
    bool SetQuantite(int row, const Chaine& text);
    Chaine GetCellText(int row, int column) const;
    // The cell the user types into next.
    void SetFocusCell(int row, int column);

protected:
    QWidget* CreateWidget(QWidget* parent) override;

private:
    QTableWidget* Table() const;
    void ShowRow(int row);
    void OnCellChanged(int row, int column);

    EGridMsgStockDispo* m_msg = nullptr;
    std::vector<LigneStockDepot> m_lignes;
    Chaine m_cle;
};
