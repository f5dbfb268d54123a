// Rewriting an older dossier's tables in the program's layouts.
#include "dossier/UpgradeReorganisation.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/ArticleOffertFidelite.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depot.h"
#include "dictionary/rec/DescArt.h"
#include "dictionary/rec/Piece.h"
#include "dossier/DicoTextsUpgrade.h"
#include "dossier/FileReorganisation.h"
#include "dossier/RecordConversions.h"
#include "dossier/TarlenLoader.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/FormerLayout.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/OpenDatabaseAt.h"
#include "platform/engine/Session.h"
#include "platform/engine/SqlDatabase.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace tx::dossier {

namespace {

// Tables whose new records other tables' conversions read or write: rebuilt first, the lower
// level before the higher, every other table after them at level 0.
int UpgradeLevel(uint32_t table) {
    switch (table) {
    case tx::rec::DescArt::kTable: // item descriptions
    case tx::rec::Piece::kTable:   // documents
        return -2;
    case tx::rec::Contacts::kTable:              // contacts
    case tx::rec::Adresses::kTable:              // addresses
    case tx::rec::Article::kTable:               // items
    case tx::rec::Depot::kTable:                 // warehouses
    case tx::rec::ArticleOffertFidelite::kTable: // items offered by loyalty schemes
        return -1;
    default:
        return 0;
    }
}

// The tables of this dossier's own database in the order they are rebuilt; the files shared
// between dossiers are not this dossier's to convert.
std::vector<uint32_t> TablesToRewrite(tx::engine::SqlDatabase& db, const DDico& dico) {
    std::vector<tx::engine::TableSpec> stored;
    std::vector<uint32_t> tables;
    if (db.ListTables(stored) != tx::engine::kOk)
        return tables;
    for (const tx::engine::TableSpec& spec : stored) {
        const DRubricTable* rubric = dico.GetTable(spec.number);
        if (rubric != nullptr &&
            !rubric->GetFlag(tx::dico::kTableParentFolder | tx::dico::kTableCommonFolder))
            tables.push_back(spec.number);
    }
    std::stable_sort(tables.begin(), tables.end(),
                     [](uint32_t a, uint32_t b) { return UpgradeLevel(a) < UpgradeLevel(b); });
    return tables;
}

} // namespace

bool ReorganiseForUpgrade(DDicoHandler& dico, ESchema& schema, const Chaine& database) {
    std::shared_ptr<tx::engine::Database> opened;
    if (tx::engine::OpenDatabaseAt(database, tx::engine::OpenMode::Create, opened) !=
        tx::engine::kOk)
        return false;
    auto* db = dynamic_cast<tx::engine::SqlDatabase*>(&opened->Backend());
    if (db == nullptr)
        return false;
    const std::string marker =
        "upgrade reorganisation " + std::to_string(tx::dico::CompiledDictionary().version);
    std::string value;
    bool done = false;
    if (db->ReadMarker(marker, value, done) != tx::engine::kOk)
        return false;
    if (done)
        return true;
    FormerLayouts former;
    if (!ReadFormerLayouts(dico.GetPath(), &dico.GetDico(), former))
        return false;
    if (tx::engine::Session::Get().Begin() != tx::engine::kOk)
        return false;
    RecordConversions conversions(dico.GetVersion(), schema);
    bool whole = true;
    for (const uint32_t table : TablesToRewrite(*db, dico.GetDico())) {
        const auto layout = former.find(table);
        whole = RewriteTable(table, schema, layout != former.end() ? layout->second.get() : nullptr,
                             [&](unsigned char* record, const EFieldSet& old) {
                                 conversions.Convert(table, record, old);
                             });
        if (!whole)
            break;
    }
    if (whole && db->WriteMarker(marker, std::to_string(dico.GetVersion())) == tx::engine::kOk &&
        tx::engine::Session::Get().Commit() == tx::engine::kOk)
        return true;
    tx::engine::Session::Get().Rollback();
    return false;
}

int UpgradeOlderDossier(TarlenLoader& loader, DDicoHandler& dico, ESchema& schema,
                        const Chaine& database) {
    const DDico program(tx::dico::CompiledDictionary());
    MergeOldDicoTo(loader, dico, program);
    if (!ReorganiseForUpgrade(dico, schema, database))
        return kUpgradeNotRewritten;
    dico.GetDico().SetVersion(program.GetVersion());
    // The recorded texts are written back with the new version; the save leaves the former
    // layouts out.
    return loader.SaveDicoUpdates(dico) && dico.Save() ? 0 : -13;
}

} // namespace tx::dossier
