// The entries of one invoice.
#include "accounting/transfer/TransfertPiece.h"

#include "accounting/transfer/TransfertKinds.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CFraisPort.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace tx::accounting {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::montants::Arrondi;

// Turns one invoice into accounting entries whose debits equal its credits. Transferer drives the
// steps in a fixed order: party, charges, lines, taxes, then balancing, because the last steps
// correct entries written by the earlier ones. An entry is built in the shared m_ecritures: Entete
// prepares a header, an account and an amount are set on it, and Ecrire stores it. The positions
// kept in m_derniereLigne and m_derniereTaxe tell the balancing which entry can take a difference.
// Sales and purchases share the code, with debit and credit swapped.
constexpr int kCodesTVA = 10;
constexpr int kRegimeExport = 2;
constexpr int kRegimeIntra = 1;
constexpr size_t kLibellePortOffset = 7;
constexpr size_t kLibellePortWidth = 33;
constexpr size_t kLibelleMax = 60;
// The payments' key by the document they pay: kind, prefix and number.
constexpr int kClePaiementsPiece = 13;

Chaine TextePiece(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

// The key is the leading bytes of the record buffer, so `piece` must stand on its document.
sPieceKey ClePiece(const CPiece& piece) {
    sPieceKey key;
    std::memcpy(&key, piece.GetBuffer(), sizeof key);
    return key;
}

} // namespace

// Starts a fresh entry with what the document's entries have in common. It has to run before the
// account and amount are set, and again for the next entry, except where several entries share one
// header, as shipping and its VAT do.
void TransfertPiece::Entete(CPiece& piece) {
    const tx::rec::Piece r = piece.Rec();
    const sPieceKey key = ClePiece(piece);
    const Chaine libelle = m_societe.LibelleDocument(ReferencePiece(key), r.NomTiers());
    m_ecritures.Preparer(IsVenteFacturee(r.TypePiece()) ? NatureEcriture::Vente
                                                        : NatureEcriture::Achat,
                         r.DatePiece(), TextePiece(r.CodeDevise()), &key, Chaine(), libelle);
    m_ecritures.Rec().SetTauxDevise(r.TauxDevise());
}

// On false, m_dejaEnCompta tells a document the accounting dossier already holds from one whose
// entry failed. Example of a sale at 1200 with 200 of VAT, after a down payment of 300 plus 60 of
// VAT: the party is debited 840 and the down-payment account 300, against credits of 1000 for the
// lines and 200 - 60 = 140 for the VAT, so both sides reach 1140.
bool TransfertPiece::EcritureTiers(CPiece& piece) {
    const tx::rec::Piece r = piece.Rec();
    const bool vente = IsVenteFacturee(r.TypePiece());
    Entete(piece);
    Chaine compte, nom;
    const std::string code(r.CodeTiers());
    if (vente) {
        CClient clients;
        char key[11] = {};
        std::strncpy(key, code.c_str(), sizeof key - 1);
        if (clients.GetEqual(0, key, sizeof key) >= 0) {
            compte = TextePiece(clients.Rec().CompteComptable());
            nom = TextePiece(clients.Rec().sCliRaisonSoc());
        }
        // Candidates go by precedence: the party's own account, the company's, then the default
        // from the resources. A party that is not found leaves the first one empty.
        compte =
            PremierCompte({compte, m_societe.compteClient, ResourceText(ids::kCompteClientDefaut)});
    } else {
        CFourn fournisseurs;
        char key[11] = {};
        std::strncpy(key, code.c_str(), sizeof key - 1);
        if (fournisseurs.GetEqual(0, key, sizeof key) >= 0) {
            compte = TextePiece(fournisseurs.Rec().CompteComptable());
            nom = TextePiece(fournisseurs.Rec().sFrnRaisonSoc());
        }
        compte = PremierCompte(
            {compte, m_societe.compteFournisseur, ResourceText(ids::kCompteFournisseurDefaut)});
    }
    m_ecritures.SetCompte(compte, nom, true);
    if (m_tiers != nullptr)
        m_tiers->Noter(vente, code, Chaine(std::string(m_ecritures.Rec().Compte()).c_str()));
    // The search uses the prepared entry, so it comes after the account is set and before anything
    // is written. The flag is assigned afresh for each document and is false without an accounting
    // dossier.
    m_dejaEnCompta = m_compta != nullptr && m_ecritures.ChercherDans(*m_compta) >= 0;
    if (m_dejaEnCompta)
        return false;
    double montant = EnDossier(r.NetTTC());
    // What the down payments covered, VAT included, is no longer owed by the party. On a purchase
    // the full total is posted.
    if (vente)
        montant -= EnDossier(r.AcomptesTVA()) + EnDossier(r.AcomptesHT());
    m_ecritures.PlacerMontant(montant, vente ? 'D' : 'C', true, false, true, r.TypePiece());
    // An invoice paid whole by its down payments owes nothing: it has no party entry.
    if (m_ecritures.Ecrire() < 0 && Arrondi(montant) != 0.0)
        return false;
    EcrireEcheances(piece);
    if (vente && r.AcomptesHT() != 0.0) {
        // The party entry is done, so a new header is needed. An empty list of down payments keeps
        // the label Entete gave.
        Entete(piece);
        if (const Chaine libelle = LibelleAcomptes(piece); !libelle.IsEmpty())
            m_ecritures.Rec().SetLibelle(libelle.c_str());
        EcritureCompte(
            piece,
            PremierCompte({m_societe.compteAcompte, ResourceText(ids::kCompteAttenteDefaut)}),
            TextePiece(r.NomTiers()), r.AcomptesHT(), 'D');
    }
    return true;
}

