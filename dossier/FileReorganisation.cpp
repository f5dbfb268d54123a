// Rebuilding a closed dossier's tables record by record.
#include "dossier/FileReorganisation.h"

#include "dossier/CFolder.h"
#include "dossier/TarlenSchema.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"

#include <memory>

namespace tx::dossier {

namespace {

// Writes back every record of the table in one transaction; rolled back whole on a failure.
bool RebuildTable(uint32_t number, ESchema& schema) {
    EDataTable table(int(number), &schema);
    if (!table.IsOpen())
        return false;
    table.SetKeyRange(0, nullptr, 0, nullptr, 0);
    if (!table.StartTransaction())
        return false;
    // The positions first: each write may move the record within the key being walked.
    std::vector<int32_t> positions;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        positions.push_back(pos);
    for (const int32_t pos : positions)
        if (table.RePos(pos) < 0 || table.EDataTable::Update(pos) < 0) {
            table.AbortTransaction();
            return false;
        }
    return table.CloseTransaction();
}

} // namespace

bool ReorganiseDossierTables(const Chaine& dossierFile, const std::vector<uint32_t>& tables) {
    CFolder folder;
    if (!folder.OpenAndCheck(dossierFile))
        return false;
    const Chaine data = folder.GetDataPath();
    std::unique_ptr<DDicoHandler> dico = DDicoHandler::Load(data + "/tarlen.dic", 1);
    if (dico == nullptr)
        return false;
    TarlenSchema schema(dico.get());
    const Chaine server = folder.GetDatabaseServer();
    schema.InsertPath(0, server.IsEmpty() ? data : server);
    bool whole = true;
    for (const uint32_t number : tables)
        if (dico->GetDico().GetTable(number) != nullptr)
            whole = RebuildTable(number, schema) && whole;
    return whole;
}

} // namespace tx::dossier
