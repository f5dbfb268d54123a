// The record of options of the dossier data copy: the source dossier, the families of dated data
// with their periods and kinds, the master data to copy and the unused records to remove, as the
// wizard's pages fill it; and the counters the copy adds to, which make its summary.
#pragma once

#include "core/Chaine.h"
#include "env/Date.h"

#include <cstdint>

struct CopieOptions {
    // The source dossier's data folder, and the server its tables lie on (empty: the folder's
    // own database).
    Chaine CheminSource;
    Chaine ServeurSource;

    sDate DebutVentes{}, FinVentes{}, DebutAchats{}, FinAchats{}, DebutStock{}, FinStock{};
    sDate DebutReglClients{}, FinReglClients{}, DebutReglFourn{}, FinReglFourn{};
    sDate DebutDEB{}, FinDEB{}, DebutActions{}, FinActions{};

    int32_t CopiePiecesVentes = 0, CopiePiecesAchats = 0, CopiePiecesStock = 0;
    int32_t CopieReglClients = 0, CopieReglFourn = 0, CopieActions = 0, CopieDEB = 0;

    int32_t CopieDevis = 0, CopieCommandesClient = 0, CopieBL = 0, CopieFacturesClient = 0;
    int32_t CopieTickets = 0, CopieCommandesFourn = 0, CopieReceptions = 0;
    int32_t CopieFacturesFourn = 0, CopieEntrees = 0, CopieSorties = 0, CopieInventaires = 0;
    int32_t CopieTransferts = 0, CopieOF = 0;

    int32_t CopieArticles = 0, CopieBanques = 0, CopieClients = 0, CopieLocalisations = 0;
    int32_t CopieCodesPostaux = 0, CopieCodesRemises = 0, CopieCodesAffaires = 0;
    int32_t CopieTablesDEB = 0, CopieCollections = 0, CopieUnites = 0, CopieCommerciaux = 0;
    int32_t CopieFamillesArticles = 0, CopieFamillesClients = 0, CopieFamillesFourn = 0;
    int32_t CopieFiltres = 0, CopieLibellesObjets = 0, CopieGammes = 0, CopieFournisseurs = 0;
    int32_t CopieFraisPort = 0, CopieModesRegl = 0, CopieTaux = 0, CopieTextes = 0;
    int32_t CopiePreferences = 0, CopiePromotions = 0, CopieGrillesTarifs = 0;
    int32_t CopieContactsAutres = 0, CopieClassification = 0, CopieDepots = 0;

    uint8_t SupprArticles = 0, SupprClients = 0, SupprFournisseurs = 0, SupprCommerciaux = 0;
    uint8_t SupprFamillesArticles = 0, SupprFamillesClients = 0, SupprFamillesFourn = 0;

    int32_t NbTextes = 0, NbFraisPort = 0, NbBanques = 0, NbModesRegl = 0, NbUnites = 0;
    int32_t NbCommerciaux = 0, NbCodesRemises = 0, NbLocalisations = 0, NbFamillesArticles = 0;
    int32_t NbFamillesClients = 0, NbFamillesFourn = 0, NbArticles = 0, NbDepots = 0;
    int32_t NbCollections = 0, NbGammes = 0, NbCombiGammes = 0, NbFiltres = 0, NbClients = 0;
    int32_t NbFournisseurs = 0, NbCodesPostaux = 0, NbDepartements = 0, NbPays = 0;
    int32_t NbCommandesClient = 0, NbBL = 0, NbFacturesClient = 0, NbDevis = 0, NbTickets = 0;
    int32_t NbCommandesFourn = 0, NbReceptions = 0, NbFacturesFourn = 0, NbEntrees = 0;
    int32_t NbSorties = 0, NbInventaires = 0, NbTransferts = 0, NbOF = 0;
    int32_t NbPaiementsClients = 0, NbPaiementsFourn = 0, TauxCopies = 0, PreferencesCopiees = 0;
    int32_t NbDEB = 0, NbActions = 0, NbNaturesTransaction = 0, NbPromotions = 0;
    int32_t NbGrillesTarifs = 0, NbCodesAffaires = 0, NbLibellesObjets = 0, NbCondLiv = 0;
    int32_t NbModesTransport = 0, NbFactPeriodiques = 0, NbContactsAutres = 0;
    int32_t NbStrategies = 0, NbStatuts = 0;
    int32_t NbArticlesSuppr = 0, NbClientsSuppr = 0, NbFournisseursSuppr = 0;
    int32_t NbCommerciauxSuppr = 0, NbFamillesArticlesSuppr = 0, NbFamillesClientsSuppr = 0;
    int32_t NbFamillesFournSuppr = 0;

    // One line per counter that is not 0, in the summary's fixed order; empty when the copy
    // brought in and removed nothing. `collections` names the collections table.
    Chaine Resume(const Chaine& collections) const;
    // Whether any document family of the sales, purchases or stock is chosen.
    bool PiecesChoisies() const {
        return CopiePiecesVentes || CopiePiecesAchats || CopiePiecesStock;
    }
};