// Walks the payments tied to the document and keeps those flagged as down payments. The resource
// text and " : " precede the first, and ";" separates the next ones, as in "text : FA12;FA15".
// With none the result is empty.
Chaine TransfertPiece::LibelleAcomptes(CPiece& piece) const {
    const sPieceKey key = ClePiece(piece);
    CPaiement payments;
    payments.SetCurKey(kClePaiementsPiece);
    payments.SetKeyRange(kClePaiementsPiece, &key, int(sizeof key), nullptr, 0);
    std::string text;
    for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext()) {
        const tx::rec::Paiement p = payments.Rec();
        if (p.Acompte() == 0)
            continue;
        text += text.empty() ? std::string(ResourceText(ids::kKindFacturesAcompte).c_str()) + " : "
                             : ";";
        text += Chaine()
                    .Format("%s%d", std::string(p.PrefixeAcompte()).c_str(), int(p.NumeroAcompte()))
                    .c_str();
    }
    // A list too long for a label leaves the document's.
    return text.size() <= kLibelleMax ? Chaine(text.c_str()) : Chaine();
}

// Writes into the entry being prepared, so it must run between Entete and Ecrire. The mode and the
// three sections are read for the side in question; a mode other than 1 leaves the entry as it is.
void TransfertPiece::SectionsFamille(const tx::rec::Famille& famille, bool vente) {
    // A family distributing its amounts over posts gives no section to the entries.
    constexpr uint8_t kParGrille = 1;
    const std::array<std::string_view, 3> sections =
        vente ? std::array{famille.GrilleVente1(), famille.GrilleVente2(), famille.GrilleVente3()}
              : std::array{famille.GrilleAchat1(), famille.GrilleAchat2(), famille.GrilleAchat3()};
    if ((vente ? famille.ModeAnalytiqueVente() : famille.ModeAnalytiqueAchat()) != kParGrille)
        return;
    auto e = m_ecritures.Rec();
    e.SetSection1(sections[0]);
    e.SetSection2(sections[1]);
    e.SetSection3(sections[2]);
}

void TransfertPiece::EcrireEcheances(CPiece& piece) {
    const sPieceKey key = ClePiece(piece);
    CGEcheance echeances;
    echeances.SetCurKey(0);
    echeances.SetKeyRange(0, &key, int(sizeof key), nullptr, 0);
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
        const tx::rec::GEcheance e = echeances.Rec();
        m_ecritures.EcrireEcheance(e.DateEcheance(), EnDossier(e.Montant()), e.RazInsertion());
    }
}

