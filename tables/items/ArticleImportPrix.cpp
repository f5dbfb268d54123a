// Import of items, prices: a new item has its selling prices derived from what the file
// gives; an existing item keeps its prices unless the import updates them, and then the chosen
// selling prices are recomputed in the new set and in the current set by the tariff rule.
#include "fields/ErFieldComposite.h"
#include "fields/ImportValue.h"
#include "platform/engine/EDate.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCalculPrix.h"
#include "tables/reference/ImportHelpers.h"
#include "tables/reference/ImportOptions.h"

using tx::imports::HasImported;

namespace {

// Whether the file brings one of the new prices (the pending set).
bool NouveauxPrixImportes(const ErFieldComposite& record) {
    // The presence of a column counts, not its value. "NouveauPxVenteHT0" matches the first
    // prefix; "DateNouveauxPrix" matches neither, so a date alone does not start the pending set.
    for (int i = 0; i < record.GetCount(); ++i) {
        const Chaine& name = record.GetAt(i).GetName();
        if (name.Left(7) == "Nouveau" || name.Left(18) == "TauxNouveauCodeTVA")
            return true;
    }
    return false;
}

// The index counts from 0: Indexed("NouveauCodeTVA", 2) gives "NouveauCodeTVA2", the column of the
// third tariff.
Chaine Indexed(const char* name, int n) {
    Chaine text;
    text.Format("%s%d", name, n);
    return text;
}

// Finds the VAT code of a rate by exact comparison. When two entries hold the same rate the lower
// index wins; -1 means that no entry has it.
int TvaIndex(const std::array<double, 10>& rates, double value) {
    for (int i = 0; i < 10; ++i)
        if (rates[static_cast<size_t>(i)] == value)
            return i;
    return -1;
}

} // namespace

// Applies one rule to tariff `n`, in the pending set when `nouveau` is true. The tests are in
// order of precedence and the first that holds ends the method, so moving a branch changes the
// result for imports with several options set.
void CArticle::RegleTarif(int n, bool nouveau, const EArticleAuxImport& o) {
    CCalculPrix& c = *CalculPrix();
    if (o.RecalcCoeff && o.ImportPxAchat) {
        c.CalcCoeff(n, nouveau);
        return;
    }
    // With an imported coefficient this branch is skipped, so that a branch below can still work
    // the price out.
    if (o.RecalcPxVenteHT && !o.ImportCoeff) {
        c.ArrondirPrix(n, nouveau);
        return;
    }
    if (o.ImportPxVenteTTC) {
        // When both recalculations are asked for, the price excluding tax takes precedence and the
        // coefficient is left alone.
        const bool recalcCoeff = o.RecalcCoeff && !o.RecalcPxVenteHT;
        c.CalcPrixHT(n, recalcCoeff, nouveau);
        if (!o.RecalcPxVenteHT && !o.RecalcCoeff)
            c.CalcRevientDepuisCoeff(nouveau);
        c.ArrondirPrix(n, nouveau);
        return;
    }
    if (o.ImportPxVenteHT) {
        if (!nouveau)
            c.CalcPrixTTC(n, false);
        if (o.RecalcPxAchat)
            c.CalcRevientDepuisCoeff(nouveau);
        c.CalcPrixVente(n, o.RecalcCoeff, nouveau, 0);
        c.ArrondirPrix(n, nouveau);
        return;
    }
    if (o.ImportCoeff) {
        c.CalcPrixVente(n, false, nouveau, 0);
        c.ArrondirPrix(n, nouveau);
    }
}

