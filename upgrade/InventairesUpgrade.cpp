// Warehouses learn the dates and the number of their latest inventories from the inventory
// documents already in the dossier: walking the inventories from the latest, each warehouse
// takes its first validated inventory and its first pending one. An inventory without a
// warehouse stands for every warehouse. Then every payment is rewritten once so that the
// payments' own update rules run over all of them.
#include "upgrade/UpgradeSteps.h"

#include "documents/CPiece.h"
#include "tables/base/AppTables.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDepot.h"
#include "upgrade/StepSupport.h"

#include <cstring>
#include <map>
#include <string>

using tx::documents::kInventaire;

namespace tx::upgrade {

namespace {

struct Valide {
    EDate date;
    int32_t prefixe = 0;
    int32_t numero = 0;
};

template <class Change> bool ChangeDepot(CDepot& depots, const std::string& code, Change change) {
    char key[5] = {};
    std::strncpy(key, code.c_str(), sizeof key);
    const int32_t pos = depots.GetEqual(0, key, sizeof key);
    if (pos < 0)
        return true; // a warehouse that is gone is skipped
    if (!depots.Lock(pos))
        return false;
    change(depots.Rec());
    return Written(depots.Update(pos));
}

bool RewritePayments(IProgressDlg* dialog) {
    CPaiement payments;
    // A dossier without payments shows nothing.
    if (payments.GetNbDatas(true) == 0)
        return true;
    PhaseProgress progress(dialog, 0, CaptionTraitement());
    const auto texts = [&] { return Lignes(payments.Rec().CodeTiers()); };
    return ForEachRecord(payments, progress, 0, texts,
                         [&] { return Written(payments.Update(-1)); });
}

} // namespace

bool UpgradeInventairesDepots(IProgressDlg* dialog) {
    CDepot depots;
    depots.LoadListeDepots();
    std::vector<std::string> codes;
    for (size_t i = 1; i < AppTables::Get().ListeDepots.size(); ++i)
        codes.emplace_back(AppTables::Get().ListeDepots[i].code.c_str());
    const size_t n = codes.size();

    std::map<std::string, Valide> valides;
    std::map<std::string, EDate> enCours;
    CPiece pieces;
    pieces.SetCurKey(1);
    pieces.SetKeyRange(1, &kInventaire, 1, nullptr, 0);
    for (int32_t pos = pieces.GetLast(); pos >= 0 && valides.size() < n && enCours.size() < n;
         pos = pieces.GetPrevious()) {
        const tx::rec::Piece piece = pieces.Rec();
        const auto note = [&](const std::string& code) {
            if (piece.EtatTransfert() != 0) {
                Valide v;
                v.date = piece.DatePiece();
                std::memcpy(&v.prefixe, pieces.GetBuffer() + tx::rec::Piece::kPrefixeOffset, 4);
                v.numero = piece.Numero();
                valides.try_emplace(code, v);
            } else {
                enCours.try_emplace(code, piece.DatePiece());
            }
        };
        if (!piece.CodeDepot().empty())
            note(std::string(piece.CodeDepot()));
        else if (AppTables::Get().ListeDepots.size() > 1)
            for (const std::string& code : codes)
                note(code);
    }

    for (const auto& [code, v] : valides)
        if (!ChangeDepot(depots, code, [&](tx::rec::Depot depot) {
                depot.SetDateDernierInventaireValide(v.date);
                depot.SetDateDernierInventaireComplet(v.date);
                std::memcpy(depots.GetBuffer() +
                                tx::rec::Depot::kPrefixeDernierInventaireCompletOffset,
                            &v.prefixe, 4);
                depot.SetNumDernierInventaireComplet(v.numero);
            }))
            return false;
    for (const auto& [code, date] : enCours)
        if (!ChangeDepot(depots, code,
                         [&](tx::rec::Depot depot) { depot.SetDateInventaireEnCours(date); }))
            return false;
    return RewritePayments(dialog);
}

} // namespace tx::upgrade
