// The journals page: the accounting dossier the dossier is linked to (chosen among the
// accounting dossiers known on this machine, or found with "Parcourir..."), the journals that
// sales, purchases, bank, cash-in and disbursement entries are posted to, whether analytic
// transfers follow item or party families, and the details of the transfer (settled due dates, one
// bank entry per payment of each side, kits through their components).
#pragma once

#include "platform/ui/Controls.h"
#include "preferences/PrefPage.h"

#include <cstdint>
#include <vector>

class CNewPrefJournaux : public PrefPage {
    DECLARE_DYNAMIC(CNewPrefJournaux)
public:
    enum : UINT {
        IDD = 4365,
        kLier = 28349,
        kDossiers = 27082,
        kParcourir = 27083,
        kVente = 26783,
        kAchat = 26787,
        kBanque = 26791,
        kEncaissement = 26792,
        kDecaissements = 26795,
        kFamillesArticles = 25596,
        kFamillesTiers = 25611,
        kPointage = 26116,
        kDetailReglementsFourn = 26117,
        kDetailReglementsClients = 26118,
        kDetailComposants = 28339
    };

    explicit CNewPrefJournaux(unsigned char* company) : PrefPage(IDD, company) {}
    BOOL OnInitDialog() override;

    void OnFamillesArticles();
    void OnFamillesTiers();
    void OnLier();
    void OnSelectDossier();
    void OnParcourir();
    // Links to the accounting dossier whose file is at `path`: kept as the dossier chosen last
    // of its kind, listed and selected; false when it is no accounting dossier.
    bool UseFolder(const Chaine& path);

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Lists the accounting dossiers known, selecting the one of `cle`.
    void FillDossiers(uint64_t cle);
    // The key of the dossier selected in the list; 0 when none is.
    uint64_t SelectedKey() const;
    // Stores `cle` in the company record and links the program to it at once.
    void StoreLink(uint64_t cle);
    void EnableLink();

    CListBox m_dossiers;
    std::vector<uint64_t> m_cles;
};
