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
    // The label of the payments of each side: its text, the reference and the party's name
    // added, or the payment's comment in its place.
    struct LibelleReglements {
        Chaine texte;
        bool reference = false, nom = false, commentaire = false;
    } reglementsClients, reglementsFourns;
    Chaine compteClient, compteFournisseur, compteBanque, compteAcompte;
    // Domestic, export and intra-EU default accounts.
    std::array<Chaine, 3> compteVente, compteAchat;
    Chaine comptePortVente, comptePortAchat;
    Chaine compteRemiseVente, compteRemiseAchat;
    Chaine compteRemiseSuppVente, compteRemiseSuppAchat;
    Chaine compteEscompteVente, compteEscompteAchat;
    Chaine compteFraisVente, compteFraisAchat;
    // By VAT code: the sales and purchase VAT accounts on debits and on receipts, the TPF
    // accounts, the DEEE and eco-furniture accounts.
    std::array<Chaine, 10> tvaVente, tvaAchat, tvaVenteBis, tvaAchatBis, tpfVente, tpfAchat;
    std::array<Chaine, 10> deeeVente, deeeAchat, ecoVente, ecoAchat;
    bool negatifsConserves = false;
    // The analytic sections come from the party's family, not the item's.
    bool analytiqueTiers = false;
    // VAT due on receipts, sales and purchases: the VAT entries take the second account set.
    bool tvaEncaissementVente = false;
    bool tvaEncaissementAchat = false;
    // Discounts and additional discounts on entries of their own, by side (sales, purchases).
    bool remiseApartVente = false, remiseApartAchat = false;
    bool remiseSuppApartVente = false, remiseSuppApartAchat = false;
    // The due dates each payment settles are recorded with the transfer.
    bool pointageReglements = false;
    // One bank entry per payment, labelled with the party's name, by side.
    bool detailReglementsClients = false, detailReglementsFourns = false;
    // Kit lines are posted through their component lines.
    bool detailComposants = false;
    Chaine devise;

    // The company record of the open dossier.
    static TransfertSociete Lire();

    // The VAT account of `code` for the side, in the set the company's VAT regime takes; the
    // default account of the side when the company has none.
    Chaine CompteTVA(int code, bool vente) const;
    // The label of a document's entries: the company's text, then the reference and the
    // party's name as its switches ask, at most 60 characters.
    Chaine LibelleDocument(const Chaine& reference, std::string_view nom) const;
    // The label of a payment entry of the side (`fournisseur`): the comment when the side takes
    // it and there is one; else the side's text with the reference and the name (when given,
    // `nom` is not empty) as its switches ask, the name after one blank always when
    // `blancAvantNom`, else only after the reference.
    Chaine LibelleReglement(bool fournisseur, const Chaine& reference, std::string_view nom,
                            std::string_view commentaire, bool blancAvantNom) const;
    // Whether discounts (additional discounts) are posted apart for a sale or a purchase.
    bool RemiseApart(bool vente) const { return vente ? remiseApartVente : remiseApartAchat; }
    bool RemiseSuppApart(bool vente) const {
        return vente ? remiseSuppApartVente : remiseSuppApartAchat;
    }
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
