// What the accounting transfer reads of the company record: journals, label texts, default
// accounts, tax accounts by VAT code, and the switches of the transfer.
#pragma once

#include "core/Chaine.h"

#include <array>

namespace tx::accounting {

struct TransfertSociete {
    Chaine jlAchat, jlVente, jlBanque, jlValEnc, jlCaisse, jlOD, jlDecaissement;
    Chaine libellePiece;
    bool libellePieceReference = false;
    bool libellePieceNom = false;
    Chaine compteClient, compteFournisseur, compteBanque, compteAcompte;
    // Domestic, export and intra-EU default accounts.
    std::array<Chaine, 3> compteVente, compteAchat;
    Chaine comptePortVente, comptePortAchat;
    Chaine compteRemiseVente, compteRemiseAchat;
    Chaine compteRemiseSuppVente, compteRemiseSuppAchat;
    Chaine compteEscompteVente, compteEscompteAchat;
    Chaine compteFraisVente, compteFraisAchat;
    // By VAT code: the sales and purchase VAT accounts of both sets, the TPF accounts.
    std::array<Chaine, 10> tvaVente, tvaAchat, tvaVenteBis, tvaAchatBis, tpfVente, tpfAchat;
    bool negatifsConserves = false;
    bool tvaEncaissementVente = false;
    bool tvaEncaissementAchat = false;
    Chaine devise;

    // The company record of the open dossier.
    static TransfertSociete Lire();
};

// The journals an automatic run takes in place of the company's, which stay as they are in the
// dossier; an empty one leaves the company's. Such a run has no till journal.
struct JournauxRemplaces {
    Chaine vente, achat, banque, valEnc, od, decaissement;

    void Appliquer(TransfertSociete& societe) const;
};

} // namespace tx::accounting
