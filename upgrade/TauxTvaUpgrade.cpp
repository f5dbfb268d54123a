// The rates 10 and 20 joined the dossier's VAT rates: each that no entry holds yet goes into a
// free entry (rate exactly 0) of entries 1 to 9, lowest rate into the lowest entry. When there
// is not room for every missing rate none is written and the user is told which could not be.
#include "upgrade/UpgradeSteps.h"

#include "core/AppServices.h"
#include "dossier/DossierRecord.h"
#include "resources/StringIds.h"

#include <vector>

namespace tx::upgrade {

namespace ids = tx::res::ids;
using tx::dossier::DossierRecordView;
using tx::dossier::kTauxTvaCount;

bool AddNouveauxTauxTVA(unsigned char* dossierRecord, bool quiet) {
    DossierRecordView record(dossierRecord);
    std::vector<double> wanted = {10.0, 20.0};
    std::vector<int> free;
    for (int entry = 1; entry < kTauxTvaCount; ++entry) {
        const double rate = record.TauxTVA(entry);
        if (rate == 0.0)
            free.push_back(entry);
        std::erase(wanted, rate);
    }
    if (wanted.empty())
        return true;

    Chaine text;
    TaskIcon icon = TaskIcon::None;
    if (free.size() < wanted.size()) {
        Chaine rates;
        for (double rate : wanted)
            rates += Chaine().Format("%2.1f%%,", rate);
        rates.TrimRight(',');
        text.FormatRes(ids::kNouveauxTauxImpossibles, rates.c_str());
    } else {
        Chaine lines;
        for (size_t n = 0; n < wanted.size(); ++n) {
            record.SetTauxTVA(free[n], wanted[n]);
            lines += Chaine().Format("%2.1f%% \xE0 la position %d\n", wanted[n], free[n]);
        }
        text.FormatRes(ids::kNouveauxTauxAjoutes, lines.c_str());
        icon = TaskIcon::Information;
    }
    if (!quiet)
        TaskMessageBox(nullptr, text, kTaskOk, nullptr, icon, 0);
    return true;
}

} // namespace tx::upgrade