// Completes the prepared entry and writes it. `amount` is in the document's currency and is
// converted here, so a caller must not convert it first. The result is Ecrire's; EcrituresTaxes
// takes a value above zero as the entry's position.
int32_t TransfertPiece::EcritureCompte(CPiece& piece, const Chaine& compte,
                                       const Chaine& libelleCompte, double amount, char side) {
    m_ecritures.SetCompte(compte, libelleCompte);
    auto e = m_ecritures.Rec();
    // One header may serve several entries, so the amounts of the previous one are cleared: a
    // shipping cost of 20 must not stay in the record when its VAT of 4 is placed.
    e.SetDebit(0);
    e.SetCredit(0);
    e.SetTauxDevise(piece.Rec().TauxDevise());
    m_ecritures.PlacerMontant(EnDossier(amount), side, true, false, true, piece.Rec().TypePiece());
    return m_ecritures.Ecrire();
}

// A rate of 0 marks a document in the dossier's currency; returning early also avoids a division
// by zero. Otherwise the amount is divided by the rate and rounded: 110 at a rate of 1.1 gives
// 100.
double TransfertPiece::EnDossier(double montant) const {
    if (m_taux == 0)
        return montant;
    double converti = 0;
    DivideRound(montant, converti, m_taux, tx::montants::Decimales());
    return converti;
}

// Posts the discounts that EcritureLigne leaves inside the line amounts. Both methods ask the same
// RemiseApart and RemiseSuppApart and must go on doing so, or a discount could count twice or not
// at all. The side is opposite to the lines': debit on a sale.
void TransfertPiece::EcrituresRemises(CPiece& piece) {
    const tx::rec::Piece r = piece.Rec();
    const bool vente = IsVenteFacturee(r.TypePiece());
    // The additional discount first, then the discount; each on the account of its side.
    const struct {
        bool apart;
        double taux, montant;
        const Chaine &compteVente, &compteAchat;
        uint32_t defautVente, defautAchat, libelle;
    } remises[] = {
        {m_societe.RemiseSuppApart(vente), r.Remise2(), r.MontantRemise2(),
         m_societe.compteRemiseSuppVente, m_societe.compteRemiseSuppAchat,
         ids::kCompteRemiseSuppVente, ids::kCompteRemiseSuppAchat, ids::kLibelleRemisesSupp},
        {m_societe.RemiseApart(vente), r.Remise1(), r.MontantRemise1(), m_societe.compteRemiseVente,
         m_societe.compteRemiseAchat, ids::kCompteRemiseVente, ids::kCompteRemiseAchat,
         ids::kLibelleRemises},
    };
    for (const auto& remise : remises) {
        if (!remise.apart || remise.taux == 0.0)
            continue;
        Entete(piece);
        EcritureCompte(piece,
                       vente
                           ? PremierCompte({remise.compteVente, ResourceText(remise.defautVente)})
                           : PremierCompte({remise.compteAchat, ResourceText(remise.defautAchat)}),
                       ResourceText(remise.libelle), remise.montant, vente ? 'D' : 'C');
    }
}

// Posts one contribution on the same side as the lines. Without detail, the total goes in a single
// entry on the first account of the list. With detail, one header serves the entries of the ten
// codes, because EcritureCompte resets the account and amounts.
void TransfertPiece::EcrituresContribution(CPiece& piece, const Contribution& c) {
    const tx::rec::Piece r = piece.Rec();
    const bool vente = IsVenteFacturee(r.TypePiece());
    const char side = vente ? 'C' : 'D';
    const auto& comptes = vente ? c.comptesVente : c.comptesAchat;
    const Chaine defaut = ResourceText(vente ? c.defautVente : c.defautAchat);
    Entete(piece);
    if (!c.detail) {
        EcritureCompte(piece, PremierCompte({comptes[0], defaut}), Chaine(), c.total, side);
        return;
    }
    // Detailed by VAT code: each code's VAT on its VAT account, its base on the code's account.
    for (int i = 0; i < kCodesTVA; ++i) {
        const size_t code = size_t(i);
        // VAT the document does not bill is left out unless tvaForcee is set; the base below has
        // no such test.
        if (c.tva[code] != 0.0 && (r.TVANonFacturee(i) == 0 || c.tvaForcee))
            EcritureCompte(piece, m_societe.CompteTVA(i, vente),
                           Chaine().FormatRes(ids::kLibelleTVA, r.TauxTVA(i)), c.tva[code], side);
        if (c.base[code] != 0.0)
            EcritureCompte(piece, PremierCompte({comptes[code], defaut}),
                           i == 0 ? ResourceText(c.libelleExonere)
                                  : Chaine().FormatRes(c.libelleBase, r.TauxTVA(i)),
                           c.base[code], side);
    }
}

