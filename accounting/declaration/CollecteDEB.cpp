/*
 * Builds the lines of a goods declaration from the invoices of a period: customer invoices for an
 * expedition, supplier invoices otherwise. CollecterLignesDEB walks the invoices by kind and date,
 * keeps those of the right VAT regime, and has RemplirLigneDEB turn each eligible line into a
 * declaration line, which it then inserts. Customs data comes from the partner's family, with the
 * company's defaults behind it. The reference tables are opened once and shared by the whole run,
 * each lookup replacing the record in its table's buffer.
 */
#include "accounting/declaration/CollecteDEB.h"

#include "core/AppServices.h"
#include "core/Rounding.h"
#include "documents/CLDEB.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CCondLiv.h"
#include "tables/reference/CPays.h"

#include <cstring>

using tx::engine::View;

namespace tx::accounting {

namespace {

using tx::rec::LDEB;
using tx::rec::Ligne;
using tx::rec::Piece;

constexpr uint8_t kRegimeTvaUECollecte = 1;
constexpr int16_t kRegimeRetourCollecte = 25;

// The tables one gathering reads, opened once.
struct TablesCollecteDEB {
    CArticle articles;
    CPays pays;
    CClient clients;
    CFourn fourns;
    CFamCli famCli;
    CFamilleFourn famFourn;
    CCondLiv condLiv;
    CSociete societe;
};

// The partner's VAT number and, when the partner has a family that exists, its defaults;
// false when the partner names a family the dossier does not have.
struct PartenaireDEB {
    bool trouve = false;
    std::string tvaIntra;
    // Three cases follow from these two flags: no family named, which takes the company's
    // defaults; a family found, which takes its own first; and a family named but missing, which
    // sets no defaults at all.
    bool familleNommee = false;
    bool familleTrouvee = false;
    DefautsDEB famille;
};

template <typename Tiers, typename Famille>
PartenaireDEB LirePartenaireDEB(Tiers& tiers, Famille& familles, std::string_view code) {
    // An early return leaves the flags false, so an unknown partner is treated like one without a
    // family.
    PartenaireDEB p;
    const std::string key = KeyText(code, 11);
    if (tiers.GetEqual(0, key.data(), int(key.size())) < 0)
        return p;
    p.trouve = true;
    p.tvaIntra = std::string(tiers.Rec().NumTVAIntra());
    const std::string famille(tiers.Rec().CodeFamille());
    if (famille.empty())
        return p;
    p.familleNommee = true;
    const std::string cle = KeyText(famille, 7);
    if (familles.GetEqualKey(cle.data(), 0, int(cle.size())) >= 0) {
        p.familleTrouvee = true;
        p.famille = DefautsFamille(familles.Rec());
    }
    return p;
}

// The customs defaults of the line: the family's where it has them, the company's otherwise.
void AppliquerDefautsDEB(LDEB l, const PartenaireDEB& partenaire, const DefautsDEB& societe) {
    // The value must already be in the line, since the choice of regime depends on it.
    const double valeur = l.Valeur();
    if (partenaire.familleNommee && !partenaire.familleTrouvee)
        return;
    if (!partenaire.familleTrouvee) {
        l.SetNumCondLivraison(societe.numCondLiv);
        l.SetRegime(societe.Regime(valeur));
        l.SetCondLivraison(societe.condLiv);
        l.SetNatureTransaction(societe.nature);
        // A transport mode taken from the invoice wins over the defaults; zero means it gave none.
        if (l.ModeTransport() == 0)
            l.SetModeTransport(societe.transport);
        return;
    }
    // Each field falls back separately: a family with transport 3 and nature 0 gives its own
    // transport and the company's nature.
    const DefautsDEB& f = partenaire.famille;
    l.SetNumCondLivraison(f.numCondLiv != 0 ? f.numCondLiv : societe.numCondLiv);
    const int16_t regime = f.Regime(valeur);
    l.SetRegime(regime != 0 ? regime : societe.Regime(valeur));
    l.SetCondLivraison(!f.condLiv.empty() ? f.condLiv : societe.condLiv);
    if (l.ModeTransport() == 0)
        l.SetModeTransport(f.transport != 0 ? f.transport : societe.transport);
    l.SetNatureTransaction(f.nature != 0 ? f.nature : societe.nature);
}

// The flat rate of the delivery terms is the coefficient of their statistical value.
double CoefficientCondLivDEB(CCondLiv& condLiv, std::string_view code) {
    const std::string key = KeyText(code, tx::rec::CondLiv::kCodeCondLivWidth);
    // Unknown delivery terms give 0, and so a statistical value of 0.
    return condLiv.GetEqual(0, key.data(), int(key.size())) >= 0
               ? condLiv.Rec().ForfaitFraisAccessoires()
               : 0;
}

void RemplirLigneDEB(TablesCollecteDEB& t, const ParametresCollecte& p, CPiece& piece,
                     const Ligne source, LDEB l, int32_t numLigne) {
    const Piece doc = piece.Rec();
    l.SetFlux(p.flux);
    l.SetNumDeclaration(p.numero);
    l.SetNumLigne(numLigne);
    const std::string article = KeyText(source.CodeArticle(), tx::rec::Article::kCodeWidth);
    // An article that is not found leaves the NC8 code and the unit as initialised; the line is
    // declared all the same.
    if (t.articles.GetEqual(0, article.data(), int(article.size())) >= 0) {
        l.SetCodeNC8(t.articles.Rec().TexteFam2());
        l.SetUnitePoids(t.articles.Rec().UnitePoids());
    }
    const int16_t pays = doc.TiersAdresse1CodePa();
    if (t.pays.GetEqual(0, &pays, int(sizeof pays)) >= 0)
        l.SetPays(t.pays.Rec().CodeIso());
    double valeur = source.NetHTApresRemises();
    RoundDecimals(valeur, 0);
    l.SetValeur(valeur);
    l.SetModeTransport(doc.ValeurDefautTiers());
    const PartenaireDEB partenaire = p.flux == kExpedition
                                         ? LirePartenaireDEB(t.clients, t.famCli, doc.CodeTiers())
                                         : LirePartenaireDEB(t.fourns, t.famFourn, doc.CodeTiers());
    if (partenaire.trouve)
        l.SetNumTVA(partenaire.tvaIntra);
    // The order matters from here: the defaults set the regime, the regime decides whether the
    // sign is turned, and the statistical value uses the final amount. With regime 25 and a
    // coefficient of 1.05, -200 becomes 200 and the statistical value 210.
    AppliquerDefautsDEB(l, partenaire, DefautsSociete(t.societe.Rec(), p.flux));
    if (l.Valeur() < 0 && l.Regime() == kRegimeRetourCollecte)
        l.SetValeur(-l.Valeur());
    l.SetValeurStatistique(CoefficientCondLivDEB(t.condLiv, l.CondLivraison()) * l.Valeur());
    l.SetMasseNette(MasseNetteDEB(source.PoidsNet(), source.UnitePoids()));
    // These four fields lead back to the invoice line the declaration line came from.
    l.SetPrefixePiece(doc.Prefixe());
    l.SetNumeroPiece(doc.Numero());
    l.SetNumLigneSource(source.NumLigne());
    l.SetOrdreSource(source.Ordre());
}

bool CollecteAnnulee(IProgressDlg* progress) {
    return progress != nullptr && progress->IsCancelled();
}

} // namespace

void RestreindreDeclaration(CLDEB& lignes, uint8_t flux, int32_t numero) {
    // One byte of flow and four of number, packed without padding as the key expects. The same
    // prefix as lower and upper bound selects every line that begins with it.
    unsigned char prefixe[5];
    prefixe[0] = flux;
    std::memcpy(prefixe + 1, &numero, sizeof numero);
    lignes.SetCurKey(0);
    lignes.SetKeyRange(0, prefixe, int(sizeof prefixe), prefixe, int(sizeof prefixe));
}

double MasseNetteDEB(double poids, uint8_t unite) {
    switch (unite) {
    case 0:
        poids /= 1000;
        break;
    case 2:
        poids *= 1000;
        break;
    case 3:
        poids /= 1000000;
        break;
    default:
        break;
    }
    // The unit is converted first, then small results drop to zero: 400 in unit 0 is 0.4 and gives
    // 0, while 2400 is 2.4 and rounds to 2. A negative weight is also below 0.5 and gives 0.
    if (poids != 0 && poids < 0.5)
        return 0;
    RoundDecimals(poids, 0);
    return poids;
}

int CollecterLignesDEB(const ParametresCollecte& p, CLDEB& lignes, bool remplacer,
                       IProgressDlg* progress) {
    // The range is set before DeleteLoop, so that replacing touches this flow and number and no
    // other declaration.
    RestreindreDeclaration(lignes, p.flux, p.numero);
    if (remplacer)
        lignes.DeleteLoop();
    TablesCollecteDEB t;
    t.societe.ReadSociete();
    const uint8_t kind =
        p.flux == kExpedition ? tx::documents::kFacture : tx::documents::kFactureFournisseur;
    unsigned char debut[5], fin[5];
    debut[0] = fin[0] = kind;
    // The bounds are the kind followed by the four raw bytes of the date, so the invoices come in
    // key order from the first date to the last.
    std::memcpy(debut + 1, &p.debut, 4);
    std::memcpy(fin + 1, &p.fin, 4);
    CPiece pieces;
    pieces.SetCurKey(1);
    pieces.SetKeyRange(1, debut, 5, fin, 5);
    int32_t numLigne = 1;
    int ecrites = 0;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
        const Piece doc = pieces.Rec();
        if (progress != nullptr)
            progress->SetTexts(doc.DatePiece().ToText(false).c_str(),
                               pieces.GetTitre(false).c_str());
        if (doc.RegimeTVA() == kRegimeTvaUECollecte) {
            // The invoice's rates are read once, as CalcMontants needs them for each of its lines.
            double tva[10], tpf[10];
            for (int i = 0; i < 10; ++i) {
                tva[i] = doc.TauxTVA(i);
                tpf[i] = doc.TauxTPF(i);
            }
            pieces.SetKeyRangeLignes(true);
            CLigne& source = *pieces.Lignes();
            for (int32_t l = source.GetFirst(); l >= 0; l = source.GetNext()) {
                // The amounts are worked out before RemplirLigneDEB reads the line's net amount.
                source.CalcMontants(tva, tpf, doc.TauxDevise(), pieces.IsEnDevise());
                const Ligne s = source.Rec();
                // Lines of another type, lines marked by DeclareDEB and lines without a quantity
                // are left out.
                if (s.TypeLigne() == 1 && s.DeclareDEB() == 0 && s.Quantite() != 0) {
                    // The buffer still holds the previous line, and RemplirLigneDEB skips fields
                    // whose lookup fails; without this they would keep the old values.
                    lignes.InitBuffer();
                    RemplirLigneDEB(t, p, pieces, s, View<tx::rec::LDEB>(lignes), numLigne++);
                    if (lignes.Insert() >= 0)
                        ++ecrites;
                }
                // Cancelling stops the walk but keeps the lines already inserted. The test is
                // repeated after each invoice, for those that were skipped or have no lines.
                if (CollecteAnnulee(progress))
                    return ecrites;
            }
        }
        if (CollecteAnnulee(progress))
            return ecrites;
    }
    return ecrites;
}

} // namespace tx::accounting