// Takes one of three paths: a new item is completed, an existing item without MajTarifs gets its
// stored prices back from `avant`, and otherwise both price sets are recomputed. `avant` must hold
// the whole item record as it was before the import.
void CArticle::ImporteTarifs(const ErFieldComposite& record, const EArticleAuxImport& o,
                             const std::vector<unsigned char>& avant, bool exists) {
    tx::rec::Article a = Rec();
    CCalculPrix& c = *CalculPrix();
    if (!exists) {
        for (int n = 0; n < 5; ++n) {
            // Without a purchase price there is nothing to derive from, so the tariff is only
            // rounded.
            if (a.PxAchat() != 0) {
                c.CalcPrixRevient(false);
                // A price given only including tax is worked back to the price excluding tax. In
                // the other cases CalcPrixVente runs, and is asked for the coefficient only when
                // that is 0.
                if (a.PxVenteHT(n) == 0 && a.PxVenteTTC(n) != 0)
                    c.CalcPrixHT(n, false, false);
                else
                    c.CalcPrixVente(n, a.Coeff(n) == 0, false, 0);
            }
            c.ArrondirPrix(n, false);
        }
        return;
    }
    if (!o.MajTarifs) {
        const tx::rec::Article stocke(const_cast<unsigned char*>(avant.data()));
        a.SetPxAchat(stocke.PxAchat());
        for (int n = 0; n < 5; ++n) {
            a.SetPxVenteHT(n, stocke.PxVenteHT(n));
            a.SetCoeff(n, stocke.Coeff(n));
            a.SetCodeTVA(n, stocke.CodeTVA(n));
        }
        // The cost is rebuilt from the restored purchase price and the approach costs now in the
        // record: 10 and 2 give 12.
        a.SetPxRevient(a.FraisApproche() + a.PxAchat());
        return;
    }
    ChargeDefautsFamille();
    // NumTarifMaj counts from 1: 3 gives first and last index 2, so one tariff is treated; 0 or 7
    // gives 0 to 4, all five.
    const int premier = o.NumTarifMaj >= 1 && o.NumTarifMaj <= 5 ? o.NumTarifMaj - 1 : 0;
    const int dernier = o.NumTarifMaj >= 1 && o.NumTarifMaj <= 5 ? premier : 4;
    if (NouveauxPrixImportes(record)) {
        if (!HasImported(record, "DateNouveauxPrix")) {
            EDate today;
            today.Today();
            a.SetDateNouveauxPrix(today);
        }
        // Must come before CalcPrixRevient(true), so that the pending cost does not start from an
        // empty purchase price.
        if (a.NouveauPrixAchat() == 0)
            a.SetNouveauPrixAchat(a.PxAchat());
        for (int n = 0; n < 5; ++n) {
            // A price without a coefficient gets the neutral coefficient 1, unless the import asks
            // for coefficients to be reset.
            if (!o.RazCoeff && (a.NouveauPxVenteHT(n) != 0 || a.NouveauPxVenteTTC(n) != 0) &&
                a.NouveauCoeff(n) == 0)
                a.SetNouveauCoeff(n, 1);
            const Chaine taux = Indexed("TauxNouveauCodeTVA", n);
            if (HasImported(record, taux)) {
                const int i = TvaIndex(ArticleSociete::Get().tauxTva,
                                       tx::fields::ImportedNumber(record, taux));
                // An imported rate that matches no company rate leaves the pending code as it
                // stands.
                if (i >= 0)
                    a.SetNouveauCodeTVA(n, static_cast<uint8_t>(i));
            } else if (!HasImported(record, Indexed("NouveauCodeTVA", n))) {
                a.SetNouveauCodeTVA(n, a.CodeTVA(n));
            }
            // VAT codes index ten entries, 0 to 9; a value outside falls back to the current code
            // of the tariff.
            if (a.NouveauCodeTVA(n) >= 10)
                a.SetNouveauCodeTVA(n, a.CodeTVA(n));
        }
        c.CalcPrixRevient(true);
        if (!o.ImportPxAchat && o.ImportCoeff && !o.RecalcPxVenteHT)
            c.CalcRevientDepuisCoeff(true);
        // The preparation above covers all five tariffs, but the rule runs only on the chosen
        // ones.
        for (int n = premier; n <= dernier; ++n)
            RegleTarif(n, true, o);
    }
    for (int n = 0; n < 5; ++n)
        if (!o.RazCoeff && (a.PxVenteHT(n) != 0 || a.PxVenteTTC(n) != 0) && a.Coeff(n) == 0)
            a.SetCoeff(n, 1);
    if (o.ImportPxAchat) {
        c.CalcPrixRevient(false);
        if (o.RecopiePxAchatFournPrincipal)
            RecopiePxAchatLiensPrincipaux();
    } else if (o.ImportCoeff && !o.RecalcPxVenteHT) {
        c.CalcRevientDepuisCoeff(false);
    }
    // Runs after the cost has been settled above, since the rules build on it.
    for (int n = premier; n <= dernier; ++n)
        RegleTarif(n, false, o);
}

// Gives the item's purchase price to each of its supplier links marked as principal; the other
// links keep theirs.
void CArticle::RecopiePxAchatLiensPrincipaux() {
    CArtFourn liens;
    liens.SetRangeArticle(Rec().Code());
    for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext()) {
        if (liens.Rec().FournPrincipal() == 0)
            continue;
        liens.Rec().SetPxAchatFourn(Rec().PxAchat());
        liens.Update(pos);
    }
}
