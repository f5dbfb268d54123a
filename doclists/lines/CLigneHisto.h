// The lines of a customer's history: each line's amounts computed with its own document's
// rates, and kept or left out by the history window's criteria.
#pragma once

#include "documents/CLigneVues.h"

class CHistoriqueView;

class CLigneHisto : public CLigneZQexport {
public:
    explicit CLigneHisto(const CHistoriqueView& view) : m_view(view) {}
    bool IsInFilter() override;

private:
    const CHistoriqueView& m_view;
};
