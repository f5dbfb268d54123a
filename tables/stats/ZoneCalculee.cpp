// The computed area of item-side statistics records.
#include "tables/stats/ZoneCalculee.h"

#include "core/Durations.h"
#include "core/LanguageInfos.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"

#include <cstring>
#include <string>

namespace tx::stats {

namespace {

// Room for 20 characters and the closing zero.
constexpr int kTexte = 21;

// The quantity goes at `at` and the value 8 bytes further. The sums and tests below reach a pair's
// value with the same + 8, so the two must stay adjacent.
void EcritPaire(unsigned char* b, int at, const Paire& p) {
    EcritDouble(b, at, p.qte);
    EcritDouble(b, at + 8, p.val);
}

// Element c of a group: pairs 16 bytes apart, single figures 8, texts 21.
struct Element {
    // For a group that is not repeated, c is 0 and the group's own offsets apply. For column 3 a
    // pair starts 48 bytes after its offset, a single figure 24 and the text 63.
    unsigned char* b;
    const GroupeFigures& g;
    int c;

    int Paire(int offset) const { return offset + 16 * c; }
    int Simple(int offset) const { return offset + 8 * c; }
    int Texte() const { return g.heures + kTexte * c; }

    // `simple` on each single figure, `paire` on the first double of each pair.
    template <class F, class G> void ChaqueDouble(F&& simple, G&& paire) const {
        for (int o : {g.entrees, g.sorties, g.ventes, g.cdeClients, g.cdeFourn, g.caisse})
            paire(Paire(o));
        for (int o : {g.netHT, g.marge, g.qteBase, g.caisseNetHT, g.caisseMarge})
            simple(Simple(o));
    }

