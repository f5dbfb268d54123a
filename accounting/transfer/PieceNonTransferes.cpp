// The sheet of what a transfer left out.
#include "accounting/transfer/PieceNonTransferes.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"

#include <cstring>
#include <string>

// Shows the records a transfer left out as a property sheet with one page for each non-empty list
// of positions. The sheet's constructor builds the pages and keeps them; each page holds its own
// copy of the positions and reads the records only when its dialog is initialised. Two flags
// choose the table to read and, for payments, whether the party's name is looked up among
// suppliers or customers.
IMPLEMENT_DYNAMIC(CPageNonTransferes, CPropertyPage)
IMPLEMENT_DYNAMIC(CPieceNonTransferes, CPropertySheet)

namespace {

// The label of currency `code`; empty when the currency is unknown.
std::string LibelleDevise(std::string_view code) {
    CDevises devises;
    // The key starts zeroed and takes at most 8 characters, so it stays terminated: a 12-character
    // code is cut to its first 8. The std::string supplies the terminator strncpy relies on, which
    // a string_view need not have.
    char key[9] = {};
    std::strncpy(key, std::string(code).c_str(), sizeof key - 1);
    return devises.GetEqual(0, key, sizeof key) >= 0 ? std::string(devises.Rec().Libelle())
                                                     : std::string();
}

// The name of customer or supplier `code`.
std::string NomTiers(std::string_view code, bool fournisseur) {
    // Room for 10 characters and the terminator, filled as in LibelleDevise.
    char key[11] = {};
    std::strncpy(key, std::string(code).c_str(), sizeof key - 1);
    if (fournisseur) {
        CFourn fournisseurs;
        return fournisseurs.GetEqual(0, key, sizeof key) >= 0
                   ? std::string(fournisseurs.Rec().sFrnRaisonSoc())
                   : std::string();
    }
    CClient clients;
    return clients.GetEqual(0, key, sizeof key) >= 0 ? std::string(clients.Rec().sCliRaisonSoc())
                                                     : std::string();
}

} // namespace

CPageNonTransferes::CPageNonTransferes(UINT templateId, std::vector<int32_t> positions,
                                       bool paiements, bool fournisseurs)
    : CPropertyPage(templateId), m_positions(std::move(positions)), m_paiements(paiements),
      m_fournisseurs(fournisseurs) {}

BOOL CPageNonTransferes::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    // Counts the positions received and is set before the list is attached, so it shows even when
    // the list is missing.
    SetDlgItemText(
        kNombre,
        Chaine().FormatRes(tx::res::ids::kNombreEnregistrements, long(m_positions.size())).c_str());
    if (!m_liste.SubclassDlgItem(kListe, this))
        return TRUE;
    CPiece pieces;
    CPaiement paiements;
    for (const int32_t pos : m_positions) {
        if (m_paiements) {
            if (paiements.RePos(pos) < 0)
                continue;
            const tx::rec::Paiement p = paiements.Rec();
            // Amounts take the dossier's decimals, whatever the payment's currency: with 2, an
            // amount of 12.5 opens its row as 12.50. Tabs separate the columns.
            const int decimals = AppContext::Get().precisions.montant;
            m_liste.AddString(Chaine()
                                  .Format("%.*f\t%s\t%s\t%s", decimals, p.Montant(),
                                          LibelleDevise(p.CodeDevise()).c_str(),
                                          std::string(p.CodeTiers()).c_str(),
                                          NomTiers(p.CodeTiers(), m_fournisseurs).c_str())
                                  .c_str());
            continue;
        }
        if (pieces.RePos(pos) < 0)
            continue;
        // The party's name comes from the document itself, so `m_fournisseurs` plays no part here.
        const tx::rec::Piece r = pieces.Rec();
        m_liste.AddString(Chaine()
                              .Format("%s\t%s\t%s - %s", LibelleDevise(r.CodeDevise()).c_str(),
                                      pieces.GetTitre(false).c_str(),
                                      std::string(r.CodeTiers()).c_str(),
                                      std::string(r.NomTiers()).c_str())
                              .c_str());
    }
    return TRUE;
}

CPieceNonTransferes::CPieceNonTransferes(const std::vector<int32_t>& ventes,
                                         const std::vector<int32_t>& achats,
                                         const std::vector<int32_t>& paiementsClients,
                                         const std::vector<int32_t>& paiementsFourns, CWnd* parent)
    : CPropertySheet(kTitre, parent) {
    const struct {
        UINT templateId;
        const std::vector<int32_t>& positions;
        bool paiements, fournisseurs;
    } pages[] = {{4526, ventes, false, false},
                 {4527, achats, false, true},
                 {4528, paiementsClients, true, false},
                 {4529, paiementsFourns, true, true}};
    for (const auto& page : pages) {
        // A kind with nothing left out gets no page: with only `ventes` and `paiementsFourns`
        // filled, the sheet has pages 4526 and 4529.
        if (page.positions.empty())
            continue;
        // `m_pages` owns the page and the sheet gets a raw pointer; held by unique_ptr, the page
        // keeps its address as the vector grows.
        m_pages.push_back(std::make_unique<CPageNonTransferes>(page.templateId, page.positions,
                                                               page.paiements, page.fournisseurs));
        AddPage(m_pages.back().get());
    }
}
