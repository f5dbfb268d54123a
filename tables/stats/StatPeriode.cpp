// Period figures of an item-side statistics code.
#include "tables/stats/StatPeriode.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/items/ArticleSociete.h"

namespace tx::stats {

namespace {

using Annees = std::vector<std::vector<unsigned char>>;

// Adds one month, numbered from 1, of a year record to the figures. Paire::Ajoute skips absent
// pairs itself; the single amounts are tested here. With 8 bytes a month, March lies 16 bytes
// after the array's offset.
void AjouteMois(StatFigures& f, const StatLayout& l, const unsigned char* r, int month) {
    f.entrees.Ajoute(r, l.entrees, month);
    f.sorties.Ajoute(r, l.sorties, month);
    f.ventes.Ajoute(r, l.ventes, month);
    f.cdeClients.Ajoute(r, l.cdeClients, month);
    f.cdeFourn.Ajoute(r, l.cdeFourn, month);
    f.caisse.Ajoute(r, l.caisse, month);
    const std::pair<double*, int> singles[] = {{&f.netHT, l.ventesNetHT},
                                               {&f.marge, l.ventesMarge},
                                               {&f.qteBase, l.ventesQteBase},
                                               {&f.caisseNetHT, l.caisseNetHT},
                                               {&f.caisseMarge, l.caisseMarge}};
    for (auto [value, offset] : singles)
        if (offset >= 0)
            *value += LitDouble(r, offset + 8 * (month - 1));
}

double Arrondi(double v, int decimals) {
    RoundDecimals(v, decimals);
    return v;
}

// The monthly columns: the end date moved back one month at a time, as long as it stays in
// the period, puts its month's figures on its column.
void RemplitColonnes(StatPeriode& r, const StatLayout& l, const Annees& annees, const EDate& debut,
                     const EDate& fin) {
    // Both end months count: November 2023 to February 2024 gives 12 + 2 - 11 + 1 = 4.
    const int n = 12 * (fin.year - debut.year) + fin.month - debut.month + 1;
    for (int i = 0; i < n; ++i) {
        EDate d = fin;
        d.SetNbMonths(-i);
        // The whole date is compared, day included. Going back from 10 February 2024 with a start
        // of 15 November 2023, 10 December is kept and 10 November is passed over.
        if (d < debut)
            continue;
        // Step 0 goes to column 11, step 11 to column 0 and step 12 to column 11 again. The
        // assignment below clears the column, so an older month replaces the newer one instead of
        // adding to it.
        ColonneMois& c = r.colonnes[size_t(11 - i % 12)];
        c = ColonneMois{true, d.month, d.year, {}};
        // Index 0 is the end year and each further index one year earlier. A month whose year is
        // not loaded keeps its column, with zero figures.
        const size_t index = size_t(fin.year - d.year);
        if (index < annees.size())
            AjouteMois(c.f, l, annees[index].data(), d.month);
    }
}

// The twelve months that end with the end month, as far back as years are loaded.
void RemplitDouzeMois(StatPeriode& r, const StatLayout& l, const Annees& annees, const EDate& fin) {
    size_t index = 0;
    for (int c = 11; c >= 0; --c) {
        // With March as the end month, columns 11, 10 and 9 give 3, 2 and 1, and column 8 gives
        // 12. Reaching December means stepping into the year before, except on column 11, where
        // December is the end month itself.
        const int mois = (fin.month + c) % 12 + 1;
        if (mois == 12 && c < 11)
            ++index;
        if (index >= annees.size())
            return;
        ColonneMois& col = r.colonnes[size_t(c)];
        col = ColonneMois{true, mois, fin.year - int(index), {}};
        AjouteMois(col.f, l, annees[index].data(), mois);
    }
}

// The inventory base the stock at the end starts from: the latest one on file, or the sum of
// all of them.
Paire BaseInventaire(const StatLayout& l, const Annees& annees, bool somme) {
    // Runs from the oldest year to the newest, so the last base that is not zero wins. Bases of 10
    // in 2022 and none in 2023 and 2024 give 10. A year with both figures at zero counts as having
    // no base. The layout must have both inventory offsets, as they are read without a test for
    // absence.
    Paire base;
    for (size_t i = annees.size(); i-- > 0;) {
        const unsigned char* rec = annees[i].data();
        const Paire annee{LitDouble(rec, l.inventaireQte), LitDouble(rec, l.inventaireVal)};
        if (somme)
            base.Somme(annee);
        else if (annee.qte != 0 || annee.val != 0)
            base = annee;
    }
    return base;
}

} // namespace

// Quantity and value lie side by side, 16 bytes a month: March's quantity is at offset + 32 and
// its value at offset + 40.
void Paire::Ajoute(const unsigned char* record, int offset, int month) {
    if (offset < 0)
        return;
    qte += LitDouble(record, offset + 16 * (month - 1));
    val += LitDouble(record, offset + 16 * (month - 1) + 8);
}

// A figure added to the structure must be added here too, or it is lost from Fin and from the
// totals over warehouses.
void StatFigures::Somme(const StatFigures& o) {
    for (auto [a, b] : {std::pair{&entrees, &o.entrees}, std::pair{&sorties, &o.sorties},
                        std::pair{&ventes, &o.ventes}, std::pair{&cdeClients, &o.cdeClients},
                        std::pair{&cdeFourn, &o.cdeFourn}, std::pair{&caisse, &o.caisse}})
        a->Somme(*b);
    netHT += o.netHT;
    marge += o.marge;
    qteBase += o.qteBase;
    caisseNetHT += o.caisseNetHT;
    caisseMarge += o.caisseMarge;
}

StatFigures StatPeriode::Fin() const {
    StatFigures f = ouverture;
    f.Somme(periode);
    return f;
}

// Four pieces valued at -12 with a cost price of 5 become 20. With the default cost price of 0 the
// value becomes 0.
double ValeurPositive(double qte, double val, double prixRevient) {
    return qte > 0 && val < 0 ? qte * prixRevient : val;
}

StatPeriode CalculePeriode(CStatAnnee& table, std::string_view code, std::string_view depot,
                           EDate debut, EDate fin, double prixRevient,
                           const ReglesPeriode& regles) {
    if (!debut.IsValid())
        debut.Today();
    if (!fin.IsValid())
        fin.Today();
    StatPeriode r;
    // An end before the start gives blank figures, with `trouve` false.
    if (fin < debut)
        return r;
    const StatLayout& l = table.Layout();
    const auto annees = table.ChargeAnnees(code, depot, fin.year);
    r.trouve = !annees.empty();
    // From the oldest year up: months before the start open, months up to the end count.
    for (size_t i = annees.size(); i-- > 0;) {
        const unsigned char* rec = annees[i].data();
        const int year = fin.year - int(i);
        for (int m = 1; m <= 12; ++m) {
            // Only months are compared, so the first and last months count whole. From 15 March to
            // 10 May 2024, March to May go to the period, earlier months to the opening, and June
            // onwards nowhere.
            if (year > debut.year || (year == debut.year && m >= debut.month)) {
                if (year < fin.year || m <= fin.month)
                    AjouteMois(r.periode, l, rec, m);
            } else {
                AjouteMois(r.ouverture, l, rec, m);
            }
        }
    }
    r.inventaire = BaseInventaire(l, annees, regles.sommeBases);
    if (regles.douzeMois)
        RemplitDouzeMois(r, l, annees, fin);
    else
        RemplitColonnes(r, l, annees, debut, fin);
    const Precisions& p = AppContext::Get().precisions;
    // The stock needs all movements up to the end, so it uses opening plus period: a base of 10,
    // entries of 5 and exits of 3 give 12. At zero or below, the value stays 0.
    const StatFigures f = r.Fin();
    r.stock.qte = Arrondi(r.inventaire.qte + f.entrees.qte - f.sorties.qte, p.quantite);
    if (r.stock.qte > 0)
        r.stock.val = ValeurPositive(
            r.stock.qte, Arrondi(r.inventaire.val + f.entrees.val - f.sorties.val, p.montant),
            prixRevient);
    // Starts from the rounded stock. A stock of 12 with 6 on order from suppliers and 20 ordered
    // by customers gives -2, and its value stays 0.
    r.stockVirtuel.qte = Arrondi(r.stock.qte + f.cdeFourn.qte - f.cdeClients.qte, p.quantite);
    if (r.stockVirtuel.qte > 0)
        r.stockVirtuel.val = Arrondi(r.stock.val + f.cdeFourn.val - f.cdeClients.val, p.montant);
    return r;
}

// Stock values are settled per warehouse before they are summed: -2 pieces in one and 5 worth 50
// in another give 3 worth 50. The monthly columns are not summed and stay blank. The list is read
// from index 1, so its entry 0 takes no part.
StatPeriode CalculePeriodeDepots(CStatAnnee& table, std::string_view code, EDate debut, EDate fin) {
    StatPeriode total;
    const auto& depots = ArticleSociete::Get().depots;
    for (size_t i = 1; i < depots.size(); ++i) {
        const StatPeriode p = CalculePeriode(table, code, depots[i].c_str(), debut, fin);
        total.trouve = total.trouve || p.trouve;
        total.ouverture.Somme(p.ouverture);
        total.periode.Somme(p.periode);
        total.inventaire.Somme(p.inventaire);
        total.stock.Somme(p.stock);
        total.stockVirtuel.Somme(p.stockVirtuel);
    }
    return total;
}

} // namespace tx::stats
