// The partial delivery of a customer order. Given an allocation (item code to quantity, from the
// search after a reception), the first line of each item starts with what is allotted to it, or
// else with the item's stock; Cancel gives the allocation back.
#pragma once

#include "doclists/transfers/CommandePartielleDlg.h"

#include <map>
#include <set>
#include <string>

class CLigneLivraisonPartielle : public CLigne {
public:
    CLigneLivraisonPartielle(std::map<std::string, double>* allocation, double* total)
        : m_allocation(allocation), m_total(total) {}
    // Item lines only.
    bool IsInFilter() override;
    void CalcExtensions() override;

private:
    std::map<std::string, double>* m_allocation;
    double* m_total;
    std::set<std::string> m_served;
};

class CLivraisonPartielleDlg : public CCommandePartielleDlg {
    DECLARE_DYNAMIC(CLivraisonPartielleDlg)
public:
    static constexpr UINT kTemplate = 4029;
    enum : UINT { kCodeClient = 25476 };

    // On the order in `order`'s buffer.
    CLivraisonPartielleDlg(const CPiece& order, std::map<std::string, double>* allocation,
                           CWnd* parent = nullptr);

protected:
    // The order's number and date and the line's stock are never columns here.
    std::vector<uint32_t> VariablesCachees() const override {
        return {18653, 18654, 18660, 18699, 18967};
    }
    void Restitue() override;

private:
    std::map<std::string, double>* m_allocation;
    std::map<std::string, double> m_snapshot;
    CLigneLivraisonPartielle m_lines;
};
