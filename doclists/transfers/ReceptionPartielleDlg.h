// The partial reception of a supplier order: the quantities to receive start as the lines hold
// them, and the quantity columns speak of reception.
#pragma once

#include "doclists/transfers/CommandePartielleDlg.h"

class CLigneReceptionPartielle : public CLigne {
public:
    // Item lines only.
    bool IsInFilter() override;
};

class CReceptionPartielleDlg : public CCommandePartielleDlg {
    DECLARE_DYNAMIC(CReceptionPartielleDlg)
public:
    static constexpr UINT kTemplate = 4273;
    enum : UINT { kCodeFournisseur = 25512 };

    // On the order in `order`'s buffer.
    explicit CReceptionPartielleDlg(const CPiece& order, CWnd* parent = nullptr);

protected:
    void TitresColonnes() override;

private:
    CLigneReceptionPartielle m_lines;
};
