/*
 * Turns the company's stock options and an item's remaining quantity into a warning, and the
 * warning into an answer. LitOptionsStock reads the options, Avertit picks the text and the kind
 * of question from them, and Accepte asks the user and returns whether the line may stay. An empty
 * text tells Accepte there is nothing to say, so it passes without a dialog.
 */
#include "entry/lines/AvertissementStock.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"

using tx::core::ResourceText;
namespace ids = tx::res::ids;

namespace tx::entry {
namespace {
// Company options kept outside the named fields: forbid a line short of stock, warn at the
// alert threshold.
constexpr size_t kOptionInterdireRupture = 3551, kOptionAvertirAlerte = 3907;

// The label of the first warehouse of the application's list with that code; null when none.
const InfoDepot* DepotListe(std::string_view code) {
    for (const InfoDepot& depot : AppTables::Get().ListeDepots)
        if (std::string_view(depot.code.c_str()) == code)
            return &depot;
    return nullptr;
}
} // namespace

OptionsStock LitOptionsStock() {
    CSociete societe;
    OptionsStock options;
    // If the company record can't be read, the defaults stand and all four options stay off.
    if (societe.ReadSociete() < 0)
        return options;
    options.avertirRupture = societe.Rec().ControleRuptureStock() != 0;
    options.avertirAlerte = societe.GetBuffer()[kOptionAvertirAlerte] != 0;
    options.interdireRupture = societe.GetBuffer()[kOptionInterdireRupture] != 0;
    options.controleComposes = societe.Rec().bVentilationComposes() != 0;
    return options;
}

Chaine TexteStock(uint32_t id, std::string_view a, std::string_view b, std::string_view c) {
    return Chaine().FormatRes(id, std::string(a).c_str(), std::string(b).c_str(),
                              std::string(c).c_str());
}

Avertissement Avertit(const OptionsStock& options, bool& interdire, std::string_view code,
                      double dispo, double alerte, const std::string* depot) {
    Avertissement a;
    const InfoDepot* parDepot = depot != nullptr ? DepotListe(*depot) : nullptr;
    // Shortage is tested before the threshold, so at most one text results. With 5 left and a
    // threshold of 5 the alert applies; with -1 left it is a shortage, unless that option is off,
    // when the alert may still apply and clears interdire.
    if (options.avertirRupture && dispo < 0) {
        a.texte = parDepot != nullptr
                      ? TexteStock(ids::kRuptureStockDepot, code, parDepot->code.c_str(),
                                   parDepot->libelle.c_str())
                      : TexteStock(ids::kRuptureStock, code);
        if (interdire)
            a.texte += ResourceText(ids::kSupprimerLigneRupture);
        a.ouiNon = !interdire;
        a.interdit = interdire;
    } else if (options.avertirAlerte && alerte >= dispo) {
        a.texte = parDepot != nullptr
                      ? TexteStock(ids::kStockAlerteDepot, code, parDepot->code.c_str(),
                                   parDepot->libelle.c_str())
                      : TexteStock(ids::kStockAlerte, code);
        interdire = false;
    }
    return a;
}

bool Accepte(CWnd* parent, const Avertissement& a) {
    if (a.texte.IsEmpty())
        return true;
    const Chaine confirm = ResourceText(ids::kConfirmezVous);
    const int reponse =
        TaskMessageBox(parent, a.texte, a.ouiNon ? kTaskYes | kTaskNo : kTaskOk,
                       a.ouiNon ? &confirm : nullptr, TaskIcon::Information, kTaskNo);
    // A forbidden shortage shows OK alone, so interdit refuses it whatever the reply; a threshold
    // alert sets neither flag and passes.
    return !((a.ouiNon && reponse != kResultYes) || a.interdit);
}

} // namespace tx::entry