    // Writes the doubles only. The hours text is left to EcritHeures, which needs the sales
    // quantity to be in the buffer already.
    void Ecrit(const StatFigures& f) const {
        const std::pair<int, const tx::stats::Paire*> paires[] = {
            {g.entrees, &f.entrees},       {g.sorties, &f.sorties},   {g.ventes, &f.ventes},
            {g.cdeClients, &f.cdeClients}, {g.cdeFourn, &f.cdeFourn}, {g.caisse, &f.caisse}};
        for (auto [o, p] : paires)
            EcritPaire(b, Paire(o), *p);
        const std::pair<int, double> simples[] = {{g.netHT, f.netHT},
                                                  {g.marge, f.marge},
                                                  {g.qteBase, f.qteBase},
                                                  {g.caisseNetHT, f.caisseNetHT},
                                                  {g.caisseMarge, f.caisseMarge}};
        for (auto [o, v] : simples)
            EcritDouble(b, Simple(o), v);
    }
    // The sales quantity as hours and minutes; a zero quantity leaves its text alone.
    void EcritHeures() const {
        const double qte = LitDouble(b, Paire(g.ventes));
        if (qte == 0)
            return;
        const Chaine texte = FormatHoursMinutes(qte);
        EcritTexte(b, Texte(), texte.c_str());
    }
    static void EcritTexte(unsigned char* b, int at, const char* texte) {
        // Clearing the whole field first removes the tail of a longer earlier text, and copying at
        // most 20 characters keeps the last byte zero.
        std::memset(b + at, 0, kTexte);
        std::strncpy(reinterpret_cast<char*>(b + at), texte, kTexte - 1);
    }
};

tx::stats::Paire LitPaire(const unsigned char* b, int at) {
    return {LitDouble(b, at), LitDouble(b, at + 8)};
}

// Adds the double of `o` into the one of `b` at the same offset, so both records must share one
// layout.
void Ajoute(unsigned char* b, const unsigned char* o, int at) {
    EcritDouble(b, at, LitDouble(b, at) + LitDouble(o, at));
}

} // namespace

std::string LibelleMois(int mois, int annee) {
    // Months count from 1 and the names from 0: month 2 reads index 1. A month of 0 would turn
    // into a huge index, so callers must pass 1 to 12.
    const Chaine& nom = ELanguageInfos().MonthNames(true)[size_t(mois - 1)];
    return std::string(nom.c_str()) + ' ' + std::to_string(annee);
}

void EcritPeriode(unsigned char* b, const ZoneCalculee& z, const StatPeriode& p,
                  const CoutsArticle& couts) {
    const StatFigures fin = p.Fin();
    Element{b, z.ouverture, 0}.Ecrit(p.ouverture);
    Element{b, z.periode, 0}.Ecrit(p.periode);
    Element{b, z.fin, 0}.Ecrit(fin);
    EcritPaire(b, z.ouvSorties2, p.ouverture.sorties);
    EcritPaire(b, z.finSorties2, fin.sorties);
    // The opening stock is not given by the period but derived: 10 in and 4 out leave 6. The
    // difference of the values goes through ValeurPositive with that quantity and the cost price.
    const double qteOuv = p.ouverture.entrees.qte - p.ouverture.sorties.qte;
    EcritPaire(b, z.ouvStock,
               {qteOuv, ValeurPositive(qteOuv, p.ouverture.entrees.val - p.ouverture.sorties.val,
                                       couts.prixRevient)});
    EcritPaire(b, z.inventaireAppliquee, p.inventaire);
    EcritPaire(b, z.stockFin, p.stock);
    EcritPaire(b, z.stockVirtuel, p.stockVirtuel);
    // An average cost of 0 counts as unknown and the cost price replaces it: 5 in stock with an
    // average of 0 and a cost price of 4 are worth 20. A stock of zero or less is written as 0.
    const double cout = couts.cmp != 0 ? couts.cmp : couts.prixRevient;
    if (z.stockCMP != kAbsent)
        EcritDouble(b, z.stockCMP, p.stock.qte > 0 ? p.stock.qte * cout : 0);
    for (size_t c = 0; c < p.colonnes.size(); ++c) {
        const ColonneMois& col = p.colonnes[c];
        // Skipping leaves the column's figures, net movement and label as the buffer had them.
        if (!col.ecrite)
            continue;
        const Element e{b, z.colonnes, int(c)};
        e.Ecrit(col.f);
        const double qte = col.f.entrees.qte - col.f.sorties.qte;
        EcritPaire(
            b, e.Paire(z.mouvementNet),
            {qte, ValeurPositive(qte, col.f.entrees.val - col.f.sorties.val, couts.prixRevient)});
        Element::EcritTexte(b, z.libelles + kTexte * int(c),
                            LibelleMois(col.mois, col.annee).c_str());
    }
    // Runs over all twelve columns, not just those written above, because it works from the
    // quantities now in the buffer. It has to come after the writes, or the texts would describe
    // the previous figures.
    for (int c = 0; c < 12; ++c)
        Element{b, z.colonnes, c}.EcritHeures();
    for (const GroupeFigures* g : {&z.ouverture, &z.fin, &z.periode})
        Element{b, *g, 0}.EcritHeures();
}

void ResetCumuls(unsigned char* b, const ZoneCalculee& z, const StatLayout& l) {
    // The stored accumulators are taken to end with the twelve doubles at caisseMarge. With a key
    // of 30 bytes and caisseMarge at 1000, bytes 30 to 1095 are cleared. An accumulator placed
    // after that array in the layout would escape the reset.
    const int finCumuls = l.caisseMarge + 8 * 12;
    std::memset(b + l.KeyLength(), 0, size_t(finCumuls - int(l.KeyLength())));
    ResetZone(b, z);
}

void ResetZone(unsigned char* b, const ZoneCalculee& z) {
    // The computed area goes whole except its texts.
    const std::pair<int, int> textes[] = {{z.ouverture.heures, kTexte},
                                          {z.periode.heures, kTexte},
                                          {z.fin.heures, kTexte},
                                          {z.colonnes.heures, 12 * kTexte},
                                          {z.libelles, 12 * kTexte}};
    // The texts lie among the figures, so they are set aside while the area is cleared in one go,
    // then put back.
    std::string gardes;
    for (auto [at, n] : textes)
        gardes.append(reinterpret_cast<const char*>(b + at), size_t(n));
    std::memset(b + z.stored, 0, size_t(z.buffer - z.stored));
    size_t lu = 0;
    // Reads the saved bytes back in the order they were appended; `lu` is the start of the next
    // text in `gardes`.
    for (auto [at, n] : textes) {
        std::memcpy(b + at, gardes.data() + lu, size_t(n));
        lu += size_t(n);
    }
}

// `o` is not read-only: its average unit value may be rewritten at the end. The labels are taken
// from `o` wherever it has one, so the last record added decides them.
void AddCumuls(unsigned char* b, unsigned char* o, const ZoneCalculee& z, bool quantites) {
    // A record that does not reach a column (a warehouse with fewer years) keeps its label.
    for (int c = 0; c < 12; ++c)
        if (o[z.libelles + kTexte * c] != 0)
            std::memcpy(b + z.libelles + kTexte * c, o + z.libelles + kTexte * c, kTexte);
    auto ajoute = [&](int at) { Ajoute(b, o, at); };
    // Receives the offset of a pair's quantity. The value is added in both cases, the quantity
    // only when asked for.
    auto ajoutePaire = [&](int at) {
        if (quantites)
            ajoute(at);
        ajoute(at + 8);
    };
    for (const GroupeFigures* g : {&z.ouverture, &z.periode, &z.fin})
        Element{b, *g, 0}.ChaqueDouble(ajoute, ajoutePaire);
    for (int c = 0; c < 12; ++c) {
        const Element e{b, z.colonnes, c};
        e.ChaqueDouble(ajoute, ajoutePaire);
        // The net movement is not a member of GroupeFigures, so ChaqueDouble does not reach it and
        // it is added here.
        ajoutePaire(e.Paire(z.mouvementNet));
    }
    for (int pair : {z.ouvSorties2, z.ouvStock, z.stockFin, z.stockVirtuel, z.inventaireAppliquee})
        ajoutePaire(pair);
    // Tables without this figure hold kAbsent, which is not a position in the buffer and must not
    // be added at.
    if (z.stockCMP != kAbsent)
        ajoute(z.stockCMP);
    // The average is taken again from the summed stock, since averages cannot be added: 4 for 20
    // and 6 for 40 make 10 for 60, so 6 each. A record whose quantity or value is not positive
    // keeps the unit value it had.
    for (unsigned char* r : {o, b}) {
        const tx::stats::Paire s = LitPaire(r, z.stockFin);
        if (s.qte > 0 && s.val > 0)
            CalcValeurMoyenne(r, z);
    }
}

bool HasStat(unsigned char* b, const ZoneCalculee& z, int mode) {
    const GroupeFigures& ouv = z.ouverture;
    const GroupeFigures& per = z.periode;
    // This mode changes the record: the rounded opening amounts are written back. Rounding comes
    // before the test so that a residue such as 0.001, with two decimals, does not make a record
    // show.
    if (mode == 0) {
        const int decimals = AppContext::Get().precisions.montant;
        for (int at : {ouv.netHT, ouv.marge, ouv.caisseNetHT, ouv.caisseMarge}) {
            double v = LitDouble(b, at);
            RoundDecimals(v, decimals);
            EcritDouble(b, at, v);
        }
        // Of the period's entries both quantity and value count, of its sales pair the quantity
        // alone. The period's amounts are tested unrounded, and the till amounts rounded above are
        // not tested.
        for (int at :
             {ouv.netHT, ouv.marge, per.entrees, per.ventes, per.entrees + 8, per.netHT, per.marge})
            if (LitDouble(b, at) != 0)
                return true;
        return false;
    }
    if (mode != 1)
        return false;
    // A quantity or a value alone is enough, so a movement of value without quantity still shows.
    for (int pair : {z.inventaireAppliquee, ouv.entrees, z.ouvSorties2})
        if (LitDouble(b, pair) != 0 || LitDouble(b, pair + 8) != 0)
            return true;
    for (int c = 0; c < 12; ++c) {
        const Element e{b, z.colonnes, c};
        // Entries and exits are tested apart rather than through the net movement: 5 in and 5 out
        // in a month net to 0 but are still movements.
        for (int pair : {e.Paire(z.colonnes.entrees), e.Paire(z.colonnes.sorties)})
            if (LitDouble(b, pair) != 0 || LitDouble(b, pair + 8) != 0)
                return true;
    }
    return false;
}

void CalcValeurMoyenne(unsigned char* b, const ZoneCalculee& z) {
    const tx::stats::Paire s = LitPaire(b, z.stockFin);
    // Requiring a positive quantity also keeps the division away from zero. 10 for 60 gives 6; a
    // negative stock gives 0.
    EcritDouble(b, z.valeurUnitaire, s.qte > 0 && s.val > 0 ? s.val / s.qte : 0);
}

} // namespace tx::stats