// Posts what the invoice holds besides its lines and their taxes. Charges go on the party's side
// and products on the lines' side, so on a sale an early-payment discount is a debit and shipping
// a credit.
void TransfertPiece::EcrituresCharges(CPiece& piece) {
    const tx::rec::Piece r = piece.Rec();
    const bool vente = IsVenteFacturee(r.TypePiece());
    const char produit = vente ? 'C' : 'D';
    const char charge = vente ? 'D' : 'C';
    EcrituresRemises(piece);
    if (r.Escompte() != 0.0 && r.MontantEscompte() != 0.0) {
        Entete(piece);
        EcritureCompte(piece,
                       vente ? PremierCompte({m_societe.compteEscompteVente,
                                              ResourceText(ids::kCompteRemiseSuppVente)})
                             : PremierCompte({m_societe.compteEscompteAchat,
                                              ResourceText(ids::kCompteRemiseSuppAchat)}),
                       ResourceText(ids::kLibelleEscomptes), r.MontantEscompte(), charge);
    }
    // Rounded before the test, so that a residue below the last decimal makes no entry.
    const double port = Arrondi(r.MontantPortHT());
    if (port != 0.0) {
        Entete(piece);
        CFraisPort frais;
        Chaine compte, libelle;
        char key[7] = {};
        std::strncpy(key, std::string(r.CodeFraisPort()).c_str(), sizeof key - 1);
        if (frais.GetEqual(0, key, sizeof key) >= 0) {
            const tx::rec::FraisPort f = frais.Rec();
            // One purchase (A) and sales (B) pair per trade regime; regime 3 takes regime 2's.
            const std::string_view comptes[3][2] = {{f.Compte1A(), f.Compte1B()},
                                                    {f.Compte2A(), f.Compte2B()},
                                                    {f.Compte3A(), f.Compte3B()}};
            const size_t regime = std::min<size_t>(r.RegimeTVA(), 2);
            compte = TextePiece(comptes[regime][vente ? 1 : 0]);
            // The label is the record's text after its code.
            const char* text =
                reinterpret_cast<const char*>(frais.GetBuffer()) + kLibellePortOffset;
            // The label field has a fixed width and may fill it without a terminator, hence the
            // length bounded to 33 bytes.
            libelle = TextePiece(std::string_view(text, strnlen(text, kLibellePortWidth)));
        }
        compte = vente ? PremierCompte({compte, m_societe.comptePortVente,
                                        ResourceText(ids::kComptePortVente)})
                       : PremierCompte({compte, m_societe.comptePortAchat,
                                        ResourceText(ids::kComptePortAchat)});
        EcritureCompte(piece, compte, libelle, port, produit);
        if (r.TVAPort() != 0.0) {
            const int code = std::min<int>(r.CodeTVAPort(), kCodesTVA - 1);
            EcritureCompte(piece, m_societe.CompteTVA(code, vente),
                           Chaine().FormatRes(ids::kLibelleTVA, r.TauxTVAPort()), r.TVAPort(),
                           produit);
            m_totalTaxes += EnDossier(Arrondi(r.TVAPort()));
        }
    }
    if (r.MontantDiversTTC() != 0.0) {
        Entete(piece);
        EcritureCompte(
            piece,
            vente
                ? PremierCompte({m_societe.compteFraisVente, ResourceText(ids::kCompteFraisVente)})
                : PremierCompte({m_societe.compteFraisAchat, ResourceText(ids::kCompteFraisAchat)}),
            ResourceText(ids::kLibelleFraisAnnexes), r.MontantDiversTTC(), produit);
    }
    // Both contributions use these arrays in turn; each loop overwrites the ten places, so no
    // amount of the first is left in the second.
    std::array<double, kCodesTVA> base{}, tva{};
    if (r.DEEEHorsNet() == 0 && r.TotalDEEE() != 0.0) {
        for (int i = 0; i < kCodesTVA; ++i) {
            base[size_t(i)] = r.DEEEHT(i);
            tva[size_t(i)] = r.DEEETVA(i);
        }
        // The initialiser goes by position and has to follow the order of Contribution's fields.
        // The last four are integers of one type, so swapping two would compile and post to a
        // wrong account or label.
        EcrituresContribution(
            piece, {r.DEEEParCodeTVA() == 1, r.TotalDEEE(), base, tva, r.TVADEEEForcee() != 0,
                    m_societe.deeeVente, m_societe.deeeAchat, ids::kCompteDEEEVente,
                    ids::kCompteDEEEAchat, ids::kLibelleBaseDEEE, ids::kLibelleDEEEExo});
    }
    if (r.EcoMobilierHorsNet() == 0 && r.TotalEcoMobilier() != 0.0) {
        for (int i = 0; i < kCodesTVA; ++i) {
            base[size_t(i)] = r.EcoMobilierHT(i);
            tva[size_t(i)] = r.EcoMobilierTVA(i);
        }
        EcrituresContribution(piece, {r.EcoMobilierParCodeTVA() == 1, r.TotalEcoMobilier(), base,
                                      tva, false, m_societe.ecoVente, m_societe.ecoAchat,
                                      ids::kCompteEcoMobilierVente, ids::kCompteEcoMobilierAchat,
                                      ids::kLibelleBaseEcoMobilier, ids::kLibelleEcoMobilierExo});
    }
}

