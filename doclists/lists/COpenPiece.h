// The documents table of a document list: its walks keep only the documents that the list's
// criteria accept, while any criterion is set.
#pragma once

#include "doclists/lists/ListCriteria.h"
#include "documents/CPiece.h"

class COpenPiece : public CPiece {
public:
    // The criteria are read on every record; `criteria` outlives the table.
    void SetCriteria(const tx::doclists::ListCriteria* criteria);
    bool IsInFilter() override;

private:
    const tx::doclists::ListCriteria* m_criteria = nullptr;
};
