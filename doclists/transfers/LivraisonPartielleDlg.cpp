/*
 * Proposes the quantities to deliver on an order's item lines as their extensions are computed,
 * adding each to the dialog's total. The caller's allocation is drawn down in place, so the dialog
 * copies it beforehand to be able to restore it.
 */
#include "doclists/transfers/LivraisonPartielleDlg.h"

#include "doclists/transfers/StockDepot.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CLivraisonPartielleDlg, CCommandePartielleDlg)

bool CLigneLivraisonPartielle::IsInFilter() {
    return Rec().TypeLigne() == CLigne::kArticle;
}

void CLigneLivraisonPartielle::CalcExtensions() {
    CLigne::CalcExtensions();
    if (m_allocation == nullptr || Rec().TypeLigne() != CLigne::kArticle)
        return;
    // The first line of an item takes its share; later lines of the same item are left alone.
    const std::string code(Rec().CodeArticle());
    // The item is marked before its quantity is known, so that later lines do not turn to the
    // depot's stock once the allotment is used up and erased.
    if (!m_served.insert(code).second)
        return;
    const auto allotted = m_allocation->find(code);
    double available = 0;
    if (allotted != m_allocation->end())
        available = allotted->second;
    else if (!tx::doclists::StockDepot(code, std::string(Rec().CodeDepot()), available))
        return;
    // With 10 ordered, 4 delivered and 8 allotted, q is 6 and 2 stay allotted; with 5 allotted, q
    // is 5 and the entry is erased. A line delivered beyond its order gives a negative q and is
    // left alone.
    const double q = std::min(Rec().Quantite() - Rec().QuantiteLivree(), available);
    if (q < 0)
        return;
    Rec().SetQuantiteALivrer(q);
    *m_total += q;
    GDataTable::Update(GetCurrent());
    if (allotted != m_allocation->end()) {
        if (allotted->second <= q)
            m_allocation->erase(allotted);
        else
            allotted->second -= q;
    }
}

CLivraisonPartielleDlg::CLivraisonPartielleDlg(const CPiece& order,
                                               std::map<std::string, double>* allocation,
                                               CWnd* parent)
    : CCommandePartielleDlg({kTemplate, 25475, kCodeClient}, order, parent),
      m_allocation(allocation), m_lines(allocation, &m_total) {
    if (allocation != nullptr)
        m_snapshot = *allocation;
    SetLignes(m_lines);
}

void CLivraisonPartielleDlg::Restitue() {
    if (m_allocation != nullptr)
        *m_allocation = m_snapshot;
}
