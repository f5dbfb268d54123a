// The stock figures of an item, derived after each read from the counters that the stock
// posting keeps: stock, stock after orders, their values, the average cost and the proposed
// replenishment quantity.
#include "tables/items/CArticle.h"

#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "tables/items/ArticleSociete.h"

#include <cmath>

namespace {

double Arrondi(double v, int decimals) {
    RoundDecimals(v, decimals);
    return v;
}

// Stock = inventory + entries - exits; stock after orders adds supplier orders and takes off
// customer orders. No stock is worth nothing: the value of a stock of 0 is 0 rather than what
// an earlier read left, so that the record depends on its counters only.
struct Figures {
    double stock, valeur, virtuel, valeurVirtuel;
};

void Calcule(Figures& f, double qteInv, double valInv, double qteEnt, double valEnt, double qteSor,
             double valSor, double qteFrn, double valFrn, double qteCli, double valCli) {
    const int q = AppContext::Get().precisions.quantite;
    const int m = AppContext::Get().precisions.montant;
    f.stock = Arrondi(qteInv + qteEnt - qteSor, q);
    f.valeur = f.stock != 0 ? Arrondi(valInv + valEnt - valSor, m) : 0;
    f.virtuel = Arrondi(f.stock + qteFrn - qteCli, q);
    f.valeurVirtuel = f.virtuel != 0 ? Arrondi(f.valeur + valFrn - valCli, m) : 0;
}

} // namespace

void CArticle::CalcStocks() {
    tx::rec::Article a = Rec();
    if (ArticleSociete::Get().MultiDepot()) {
        for (int k = 0; k < 5 && !a.StockDepotCode(k).empty(); ++k) {
            Figures f{};
            Calcule(f, a.StockDepotQteInventaire(k), a.StockDepotValInventaire(k),
                    a.StockDepotQteEntrees(k), a.StockDepotValEntrees(k), a.StockDepotQteSorties(k),
                    a.StockDepotValSorties(k), a.StockDepotQteCdeFourn(k),
                    a.StockDepotValCdeFourn(k), a.StockDepotQteCdeClient(k),
                    a.StockDepotValCdeClient(k));
            a.SetStockReelDepot(k, f.stock);
            a.SetValStockDepot(k, f.valeur);
            a.SetStockVirtuelDepot(k, f.virtuel);
            a.SetValStockVirtuelDepot(k, f.valeurVirtuel);
        }
    }
    Figures f{};
    Calcule(f, a.QteInventaire(), a.ValInventaire(), a.QteEntrees(), a.ValEntrees(), a.QteSorties(),
            a.ValSorties(), a.QteCdeFourn(), a.ValCdeFourn(), a.QteCdeClient(), a.ValCdeClient());
    a.SetStockReel(f.stock);
    a.SetValStockReel(f.valeur);
    a.SetStockVirtuel(f.virtuel);
    a.SetValStockVirtuel(f.valeurVirtuel);
    a.SetQteVentesMag(a.QteVentesTickets());
    a.SetValVentesMag(a.ValVentesTickets());
}

void CArticle::CalcFiguresStock() {
    CalcStocks();
    CalcPUMP();
    CalcReapproDefaut();
}

double CArticle::CoutMoyen(double valeur, double stock) const {
    if (valeur > 0 && stock > 0)
        return valeur / stock;
    return bSansCoutParDefaut ? 0 : Rec().PxRevient();
}

void CArticle::CalcPUMP() {
    tx::rec::Article a = Rec();
    a.SetPUMP(CoutDernierAchat() ? a.DernierPxAchat() : CoutMoyen(a.ValStockReel(), a.StockReel()));
    if (ArticleSociete::Get().MultiDepot())
        for (int k = 0; k < 5; ++k)
            a.SetPUMPDepot(k, CoutMoyen(a.ValStockDepot(k), a.StockReelDepot(k)));
}

bool CArticle::CoutDernierAchat() const {
    const tx::rec::Article a = Rec();
    const tx::rec::Famille f = m_famille.Rec();
    return !a.CodeFam().empty() && f.CodeFam() == a.CodeFam() && f.bCoutDernierAchat() != 0;
}

void CArticle::CalcQteReappro(const Reappro& r) {
    tx::rec::Article a = Rec();
    a.SetQteAReapprovisionner(0);
    const double projete =
        r.stock - r.deduction + r.commandesFourn - r.commandesClients - r.consommation;
    if (!(projete <= r.mini && projete < r.maxi))
        return;
    double quantite = r.maxi - projete;
    if (const double multiple = r.multiple; multiple != 0) {
        const double parts = quantite / multiple;
        const double entier = std::round(parts);
        // A quantity within rounding noise of a whole multiple is that multiple.
        if (std::fabs(parts - entier) > 1e-9)
            quantite = std::ceil(parts) * multiple;
    }
    a.SetQteAReapprovisionner(Arrondi(quantite, AppContext::Get().precisions.quantite));
}

// After each read: the item's own counters and settings; in multi-warehouse mode, without a
// warehouse, no minimum, maximum or multiple apply.
void CArticle::CalcReapproDefaut() {
    const tx::rec::Article a = Rec();
    Reappro r;
    const bool multi = ArticleSociete::Get().MultiDepot();
    r.stock = multi ? a.QteStock() : a.StockReel();
    r.commandesFourn = a.QteCdeFourn();
    r.commandesClients = a.QteCdeClient();
    if (!multi) {
        r.mini = a.StockMini();
        r.maxi = a.StockMaxi();
        r.multiple = a.MultipleReappro();
    }
    CalcQteReappro(r);
}
