#include "tables/company/TitresPieces.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

#include <string>

namespace tx::pieces {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

constexpr int kFactureFournisseur = 12, kCommandeFournisseur = 10, kTitreFactureAcompte = 19,
              kTitreCommandeClient = 21, kTitreFacture = 23, kTicket = 24;

uint32_t IdMot(int kind, bool avoir) {
    if (avoir && kind == kTitreFacture)
        return ids::kTitreAvoir;
    if (avoir && kind == kFactureFournisseur)
        return ids::kTitreAvoirFournisseur;
    switch (kind) {
    case 9:
        return ids::kTitreInventaire;
    case 10:
        return ids::kTitreCommandeFournisseur;
    case 11:
        return ids::kTitreReception;
    case 12:
        return ids::kTitreFactureFournisseur;
    case 13:
        return ids::kTitreEntreeStock;
    case 19:
        return ids::kTitreFactureAcompte;
    case 20:
        return ids::kTitreDevis;
    case 21:
        return ids::kTitreCommandeClient;
    case 22:
        return ids::kTitreBonLivraison;
    case 23:
        return ids::kTitreFacture;
    case 24:
        return ids::kTitreTicket;
    case 25:
        return ids::kTitreSortieStock;
    case 26:
        return ids::kTitreOrdreFabrication;
    case 27:
        return ids::kTitreTransfert;
    default:
        return 0;
    }
}

} // namespace

Chaine MotTitre(int kind, bool avoir) {
    const uint32_t id = IdMot(kind, avoir);
    return id != 0 ? ResourceText(id) : Chaine();
}

Chaine TitrePiece(int kind, std::string_view prefixe, int32_t numero, double totalHT,
                  bool creation) {
    const bool negatif = totalHT < 0;
    const Chaine mot = MotTitre(kind, negatif);
    const std::string prefix(prefixe.substr(0, prefixe.find('\0')));
    if (creation) {
        const bool feminin = (!negatif && (kind == kTitreFactureAcompte || kind == kTitreFacture ||
                                           kind == kFactureFournisseur)) ||
                             kind == kTitreCommandeClient || kind == kCommandeFournisseur;
        Chaine titre = ResourceText(feminin ? ids::kTitreNouvelle : ids::kTitreNouveau);
        titre += " ";
        titre += mot;
        return titre;
    }
    Chaine numeroTexte;
    if (kind == kTicket)
        numeroTexte.FormatRes(ids::kTitreNumeroTicket, prefix.c_str(), int(numero / 10000),
                              int(numero % 10000));
    else
        numeroTexte.FormatRes(ids::kTitreNumero, prefix.c_str(), long(numero));
    Chaine titre = mot;
    titre += numeroTexte;
    return titre;
}

} // namespace tx::pieces
