// The items list: the items of one nature (active, dormant, not invoiced, or all) chosen in
// the another combo, the choice kept per list from one opening to the next ("Etat"). Sorted
// by barcode, an empty search leaves out the items without one. A non-stock item shows no
// stock figures.
#pragma once

#include "lists/browse/methods/OneValueMethod.h"
#include "lists/grid/GridData.h"

class CBrowseGridDataArticles : public CGridData {
public:
    // "Err" when the rows are not items; empty stock figures for an item that does not move
    // stock; otherwise the column's own text.
    Chaine GetCellText(int col) override;
};

class CBrowseGridMethodArticles : public CBrowseGridMethodOneValue {
public:
    // Item natures; kAll lists every item.
    enum : int { kAll = -1, kNotInvoiced = 0, kActive = 1, kDormant = 2 };

    explicit CBrowseGridMethodArticles(CWnd* owner);
    // The nature is kept as "Etat" of the list.
    ~CBrowseGridMethodArticles() override;

    void FillAnother() override;
    void SelectAnother() override;
    void OnSelchangeAnother() override;
    Chaine GetAnotherTitle() const override;
    Chaine GetAnotherTip() const override;
    CGridData* ProvideGridData() override { return &m_data; }

protected:
    int32_t SetSearchRange() override;

private:
    CBrowseGridDataArticles m_data;
};
