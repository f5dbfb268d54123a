// The handler of a stock document's lines grid: which cells each kind lets the user edit, the
// key, warehouse and date of a new line, the item a typed code brings into the line, and the
// checks before a line is written (warehouse, item, stock left for an exit or a transfer, the
// same item twice, the quantity).
#pragma once

#include "windows/controls/EGridMsg.h"

#include <memory>

class CArticle;
class CLigne;
class CStockDoc;
class CStockView;

class CStockGridMsg : public EGridMsg {
public:
    // The columns the handler treats by themselves (dictionary variables of the lines table).
    enum Colonne : uint32_t {
        kColArticle = 18658,
        kColDesignation = 18659,
        kColQuantite = 18661,
        kColDepot = 18669,
        kColDepotDestination = 18670,
        kColTexte = 18673,
        kColCout = 18674,
        kColStockTheorique = 18699,
        kColEcart = 18967,
    };

    CStockGridMsg();
    ~CStockGridMsg() override;

    void Attach(CStockDoc* doc, CStockView* view);
    // While set, lines prepared elsewhere are being inserted: each takes its item's description
    // when it is written.
    void SetLignesPreparees(bool on) { m_lignesPreparees = on; }

    bool IsEditCol(uint32_t column) override;
    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    void OnSetFocusLine(int row, uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    void OnMenu(int zone, CPoint point) override;
    // The item code is looked up in the items list; a code typed that is no item opens it.
    bool HasLookup(uint32_t column) override { return column == kColArticle; }
    bool IsUpperCaseCol(uint32_t column) override { return column == kColArticle; }
    void OnOpenList(uint32_t column, const Chaine& text) override;

private:
    CLigne& Lignes() const;
    int Kind() const;
    bool LitArticle();
    // The item of the line's code loaded into the line for the document's kind.
    void ChargerArticle();

    // The line's item's current stock in the line's warehouse (every warehouse's with one).
    double StockDisponible();
    // True when another line of the document holds the same item in the same warehouse (and,
    // for a transfer, the same destination).
    bool IsDoublon();
    void Refuse(uint32_t message);
    // The line takes its item's description (none when the item has none).
    void ChargeDescription();

    std::unique_ptr<CArticle> m_articles;
    CStockDoc* m_doc = nullptr;
    CStockView* m_view = nullptr;
    bool m_lignesPreparees = false;
    // The user's choice for inventories: a count starts at the theoretical stock.
    bool m_compteEgalTheorique = true;
};