// Example with two decimals, a line of 100 and discounts of 10 % and 5 %: the first takes 10, the
// second 5 % of the remaining 90, that is 4.50, and 85.50 is posted. When only the first is posted
// apart, the line is posted at 95.50 and EcrituresRemises posts the 10.
int32_t TransfertPiece::EcritureLigne(CPiece& piece, const SourceLigne& source) {
    const tx::rec::Piece r = piece.Rec();
    const bool vente = IsVenteFacturee(r.TypePiece());
    double montant = EnDossier(source.montant);
    // The document's discounts are taken off each line, unless the company posts them apart.
    const double remise = Arrondi(montant * r.Remise1() / 100.0);
    const double remiseSupp = Arrondi((montant - remise) * r.Remise2() / 100.0);
    if (!source.horsRemise) {
        if (!m_societe.RemiseApart(vente))
            montant -= remise;
        if (!m_societe.RemiseSuppApart(vente))
            montant -= remiseSupp;
    }
    montant = Arrondi(montant);
    // Summed after rounding, as posted, for Transferer to compare with the document's net.
    m_sommeLignes += montant;
    Entete(piece);
    const int codeTVA = std::min<int>(source.codeTVA, kCodesTVA - 1);
    const int regime = r.RegimeTVA();
    // Regime 1 uses the intra-EU accounts only when the document bears no VAT; with VAT it takes
    // the home accounts.
    const bool intra = regime == kRegimeIntra && r.TotalTVA() == 0.0;
    // The account of the item's regime: by VAT code at home, the export and intra-EU ones.
    auto compteDe = [&](auto rec) {
        // The parameter is generic because article and family records offer the same calls. Texte
        // takes 0 and 1 for export, 2 and 3 for intra-EU, purchase before sale in each pair.
        if (regime == kRegimeExport)
            return TextePiece(rec.Texte(vente ? 1 : 0));
        if (intra)
            return TextePiece(rec.Texte(vente ? 3 : 2));
        return TextePiece(vente ? rec.TexteB(codeTVA) : rec.TexteA(codeTVA));
    };
    Chaine compte, libelleCompte;
    CArticle articles;
    char key[17] = {};
    std::strncpy(key, std::string(source.article).c_str(), sizeof key - 1);
    if (articles.GetEqual(0, key, sizeof key) >= 0) {
        const tx::rec::Article a = articles.Rec();
        compte = compteDe(a);
        CFamille familles;
        char fam[9] = {};
        std::strncpy(fam, std::string(a.CodeFam()).c_str(), sizeof fam - 1);
        if (fam[0] != 0 && familles.GetEqual(0, fam, sizeof fam) >= 0) {
            // The family's account serves only when the item has none.
            if (compte.IsEmpty())
                compte = compteDe(familles.Rec());
            libelleCompte = TextePiece(familles.Rec().LibFam());
            if (m_analytique && !m_societe.analytiqueTiers)
                SectionsFamille(familles.Rec(), vente);
        }
        if (!a.Designation().empty())
            libelleCompte = TextePiece(a.Designation());
    }
    // The company's accounts are not ordered like the regimes: regime 2 gives index 1, regime 1
    // without VAT gives index 2, and the rest index 0.
    const size_t regimeIndex = regime == kRegimeExport ? 1 : intra ? 2 : 0;
    compte = PremierCompte(
        {compte, vente ? m_societe.compteVente[regimeIndex] : m_societe.compteAchat[regimeIndex],
         ResourceText(vente ? ids::kCompteVenteDefaut : ids::kCompteAchatDefaut)});
    m_ecritures.SetCompte(compte, libelleCompte);
    auto e = m_ecritures.Rec();
    e.SetQuantite(source.quantite);
    e.SetTauxDevise(r.TauxDevise());
    e.SetPosLigne(source.position);
    // The amount was converted above, so it is placed directly; EcritureCompte would convert it a
    // second time.
    m_ecritures.PlacerMontant(montant, vente ? 'C' : 'D', true, false, true, r.TypePiece());
    return m_ecritures.Ecrire();
}

