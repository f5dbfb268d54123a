// The currencies and exchange-rate history that earlier programs kept in two shared files
// ("Devises.btr", "HistDev.btr", record-engine databases of this program) become the dossier's
// own: each dossier table is emptied and refilled with the shared records, history first.
// When either shared file is missing or cannot be opened, nothing changes. A shared table with
// no record leaves the dossier's table as it was.
#include "upgrade/UpgradeSteps.h"

#include "core/ChainePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/HistDev.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/ESchema.h"
#include "resources/StringIds.h"
#include "upgrade/PaiementsEcheances.h"

#include <cstring>

namespace tx::upgrade {

namespace {

constexpr int kLectureSeule = 254;

// The shared table `number` in the file `name` of `folder`; false when missing or unreadable.
bool OuvrePartagee(EDataTable& table, int number, const Chaine& folder, const char* name) {
    const Chaine path = ConcatPath(folder, name);
    ESchema* schema = ESchema::Current();
    if (folder.IsEmpty() || !path.FileExists() || schema == nullptr)
        return false;
    auto* rubric = dynamic_cast<DRubricTable*>(schema->GetItem(uint32_t(number)));
    return rubric != nullptr && table.Open(rubric, path, kLectureSeule, false, nullptr);
}

// Replaces every record of the dossier's table by the shared ones, copied byte for byte;
// `operation` and `detail` name each for the progress lines.
template <class View>
bool Remplace(EDataTable& partagee, int longueur, PhaseProgress& progress,
              Chaine (*operation)(View), Chaine (*detail)(View)) {
    if (partagee.GetFirst() < 0)
        return true;
    EDataTable dossier(View::kTable);
    if (!dossier.DeleteLoop())
        return false;
    return ForEachRecord(partagee, [&] {
        dossier.InitBuffer();
        std::memcpy(dossier.GetBuffer(), partagee.GetBuffer(), size_t(longueur));
        const View record(partagee.GetBuffer());
        progress.Step(operation(record), detail(record));
        return Written(dossier.EDataTable::Insert());
    });
}

} // namespace

bool CopyFichiersDevises(const Chaine& sharedFolder, IProgressDlg* progress) {
    EDataTable historique, devises;
    if (!OuvrePartagee(historique, tx::rec::HistDev::kTable, sharedFolder, "HistDev.btr") ||
        !OuvrePartagee(devises, tx::rec::Devises::kTable, sharedFolder, "Devises.btr"))
        return true;
    if (progress != nullptr) {
        progress->SetCaption(tx::core::ResourceText(tx::res::ids::kCopieFichiersDevises).c_str());
        progress->ShowProgressBar(true, int(historique.GetNbDatas(true)));
    }
    PhaseProgress phases(progress, 1);
    return Remplace<tx::rec::HistDev>(
               historique, 30, phases,
               [](tx::rec::HistDev h) { return TexteChamp(h.CodeDevise()); },
               [](tx::rec::HistDev h) { return DateTexte(h.DateTaux()); }) &&
           Remplace<tx::rec::Devises>(
               devises, 256, phases, [](tx::rec::Devises d) { return TexteChamp(d.Code()); },
               [](tx::rec::Devises d) { return TexteChamp(d.Libelle()); });
}

} // namespace tx::upgrade
