// The resets of the reference tables (see ReinitReferences.h).
#include "accounting/masterdata/ReinitReferences.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Villes.h"
#include "resources/StringIds.h"
#include "tables/reference/ModelData.h"

#include <utility>

namespace tx::accounting {

namespace {

namespace ids = tx::res::ids;

// The commands and their resets. The postal codes leave the dossier closed; the others open it
// again.
const std::pair<unsigned, ReferenceReset> kReferenceResets[] = {
    {2371,
     {{tx::rec::Villes::kTable, tx::rec::Depart::kTable, tx::rec::Pays::kTable},
      ids::kReinitCodesPostauxTermine,
      ids::kReinitReferencesEchec,
      false}},
    {2372, {{tx::rec::NAF::kTable}, ids::kReinitNafTermine, ids::kReinitFichierEchec, true}},
    {2373, {{tx::rec::DEEE::kTable}, ids::kReinitDeeeTermine, ids::kReinitFichierEchec, true}},
    {2382, {{tx::rec::CNC8::kTable}, ids::kReinitNc8Termine, ids::kReinitFichierEchec, true}},
};

} // namespace

Chaine ReferenceCopiesFolder() {
    return tx::tables::ModelDataFolder();
}

// The result points into the constant table above, so it stays valid and the caller does not free
// it. The loop must bind by reference, since the address of a copy would die with the iteration.
const ReferenceReset* FindReferenceReset(unsigned id) {
    for (const auto& [command, reset] : kReferenceResets)
        if (command == id)
            return &reset;
    return nullptr;
}

// Any answer but yes ends the command before the dossier is taken, so nothing has to be given back
// on that path.
void RunReinitReferences(CWnd* parent, const ReinitReferencesHost& host,
                         const ReferenceReset& reset) {
    using tx::core::ResourceText;
    if (::TaskMessageBox(parent, ResourceText(ids::kConfirmezOperation), kTaskYes | kTaskNo,
                         nullptr, TaskIcon::Information, 4) != kResultYes)
        return;
    // Another workstation works in the dossier: nothing is done, as the opening would refuse.
    if (!host.exclusive(true))
        return;
    // Open work is saved before the tables are touched. If the user keeps it unsaved, the reset is
    // given up without a message and the dossier stays open.
    if (host.saveModified()) {
        if (tx::tables::ReplaceReferenceTables(ReferenceCopiesFolder(), reset.tables)) {
            // The dossier closes only after a successful replacement; a failure shows its message
            // and leaves it open.
            host.closeDossier();
            ::TaskMessageBox(parent, ResourceText(reset.doneMessage), kTaskOk, nullptr,
                             TaskIcon::Information, 0);
            if (reset.reopen)
                host.reopenDossier();
        } else {
            ::TaskMessageBox(parent, ResourceText(reset.failedMessage), kTaskOk, nullptr,
                             TaskIcon::Error, 0);
        }
    }
    // Success, failure and a refused save all come through here, so the exclusive use taken above
    // is given back. A return added in between would keep it held.
    host.exclusive(false);
}

} // namespace tx::accounting
