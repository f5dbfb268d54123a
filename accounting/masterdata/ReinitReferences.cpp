// The resets of the reference tables (see ReinitReferences.h).
#include "accounting/masterdata/ReinitReferences.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Villes.h"
#include "env/AppIdentity.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/Status.h"
#include "platform/os/SpecialFolders.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"

#include <cstring>
#include <filesystem>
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

// Empties `target` and writes into it every record of the copy at `path`, when there is one.
bool CopyReferenceTable(EDataTable& target, const Chaine& path) {
    if (!target.DeleteLoop())
        return false;
    std::error_code error;
    if (!std::filesystem::is_regular_file(tx::core::NativePath(path), error))
        return true;
    const auto* rubric = target.GetRubric();
    EDataTable copy;
    if (!copy.Open(rubric, Chaine(tx::core::NativePath(path).c_str()), 254, false, nullptr))
        return false;
    const size_t length = rubric->GetRecordLength();
    for (int32_t pos = copy.GetFirst(); pos >= 0; pos = copy.GetNext()) {
        target.InitBuffer();
        std::memcpy(target.GetBuffer(), copy.GetBuffer(), length);
        if (target.Insert() < 0)
            return false;
    }
    return copy.IsError() == tx::engine::kEndOfFile;
}

} // namespace

Chaine ReferenceCopiesFolder() {
    Chaine shared;
    SetSpecialFolderPath(shared, 35);
    return shared.IsEmpty()
               ? shared
               : shared.GetResolvedPath(GetAppShortName()).GetResolvedPath("Reference");
}

const ReferenceReset* FindReferenceReset(unsigned id) {
    for (const auto& [command, reset] : kReferenceResets)
        if (command == id)
            return &reset;
    return nullptr;
}

bool ReplaceReferenceTables(const Chaine& folder, const std::vector<uint32_t>& tables) {
    if (tables.empty())
        return true;
    EDataTable first{int(tables.front())};
    return EnUneTransaction(first, [&] {
        for (uint32_t number : tables) {
            EDataTable target{int(number)};
            const auto* rubric = target.GetRubric();
            if (rubric == nullptr || !target.IsOpen() ||
                !CopyReferenceTable(target, folder.GetResolvedPath(rubric->GetFileName())))
                return false;
        }
        return true;
    });
}

void RunReinitReferences(CWnd* parent, const ReinitReferencesHost& host,
                         const ReferenceReset& reset) {
    using tx::core::ResourceText;
    if (::TaskMessageBox(parent, ResourceText(ids::kConfirmezOperation), kTaskYes | kTaskNo,
                         nullptr, TaskIcon::Information, 4) != kResultYes)
        return;
    // Another workstation works in the dossier: nothing is done, as the opening would refuse.
    if (!host.exclusive(true))
        return;
    if (host.saveModified()) {
        if (ReplaceReferenceTables(ReferenceCopiesFolder(), reset.tables)) {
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
    host.exclusive(false);
}

} // namespace tx::accounting
