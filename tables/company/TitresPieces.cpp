/*
 * Makes document titles from resource strings. IdMot chooses the string for a kind, MotTitre loads
 * it, and TitrePiece puts it before the number text or, for a document being created, after the
 * word for "new". The sign of the total decides whether an invoice is named as a credit note, so
 * callers must pass the real total to get the right word.
 */
#include "tables/company/TitresPieces.h"

#include "core/ResourceText.h"
#include "dossier/PieceKinds.h"
#include "resources/StringIds.h"

#include <string>

using namespace tx::documents;

namespace tx::pieces {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// The credit-note words are tested before the switch, which would otherwise return the plain
// invoice word. Kinds other than these two ignore the flag. The result 0 means no word, which
// MotTitre turns into an empty text.
uint32_t IdMot(int kind, bool avoir) {
    if (avoir && kind == kFacture)
        return ids::kTitreAvoir;
    if (avoir && kind == kFactureFournisseur)
        return ids::kTitreAvoirFournisseur;
    switch (kind) {
    case kInventaire:
        return ids::kTitreInventaire;
    case kCommandeFournisseur:
        return ids::kTitreCommandeFournisseur;
    case kReception:
        return ids::kTitreReception;
    case kFactureFournisseur:
        return ids::kTitreFactureFournisseur;
    case kEntreeStock:
        return ids::kTitreEntreeStock;
    case kFactureAcompte:
        return ids::kTitreFactureAcompte;
    case kDevis:
        return ids::kTitreDevis;
    case kCommandeClient:
        return ids::kTitreCommandeClient;
    case kBonLivraison:
        return ids::kTitreBonLivraison;
    case kFacture:
        return ids::kTitreFacture;
    case kTicket:
        return ids::kTitreTicket;
    case kSortieStock:
        return ids::kTitreSortieStock;
    case kOrdreFabrication:
        return ids::kTitreOrdreFabrication;
    case kTransfert:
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
    // A total of -120 makes a customer invoice a credit note; a total of 0 leaves it an invoice.
    const bool negatif = totalHT < 0;
    const Chaine mot = MotTitre(kind, negatif);
    // The prefix may come with the zero padding of its fixed area, so it is cut at the first zero;
    // without one it is taken whole.
    const std::string prefix(prefixe.substr(0, prefixe.find('\0')));
    if (creation) {
        const bool feminin = (!negatif && (kind == kFactureAcompte || kind == kFacture ||
                                           kind == kFactureFournisseur)) ||
                             kind == kCommandeClient || kind == kCommandeFournisseur;
        Chaine titre = ResourceText(feminin ? ids::kTitreNouvelle : ids::kTitreNouveau);
        titre += " ";
        titre += mot;
        return titre;
    }
    Chaine numeroTexte;
    // A ticket number carries two parts, the last four digits being the second: 120045 is shown as
    // 12 and 45.
    if (kind == kTicket)
        numeroTexte.FormatRes(ids::kTitreNumeroTicket, prefix.c_str(), int(numero / 10000),
                              int(numero % 10000));
    else
        numeroTexte.FormatRes(ids::kTitreNumero, prefix.c_str(), long(numero));
    Chaine titre = mot;
    // No space is added here, unlike in the creation title: any gap must come from the number's
    // format string.
    titre += numeroTexte;
    return titre;
}

} // namespace tx::pieces
