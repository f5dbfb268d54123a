// What the accounting transfer reads of the company record: journals, label texts, default
// accounts, tax accounts by VAT code, and the switches of the transfer.
#pragma once

#include "core/Chaine.h"

#include <array>
#include <initializer_list>
#include <string_view>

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
    // The analytic sections come from the party's family, not the item's.
    bool analytiqueTiers = false;
    bool tvaEncaissementVente = false;
    bool tvaEncaissementAchat = false;
    Chaine devise;

    // The company record of the open dossier.
    static TransfertSociete Lire();

    // The VAT account of `code` for the side, in the set the company's VAT regime takes; the
    // default account of the side when the company has none.
    Chaine CompteTVA(int code, bool vente) const;
    // The label of a document's entries: the company's text, then the reference and the
    // party's name as its switches ask, at most 60 characters.
    Chaine LibelleDocument(const Chaine& reference, std::string_view nom) const;
};

// The first of the accounts that is not empty.
Chaine PremierCompte(std::initializer_list<Chaine> accounts);

// The journals an automatic run takes in place of the company's, which stay as they are in the
// dossier; an empty one leaves the company's. Such a run has no till journal.
struct JournauxRemplaces {
    Chaine vente, achat, banque, valEnc, od, decaissement;

    void Appliquer(TransfertSociete& societe) const;
};

} // namespace tx::accounting
