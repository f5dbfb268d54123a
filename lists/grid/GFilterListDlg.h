// The filter list of a list window's table: deleting a filter also drops its highlight from the
// grid, and a filter naming variables the table no longer has cannot be edited.
#pragma once

#include "windows/filters/FilterListDlg.h"

class CGridCtrl;

class GFilterListDlg : public CFilterListDlgBase {
public:
    GFilterListDlg(CGridCtrl* grid, const DRubricTable* rubric, CFilterTableStorage* storage,
                   CWnd* parent)
        : CFilterListDlgBase(rubric, storage, parent), m_pGrid(grid) {}

    bool ProcessDelete() override;
    bool ProcessEdit() override;

private:
    CGridCtrl* m_pGrid;
};

// Runs the list over `grid` titled "Filtre(s) sur le fichier : <the table's header>".
void RunFilterListDlg(CGridCtrl* grid, const DRubricTable& rubric, CFilterTableStorage& storage,
                      CWnd* parent);
