// The documents and payments a transfer left out, shown after the run: one page per kind of
// item, each a list of what was left out. It only shows.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/PropertySheet.h"

#include <memory>
#include <vector>

// One page: the rows of its records and their count.
class CPageNonTransferes : public CPropertyPage {
    DECLARE_DYNAMIC(CPageNonTransferes)
public:
    enum : UINT { kListe = 26388, kNombre = 25922 };
    // `paiements`: the positions are payments' (else documents'); `fournisseurs`: their party
    // is a supplier.
    CPageNonTransferes(UINT templateId, std::vector<int32_t> positions, bool paiements,
                       bool fournisseurs);
    BOOL OnInitDialog() override;

private:
    CListBox m_liste;
    std::vector<int32_t> m_positions;
    bool m_paiements;
    bool m_fournisseurs;
};

class CPieceNonTransferes : public CPropertySheet {
    DECLARE_DYNAMIC(CPieceNonTransferes)
public:
    enum : UINT { kTitre = 5394 };
    CPieceNonTransferes(const std::vector<int32_t>& ventes, const std::vector<int32_t>& achats,
                        const std::vector<int32_t>& paiementsClients,
                        const std::vector<int32_t>& paiementsFourns, CWnd* parent);

private:
    std::vector<std::unique_ptr<CPageNonTransferes>> m_pages;
};