// Writes the tax entries code by code, then settles the VAT of the down payments. The position of
// the last tax entry stays in m_derniereTaxe, where Transferer looks for an entry to take the
// final difference.
void TransfertPiece::EcrituresTaxes(CPiece& piece) {
    const tx::rec::Piece r = piece.Rec();
    const bool vente = IsVenteFacturee(r.TypePiece());
    const char side = vente ? 'C' : 'D';
    // -1 means the code has no VAT entry. Entries for VAT on the parafiscal tax are not noted
    // here, so down payments are not deducted from them.
    std::array<int32_t, kCodesTVA> positions;
    positions.fill(-1);
    // The VAT of code `i` (or the VAT on its parafiscal tax) on its account; its position.
    const auto ecrireTVA = [&](int i, double amount) {
        Entete(piece);
        const int32_t pos =
            EcritureCompte(piece, m_societe.CompteTVA(i, vente),
                           Chaine().FormatRes(ids::kLibelleTVA, r.TauxTVA(i)), amount, side);
        m_totalTaxes += EnDossier(Arrondi(amount));
        if (pos > 0)
            m_derniereTaxe = pos;
        return pos;
    };
    for (int i = 1; i < kCodesTVA; ++i) {
        const size_t code = size_t(i);
        if (r.MontantTVA(i) != 0.0 && r.TVANonFacturee(i) == 0) {
            const int32_t pos = ecrireTVA(i, r.MontantTVA(i));
            if (pos > 0)
                positions[code] = pos;
        }
        if (r.TVASurTPF(i) != 0.0)
            ecrireTVA(i, r.TVASurTPF(i));
        if (r.MontantTPF(i) != 0.0) {
            Entete(piece);
            const int32_t pos = EcritureCompte(
                piece,
                vente
                    ? PremierCompte({m_societe.tpfVente[code], ResourceText(ids::kCompteTPFVente)})
                    : PremierCompte({m_societe.tpfAchat[code], ResourceText(ids::kCompteTPFAchat)}),
                Chaine().FormatRes(ids::kLibelleTPF, r.TauxTPF(i)), r.MontantTPF(i), side);
            m_totalTaxes += EnDossier(Arrondi(r.MontantTPF(i)));
            if (pos > 0)
                m_derniereTaxe = pos;
        }
    }
    // The VAT already declared on the down payments is taken back from the VAT of its code, or
    // when the document has none of that code, on an entry of its own.
    for (int k = 0; vente && k < kCodesTVA; ++k) {
        const double acompte = r.AcomptesTVAParCode(k);
        if (acompte == 0.0)
            continue;
        // With a VAT entry of 200 and 60 already declared, -60 is accumulated on it. The amount is
        // converted here, whereas the entry made below leaves that to EcritureCompte.
        if (positions[size_t(k)] > 0) {
            m_ecritures.Cumuler(positions[size_t(k)], -EnDossier(acompte), 'D', true,
                                r.TypePiece());
            continue;
        }
        Entete(piece);
        EcritureCompte(piece, m_societe.CompteTVA(k, vente),
                       Chaine().FormatRes(ids::kLibelleTVA, r.TauxTVA(k)), acompte, 'D');
    }
}

