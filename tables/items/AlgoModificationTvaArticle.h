// The two item price algorithms: one writes a price-update proposal line into its item's block
// of new prices (and, when asked, the pending purchase price of the item's main suppliers); the
// other recomputes an item's five current selling prices after a change of VAT, keeping either
// the prices excluding tax or those including tax.
#pragma once

#include "tables/items/AlgoModif.h"

class CArticle;

// Whether the family of the items table's current item keeps the selling prices when the cost
// changes (the coefficients then follow the prices); false when the family is not found.
bool FamilleGardePrix(CArticle& articles);

// A proposal line of the price-update work table (its record buffer, not owned).
class CParamAlgoModificationTvaArticleTarif : public IParamAlgoModif {
public:
    unsigned char* m_ligne = nullptr;
};

class CAlgoModificationTvaArticleTarif : public IAlgoModif {
public:
    void SetParam(IParamAlgoModif* param) override;
    // -1 when the line's item is not on file, else the status of the item's update.
    int Execute() override;

private:
    CParamAlgoModificationTvaArticleTarif* m_param = nullptr;
};

// The items table positioned on the item to recompute (not owned), and whether the prices
// including tax are the ones kept.
class CParamAlgoModificationTvaArticleFamille : public IParamAlgoModif {
public:
    CArticle* m_articles = nullptr;
    bool m_bGarderTTC = false;
};

class CAlgoModificationTvaArticleFamille : public IAlgoModif {
public:
    void SetParam(IParamAlgoModif* param) override;
    // Recomputes the record in the table's buffer; the caller writes it. Always 1.
    int Execute() override;

private:
    CParamAlgoModificationTvaArticleFamille* m_param = nullptr;
};
