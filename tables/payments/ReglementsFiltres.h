// The filters of the payments windows: the due dates and the payments of one customer or
// supplier that a window shows, in the window's currency of documents, and for customers within
// its period; the payments further by the window's tab.
#pragma once

#include "platform/engine/EDate.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"

#include <cstdint>
#include <string>

// What a payments window shows: its side, third party, currency of documents and period.
struct sFenetreReglements {
    uint8_t cote = 0; // 0 customers, 2 suppliers
    std::string code;
    std::string devise;
    EDate du, au;
};

// The tabs of a payments window, which the payments filter takes as its mode.
enum OngletReglements : uint8_t {
    kOngletTous = 1,
    kOngletPointes = 2,
    kOngletNonPointes = 3,
    kOngletRemis = 4,
    kOngletADeposer = 5,
};

// Due dates of the window's side: sales documents (kind 20 and above) for a customer window,
// purchase documents for a supplier window, in the window's currency of documents.
class CEcheanceRegl : public CGEcheance {
public:
    // The window belongs to the caller, who keeps it alive while attached; null keeps all.
    void SetFenetre(const sFenetreReglements* fenetre) { m_fenetre = fenetre; }
    bool IsInFilter() override;

private:
    const sFenetreReglements* m_fenetre = nullptr;
};

class CPaiementRegl : public CPaiement {
public:
    void SetFenetre(const sFenetreReglements* fenetre, uint8_t mode) {
        m_fenetre = fenetre;
        m_mode = mode;
    }
    bool IsInFilter() override;

private:
    bool EstEcart();

    const sFenetreReglements* m_fenetre = nullptr;
    uint8_t m_mode = 0;
    CModeRegl m_modes;
};