// Per-document state is reset first, since one object serves a whole pass. Both failure exits go
// through AnnulerDocument, so that a refused document leaves no entry behind.
bool TransfertPiece::Transferer(CPiece& piece) {
    m_sommeLignes = m_totalTaxes = 0;
    // The rate is looked up when the document has none, and the entries carry it.
    m_taux = piece.IsEnDevise() ? piece.Totaux().TauxDevise() : 0;
    m_derniereTaxe = m_derniereLigne = -1;
    m_ecritures.DebutDocument();
    const tx::rec::Piece r = piece.Rec();
    const int kind = r.TypePiece();
    const bool vente = IsVenteFacturee(kind);
    if (!EcritureTiers(piece)) {
        m_ecritures.AnnulerDocument();
        return false;
    }
    EcrituresCharges(piece);
    m_sommeLignes = 0;
    // Kept so that RePos can put the piece back on its document after the walk over the lines, for
    // the totals read below and for the caller's own scan.
    const int32_t piecePos = piece.GetCurrent();
    piece.SetKeyRangeLignes(true);
    CLigne& lignes = *piece.Lignes();
    // True as long as the lines posted land in one entry. Positions 7, 7, 7 keep it true; 7, 8, 7
    // make it false at the second line, and the third cannot bring it back.
    bool uneEcriture = true;
    const auto poster = [&](const SourceLigne& source) {
        const int32_t g = EcritureLigne(piece, source);
        if (g <= 0)
            return;
        if (uneEcriture && m_derniereLigne > 0)
            uneEcriture = g == m_derniereLigne;
        m_derniereLigne = g;
    };
    CLigneComp& composants = *piece.LignesComp();
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const tx::rec::Ligne l = lignes.Rec();
        if (l.CodeArticle().empty())
            continue;
        const bool horsRemise = l.HorsRemisePied() != 0;
        // A kit line is posted through its components when the company asks.
        bool parComposants = false;
        if (m_societe.detailComposants) {
            for (int32_t c = composants.GetFirstForLigne(lignes.GetBuffer()); c >= 0;
                 c = composants.GetNext()) {
                const tx::rec::LigneComp lc = composants.Rec();
                parComposants = true;
                poster({lc.MontantNetHT(), lc.Quantite(), lc.CodeTVA(), lc.CodeArticle(),
                        horsRemise, c});
            }
        }
        // Also reached by a kit line without components, so that its amount is still posted.
        if (!parComposants)
            poster({l.MontantNetHT(), l.Quantite(), l.CodeTVA(), l.CodeArticle(), horsRemise, pos});
    }
    piece.RePos(piecePos);
    // All lines in one entry: that entry takes the rounding of the lines against the net total
    // (before the discounts posted apart).
    if (uneEcriture && m_derniereLigne > 0) {
        // Three lines rounded to 33.33 make 99.99 against a net of 100.00, and the entry takes the
        // 0.01. Discounts posted apart are added back to the net because the lines still contain
        // them.
        double net = EnDossier(r.NetCommercialHT());
        if (m_societe.RemiseApart(vente))
            net += EnDossier(r.MontantRemise1());
        if (m_societe.RemiseSuppApart(vente))
            net += EnDossier(r.MontantRemise2());
        const double ecart = Arrondi(net - m_sommeLignes);
        if (ecart != 0.0)
            m_ecritures.Cumuler(m_derniereLigne, ecart, vente ? 'D' : 'C', true, kind);
    }
    EcrituresTaxes(piece);
    // What is left between the party and everything else: the last tax entry takes it, else
    // the last line entry.
    const int32_t k = m_derniereTaxe > 0 ? m_derniereTaxe : m_derniereLigne;
    const ECurrency solde = m_ecritures.SoldeDocument();
    if (solde != ECurrency() && k > 0) {
        const double b = vente ? solde.ToDouble() : -solde.ToDouble();
        m_ecritures.Cumuler(k, b, vente ? 'D' : 'C', true, kind);
    }
    // Read again, because the difference may have found no entry to go to.
    if (m_ecritures.SoldeDocument() != ECurrency()) {
        m_ecritures.AnnulerDocument();
        return false;
    }
    return true;
}

} // namespace tx::accounting
