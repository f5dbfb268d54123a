// Period figures of an item-side statistics code.
#include "tables/stats/StatPeriode.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"

namespace tx::stats {

namespace {

void Somme(Paire& p, const Paire& o) {
    p.qte += o.qte;
    p.val += o.val;
}

void AjouteMois(StatFigures& f, const StatLayout& l, const unsigned char* r, int month) {
    f.entrees.Ajoute(r, l.entrees, month);
    f.sorties.Ajoute(r, l.sorties, month);
    f.ventes.Ajoute(r, l.ventes, month);
    f.cdeClients.Ajoute(r, l.cdeClients, month);
    f.cdeFourn.Ajoute(r, l.cdeFourn, month);
    f.caisse.Ajoute(r, l.caisse, month);
    f.netHT += LitDouble(r, l.ventesNetHT + 8 * (month - 1));
    f.marge += LitDouble(r, l.ventesMarge + 8 * (month - 1));
}

double Arrondi(double v, int decimals) {
    RoundDecimals(v, decimals);
    return v;
}

} // namespace

void Paire::Ajoute(const unsigned char* record, int offset, int month) {
    if (offset < 0)
        return;
    qte += LitDouble(record, offset + 16 * (month - 1));
    val += LitDouble(record, offset + 16 * (month - 1) + 8);
}

StatFigures StatPeriode::Fin() const {
    StatFigures f = ouverture;
    Somme(f.entrees, periode.entrees);
    Somme(f.sorties, periode.sorties);
    Somme(f.ventes, periode.ventes);
    Somme(f.cdeClients, periode.cdeClients);
    Somme(f.cdeFourn, periode.cdeFourn);
    Somme(f.caisse, periode.caisse);
    f.netHT += periode.netHT;
    f.marge += periode.marge;
    return f;
}

StatPeriode CalculePeriode(CStatAnnee& table, std::string_view code, std::string_view depot,
                           EDate debut, EDate fin) {
    if (!debut.IsValid())
        debut.Today();
    if (!fin.IsValid())
        fin.Today();
    StatPeriode r;
    if (fin < debut)
        return r;
    const StatLayout& l = table.Layout();
    const auto annees = table.ChargeAnnees(code, depot, fin.year);
    r.trouve = !annees.empty();
    // From the oldest year up: months before the start open, months up to the end count.
    for (size_t i = annees.size(); i-- > 0;) {
        const unsigned char* rec = annees[i].data();
        const int year = fin.year - int(i);
        const double baseQte = LitDouble(rec, l.inventaireQte);
        const double baseVal = LitDouble(rec, l.inventaireVal);
        if (baseQte != 0 || baseVal != 0)
            r.inventaire = {baseQte, baseVal};
        for (int m = 1; m <= 12; ++m) {
            if (year > debut.year || (year == debut.year && m >= debut.month)) {
                if (year < fin.year || m <= fin.month)
                    AjouteMois(r.periode, l, rec, m);
            } else {
                AjouteMois(r.ouverture, l, rec, m);
            }
        }
    }
    const Precisions& p = AppContext::Get().precisions;
    const StatFigures f = r.Fin();
    r.stock.qte = Arrondi(r.inventaire.qte + f.entrees.qte - f.sorties.qte, p.quantite);
    if (r.stock.qte > 0)
        r.stock.val = Arrondi(r.inventaire.val + f.entrees.val - f.sorties.val, p.montant);
    r.stockVirtuel.qte = Arrondi(r.stock.qte + f.cdeFourn.qte - f.cdeClients.qte, p.quantite);
    if (r.stockVirtuel.qte > 0)
        r.stockVirtuel.val = Arrondi(r.stock.val + f.cdeFourn.val - f.cdeClients.val, p.montant);
    return r;
}

} // namespace tx::stats
