// The quantities of one item in every warehouse at once, asked when an item is chosen on a stock
// document line while the document's warehouse list shows "Tous les dépôts": one grid line per
// warehouse (titled with its name) prepared from the item for the document's kind, the item's
// stock figures in the focused line's warehouse above it. A count also shows each warehouse's
// theoretical stock and the difference, and starts at the theoretical stock when the user's
// setting says so. OK gives the lines whose quantity is not 0, in warehouse order. The dialog
// has a size grip; its size and place, and the grid's columns, are kept when it closes.
#pragma once

#include "core/Chaine.h"
#include "documents/CLigne.h"
#include "entry/stock/ChiffresStock.h"
#include "lists/grid/EGridLayout.h"
#include "tables/items/CArticle.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CStockMultiDepotDlg;

class CStockMultiDepotGridMsg : public EGridMsg {
public:
    explicit CStockMultiDepotGridMsg(CStockMultiDepotDlg& dialog) : m_dialog(dialog) {}

    bool IsEditCol(uint32_t column) override;
    void OnSetFocusLine(int row, uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    Chaine GetTitleLine(int row) override;

private:
    CStockMultiDepotDlg& m_dialog;
};

class CStockMultiDepotDlg : public GDialog {
    DECLARE_DYNAMIC(CStockMultiDepotDlg)
public:
    static constexpr UINT kTemplate = 4639;
    enum : UINT { kDesignation = 4561, kCode = 25262, kGrille = 27597 };

    // The document's title and record (kept as a copy), the chosen item's code and whether a
    // count starts at the theoretical stock.
    CStockMultiDepotDlg(const Chaine& titre, const unsigned char* piece, const Chaine& article,
                        bool stockReel, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The lines to insert, after OK.
    const std::vector<std::vector<unsigned char>>& Resultat() const { return m_resultat; }
    EGrid& GetGrille() { return m_grille; }
    const tx::entry::ChiffresStock& GetChiffres() const { return m_chiffres; }

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    friend class CStockMultiDepotGridMsg;
    int Kind();
    void PrepareLignes();
    void AjouteColonnes();
    // The item's figures in the warehouse of the line in the store's buffer, that line counted.
    void MajChiffres();

    // The name the columns are kept under, and the key of the columns and the placement.
    Chaine NomDisposition();
    Chaine ClePlacement();

    Chaine m_titre, m_article;
    std::vector<unsigned char> m_piece;
    bool m_stockReel;
    CArticle m_articles;
    // The lines in preparation, one per warehouse, in a table of the dialog's own.
    CLigneTemp1 m_lignes;
    CStockMultiDepotGridMsg m_msg;
    EGrid m_grille;
    EGridLayout m_disposition;
    tx::entry::ChiffresStock m_chiffres{};
    std::vector<std::vector<unsigned char>> m_resultat;
};
