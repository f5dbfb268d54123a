// The automatic replenishment run: the supplier-item links are walked in supplier-code order
// (then item code); each eligible item gets the quantity its stock, pending orders, sales and
// levels call for, ordered from its main supplier (else the first supplier that reaches it),
// and each supplier gets one order. Each order is written whole in a transaction of its own, so
// a stopped or failed run leaves only whole orders; the items given a line stay processed for
// the later runs of the same wizard.
#pragma once

#include "documents/CPiece.h"
#include "platform/engine/EDate.h"
#include "stock/prices/PlageCodes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class CArticle;
class IProgressDlg;
class TableTransaction;

namespace tx::stock {

// What an assembly lacks: item code to the quantity the assembly takes of it.
using ManquesReappro = std::map<std::string, double, std::less<>>;

struct SelectionReappro {
    PlageCodes articles, familles, fournisseurs, collections;
    // When given, only these items are considered, each missing quantity lowering the item's
    // available quantity.
    std::optional<ManquesReappro> manques;
};

struct OptionsReappro {
    // The pending orders taken into account: 0 customer and supplier orders, 1 customer orders
    // only, 2 supplier orders only, 3 none (the current stock only).
    int commandes = 0;
    // The sales of the period are taken off the stock.
    bool ventes = false;
    EDate debut, fin;
    bool sommeil = false, nonFacturables = false;
    EDate dateCommandes;
    // The warehouse of the orders and of the stock worked out.
    std::string depot;
};

class CReapproTraitement {
public:
    enum class Fin { Terminee, Interrompue, Echouee };

    CReapproTraitement();
    ~CReapproTraitement();

    // One walk; the orders it wrote are in Commandes() whatever the end.
    Fin Lance(const SelectionReappro& selection, const OptionsReappro& options,
              IProgressDlg* progress);
    const std::vector<int32_t>& Commandes() const { return m_commandes; }

    // How the stock is projected (0 to 6): the choice of orders, counting the kit components
    // of the open orders when there are any of the kinds taken into account.
    static int ModeCalcul(int commandes);

private:
    // Starts the order of `fournisseur` (a supplier record) in a transaction of its own;
    // false when no number could be had.
    bool NouvelleCommande(const unsigned char* fournisseur, int16_t delaiLien);
    bool AjouteLigneCommande(CArticle& articles, double quantite);
    // Writes the order started when it has lines; false when it could not be written.
    bool TermineCommande();
    // The order in progress is dropped with its lines; its items are no longer processed.
    void AbandonneCommande();

    OptionsReappro m_options;
    CPiece m_commande;
    std::unique_ptr<TableTransaction> m_lot;
    int m_nbLignes = 0;
    std::set<std::string> m_traites;
    std::vector<std::string> m_traitesCommande;
    std::vector<int32_t> m_commandes;
};

} // namespace tx::stock
