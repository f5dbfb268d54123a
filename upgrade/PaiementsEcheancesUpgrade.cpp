// The payments and due-dates upgrade: documents, their lines, due dates and payments get their
// currency codes, exchange rates and amounts in currency (phase 1); payments that belong to no
// document have their amounts put in order and lose their assigned amounts and link numbers,
// written to "Paiements.log" (phase 2); then currencies, items, families and customers
// (phases 3 to 6). The due dates of a document in a foreign currency are converted with the
// document's own exchange rate. A record whose write is refused is named in the dossier's log
// of opening errors and the step goes on; it runs in the opening's transaction all the same.
#include "upgrade/UpgradeSteps.h"

#include "core/CaseTables.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"
#include "upgrade/PaiementsEcheances.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <vector>

using tx::documents::IsCoteFournisseur;
using tx::documents::kAucunePiece;
using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;
using tx::documents::kTicket;
using tx::documents::SidePaiement;

namespace tx::upgrade {

namespace {

// Side byte of the payments of a document recorded without its kind.
constexpr uint8_t CotePaiementSansType(int8_t kind) {
    return IsCoteFournisseur(kind) ? 2 : 0;
}

// The keys of the documents that have component lines: most documents have none, and their
// range need not be read.
std::unordered_set<std::string> PiecesAvecComposants() {
    CLigneComp composants;
    return PiecesAvec(composants, [] { return true; });
}

// A due date whose amount in currency is not settled yet: it takes its document's currency.
bool EcheanceAConvertir(const tx::rec::GEcheance& e) {
    return e.DeviseReglement().empty() || e.MontantDevise() != e.Montant();
}

// The keys (ClePiece) of the documents that have a due date to convert, found in one walk over
// the due dates that works out none of their computed fields: most documents have none, and
// their range need not be read.
std::unordered_set<std::string> PiecesAvecEcheances() {
    EDataTable echeances{int(tx::rec::GEcheance::kTable)};
    return PiecesAvec(
        echeances, [&] { return EcheanceAConvertir(tx::rec::GEcheance(echeances.GetBuffer())); });
}

// Lines and component lines without a currency get the document's and the default warehouse;
// component lines are gone through only for a document that has lines, and some
// (`avecComposants`).
void ConvertirLignes(CPiece& pieces, const Chaine& titre, const ConversionPaiements& conversion,
                     const std::unordered_set<std::string>& avecComposants) {
    const std::string_view devise = pieces.Rec().CodeDevise();
    pieces.SetKeyRangeLignes(false);
    CLigne& lignes = *pieces.Lignes();
    CLigneComp& composants = *pieces.LignesComp();
    bool aDesLignes = false;
    ForEachRecord(lignes, [&] {
        aDesLignes = true;
        tx::rec::Ligne l = lignes.Rec();
        if (l.CodeArticle().empty() || !l.CodeDevise().empty())
            return true;
        l.SetCodeDevise(devise);
        l.SetCodeDepot(conversion.depot.c_str());
        conversion.Ecrit(lignes.Update(-1), titre + " " + TexteChamp(l.CodeArticle()));
        return true;
    });
    if (!aDesLignes || !avecComposants.contains(ClePiece(pieces.GetBuffer())))
        return;
    ForEachRecord(composants, [&] {
        tx::rec::LigneComp c = composants.Rec();
        if (c.CodeArticle().empty() || !c.CodeDevise().empty())
            return true;
        c.SetCodeDevise(devise);
        c.SetCodeDepot(conversion.depot.c_str());
        conversion.Ecrit(composants.Update(-1), titre + " " + TexteChamp(c.CodeArticle()));
        return true;
    });
}

// Due dates to convert (EcheanceAConvertir) take the document's currency and, for a foreign
// one, its amounts converted at the document's rate.
void ConvertirEcheances(CPiece& pieces, CGEcheance& echeances,
                        const ConversionPaiements& conversion) {
    const tx::rec::Piece piece = pieces.Rec();
    echeances.SetCurKey(0);
    echeances.SetKeyRange(0, pieces.GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    const bool etrangere = TexteChamp(piece.CodeDevise()) != conversion.devise;
    ForEachRecord(echeances, [&] {
        tx::rec::GEcheance e = echeances.Rec();
        if (!EcheanceAConvertir(e))
            return true;
        e.SetDeviseReglement(piece.CodeDevise());
        e.SetCodeDevise(piece.CodeDevise());
        if (!etrangere) {
            e.SetMontantDevise(e.Montant());
            e.SetRegleDevise(e.Regle());
        } else {
            double montant = e.MontantDevise(), regle = e.RegleDevise();
            MultiplyRound(e.Montant(), montant, piece.TauxDevise(), conversion.decimales);
            MultiplyRound(e.Regle(), regle, piece.TauxDevise(), conversion.decimales);
            e.SetMontantDevise(montant);
            e.SetRegleDevise(regle);
            e.SetMontant(montant);
            e.SetRegle(regle);
        }
        conversion.Ecrit(echeances.Update(-1),
                         EcheanceLogLine(TexteChamp(e.CodeTiers()), e.DateEcheance(), e.Montant(),
                                         conversion.decimales, TexteChamp(e.CodeDevise())));
        return true;
    });
}

// The payment's amounts in its currency and in the document's, at the rate of its date.
void ConvertirPaiement(tx::rec::Paiement p, CDevises& devises, const tx::rec::Piece& piece,
                       const ConversionPaiements& conversion) {
    if (p.TypePiece() == kAucunePiece)
        p.SetTypePiece(piece.TypePiece());
    if (p.CodeDevise().empty())
        p.SetCodeDevise(piece.CodeDevise());
    p.SetCodeDeviseRef(piece.CodeDevise());
    const Chaine devise = TexteChamp(p.CodeDevise());
    const Chaine reference = TexteChamp(p.CodeDeviseRef());
    const Chaine& dossier = conversion.devise;
    p.SetTauxDevise(
        devises.GetTauxConversion(devise, reference, p.DatePaiement(), devise != reference));
    // An amount in a euro-zone currency was typed as it stands: it is kept.
    double garde = 0;
    if (!(devise == reference && devise == dossier)) {
        const Chaine& lue = reference != devise && reference != dossier ? reference : devise;
        if (DeviseIN(devises, lue.c_str()) != 0)
            garde = p.MontantDevise();
    }
    const int n = conversion.decimales;
    if (devise != dossier) {
        double montantDevise = p.MontantDevise();
        MultiplyRound(p.Montant(), montantDevise, p.TauxDevise(), n);
        p.SetMontantDevise(montantDevise);
        if (garde != 0 && garde != montantDevise) {
            p.SetMontantDevise(garde);
            if (p.CodeDevise() == piece.CodeDevise())
                p.SetMontant(garde);
        }
        if (Arrondi(p.MontantAffecteDevise() - p.MontantDevise(), n) == 0)
            p.SetMontantAffecte(p.MontantAffecteDevise());
    } else {
        p.SetMontantDevise(p.Montant());
        double montant = p.Montant();
        DivideRound(p.MontantDevise(), montant, p.TauxDevise(), n);
        p.SetMontant(montant);
    }
}

// The payment the table stands on (at `pos`) converted and written, and written again with the
// kind, prefix and number it was read with when the first write fails.
void EcritPaiement(CPaiement& paiements, int32_t pos, CDevises& devises,
                   const tx::rec::Piece& piece, const ConversionPaiements& conversion) {
    std::vector<unsigned char> lu(paiements.GetBuffer(), paiements.GetBuffer() + 560);
    ConvertirPaiement(paiements.Rec(), devises, piece, conversion);
    if (Written(paiements.Update(pos)))
        return;
    std::memcpy(paiements.GetBuffer() + 38, lu.data() + 38, 9);
    const tx::rec::Paiement p = paiements.Rec();
    conversion.Ecrit(paiements.Update(pos),
                     PaiementLogLine(TexteChamp(p.CodeTiers()), p.DatePaiement(), p.Montant(),
                                     conversion.decimales, TexteChamp(p.CodeDevise())));
}

// A side, a document kind, prefix and number as the payments' key 0 compares them, letters in
// one case: a key that minds case is only stricter.
std::string ReferencePaiement(uint8_t cote, uint8_t kind, std::string_view prefixe,
                              int32_t numero) {
    std::string reference{char(cote), char(kind)};
    for (const char c : prefixe)
        reference += ToUpperChar(c);
    reference.append(reinterpret_cast<const char*>(&numero), sizeof numero);
    return reference;
}

// The references (ReferencePaiement) of every payment under the sides a document looks for its
// payments on, found in one walk: a document without any there, under its own kind or none,
// looks for none.
std::unordered_set<std::string> ReferencesPaiements(EDataTable& paiements) {
    std::unordered_set<std::string> references;
    for (const uint8_t cote :
         {SidePaiement(kFacture), SidePaiement(kTicket), SidePaiement(kFactureFournisseur)}) {
        const unsigned char key[] = {cote};
        paiements.SetCurKey(0);
        paiements.SetKeyRange(0, key, sizeof key, nullptr, 0);
        ForEachRecord(paiements, [&] {
            const tx::rec::Paiement p(paiements.GetBuffer());
            references.insert(ReferencePaiement(cote, p.TypePiece(), p.Prefixe(), p.Numero()));
            return true;
        });
    }
    return references;
}

// The document's payments, else those recorded without its kind, looked for only when
// `references` holds theirs (ReferencesPaiements). They are found first, since the key of the
// latter changes with the kind they get, through `ordre`, a table object of the payments' table
// that works out none of a payment's computed fields, then each read once by its position.
void ConvertirPaiements(CPiece& pieces, CPaiement& paiements, EDataTable& ordre, CDevises& devises,
                        const std::unordered_set<std::string>& references,
                        const ConversionPaiements& conversion) {
    const tx::rec::Piece piece = pieces.Rec();
    const uint8_t kind = piece.TypePiece();
    std::vector<int32_t> positions;
    if (references.contains(
            ReferencePaiement(SidePaiement(kind), kind, piece.Prefixe(), piece.Numero()))) {
        pieces.SetKeyRangePaiements(&ordre);
        positions = PositionsOf(ordre);
    }
    const uint8_t cote = CotePaiementSansType(int8_t(kind));
    if (positions.empty() &&
        references.contains(ReferencePaiement(cote, 0, piece.Prefixe(), piece.Numero()))) {
        unsigned char key[1 + sizeof(sPieceKey)] = {};
        key[0] = cote;
        std::memcpy(key + 2, pieces.GetBuffer() + 1, sizeof(sPieceKey) - 1);
        ordre.SetKeyRange(0, key, sizeof key, nullptr, 0);
        positions = PositionsOf(ordre);
    }
    for (int32_t pos : positions)
        if (paiements.RePos(pos) >= 0)
            EcritPaiement(paiements, pos, devises, piece, conversion);
}

} // namespace

int32_t DeviseIN(CDevises& devises, std::string_view code) {
    unsigned char key[CDevises::kCodeLength] = {};
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    return devises.GetEqualKey(key, 0, sizeof key) >= 0 ? devises.Rec().DeviseIN() : 0;
}

double Arrondi(double value, int decimales) {
    RoundDecimals(value, decimales);
    return value;
}

Chaine DateTexte(const EDate& date) {
    // Day, month and year in the short form.
    return date.DateToString(1);
}

void ConversionPaiements::Ecrit(int32_t result, const Chaine& what) const {
    if (Written(result))
        return;
    Chaine line;
    line.FormatRes(tx::res::ids::kEnregistrementRefuse, what.c_str());
    AppendOpenError(dossier, line);
}

void ConvertirPieces(ConversionPaiements& conversion) {
    CPiece pieces;
    CGEcheance echeances;
    CPaiement paiements;
    EDataTable ordrePaiements{int(tx::rec::Paiement::kTable)};
    CDevises devises;
    // In the order of their key 2, which holds the currency that the phase fills in: the
    // documents are found first, through a table object of their table that works out none of
    // a document's computed fields, then each read once by its position.
    EDataTable ordre{int(tx::rec::Piece::kTable)};
    WalkWholeTable(ordre, 2);
    const std::vector<int32_t> positions = PositionsOf(ordre);
    const std::unordered_set<std::string> avecComposants = PiecesAvecComposants();
    const std::unordered_set<std::string> avecEcheances = PiecesAvecEcheances();
    const std::unordered_set<std::string> references = ReferencesPaiements(ordrePaiements);
    conversion.progress.Begin(1, pieces);
    TraitementLot lot;
    for (int32_t pos : positions) {
        if (pieces.RePos(pos) < 0)
            continue;
        tx::rec::Piece piece = pieces.Rec();
        const Chaine titre = pieces.GetTitre(false);
        conversion.progress.Step(titre, DateTexte(piece.DatePiece()));
        const bool remplie = piece.CodeDevise().empty();
        if (remplie)
            piece.SetCodeDevise(conversion.devise.c_str());
        const bool tauxUn =
            TexteChamp(piece.CodeDevise()) == conversion.devise && piece.TauxDevise() != 1;
        if (tauxUn)
            piece.SetTauxDevise(1);
        if (remplie || tauxUn)
            conversion.Ecrit(pieces.Update(pos), titre + " " + DateTexte(piece.DatePiece()));
        ConvertirLignes(pieces, titre, conversion, avecComposants);
        if (avecEcheances.contains(ClePiece(pieces.GetBuffer())))
            ConvertirEcheances(pieces, echeances, conversion);
        ConvertirPaiements(pieces, paiements, ordrePaiements, devises, references, conversion);
    }
}

bool ConvertirPaiementsEcheances(const Chaine& dataFolder, IProgressDlg* progress) {
    ConversionPaiements conversion{
        AppTables::Get().DeviseDossier(),
        AppTables::Get().DepotDefaut(),
        AppContext::Get().precisions.montant,
        PhaseProgress(progress, kPhasesPaiements,
                      tx::core::ResourceText(tx::res::ids::kVerificationEnCours)),
        {},
        dataFolder};
    // No line goes to the due dates' log: it is only emptied.
    DossierLogFile echeancesLog;
    if (!dataFolder.IsEmpty()) {
        conversion.paiementsLog.Open(dataFolder, "Paiements.log", false);
        echeancesLog.Open(dataFolder, "Echeances.log", false);
    }
    ConvertirPieces(conversion);
    ConvertirPaiementsLibres(conversion);
    conversion.paiementsLog.Close();
    ConvertirFiches(conversion);
    return true;
}

} // namespace tx::upgrade
