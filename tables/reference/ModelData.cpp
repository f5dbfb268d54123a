// The program's model data (see ModelData.h).
#include "tables/reference/ModelData.h"

#include "core/NativePath.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Devises.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Villes.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/Status.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/company/SocieteOuverte.h"
#include "tables/reference/CDevises.h"
#include "tables/reference/CHistDev.h"
#include "tables/reference/CPays.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace tx::tables {

namespace {

// Copies the program's model files into the reference tables of the open dossier, and reads
// countries and currencies straight from those files. FillNewDossier wraps the whole fill in one
// transaction: ReplaceReferenceTables runs CopyReferenceTable on each table, then the country list
// is reloaded so that the default country can be looked up in it, and the currency gets its rate
// last. ReadModelTable takes another path, with a dictionary of its own and no dossier table. Both
// paths open a model file through OpenModelFile, whose false means either a missing file or one
// that cannot be opened.
constexpr const char* kFrance = "FR";

// Empty means that each byte of the field is zero, so a number stored as 0 counts as empty too and
// takes the default in CopyReferenceTable.
bool IsEmptyField(const unsigned char* record, const DVariable& field) {
    for (uint32_t i = 0; i < field.GetWidth(); ++i)
        if (record[field.GetOffset() + i] != 0)
            return false;
    return true;
}

Chaine ModelFilePath(const DRubricTable& rubric, const Chaine& folder) {
    return folder.GetResolvedPath(rubric.GetFileName());
}

// Opens the model file of `rubric` in `folder` for reading; false when there is none.
bool OpenModelFile(EDataTable& file, const DRubricTable& rubric, const Chaine& folder) {
    const Chaine path = ModelFilePath(rubric, folder);
    // With an error code the test does not throw: a path that cannot be examined simply gives
    // false.
    std::error_code error;
    // Opening creates a missing file: a missing one is left missing.
    if (!std::filesystem::is_regular_file(tx::core::NativePath(path), error))
        return false;
    return file.Open(&rubric, path, 254, false, nullptr);
}

// Empties `target` and writes into it every record of its file in `folder`, when there is one.
bool CopyReferenceTable(EDataTable& target, const Chaine& folder) {
    // The old records go first, so a later failure leaves the table partly filled until the
    // caller's transaction undoes it.
    if (!target.DeleteLoop())
        return false;
    const DRubricTable* rubric = target.GetRubric();
    EDataTable file;
    if (!OpenModelFile(file, *rubric, folder)) {
        // No file leaves the table empty; a file that cannot be read fails the whole replacement,
        // so the tables replaced before it go back.
        std::error_code error;
        // True only when nothing is at that path. A directory of that name, or a file that did not
        // open, exists and so gives false.
        return !std::filesystem::exists(tx::core::NativePath(ModelFilePath(*rubric, folder)),
                                        error);
    }
    // What a new record of the table's class holds, for the fields the file leaves empty.
    std::vector<unsigned char> defaults(rubric->GetRecordLength());
    // The vector starts zeroed: when no object is made for this table, the defaults stay zero and
    // empty fields are left as the file has them.
    if (std::unique_ptr<EDataTable> made = DossierApp::AllocTable(rubric->GetAccelerator())) {
        made->InitBuffer();
        std::memcpy(defaults.data(), made->GetBuffer(), defaults.size());
    }
    for (int32_t pos = file.GetFirst(); pos >= 0; pos = file.GetNext()) {
        target.InitBuffer();
        unsigned char* record = target.GetBuffer();
        // The file's record covers the whole stored length first; the loop below then fills only
        // the fields it left empty.
        std::memcpy(record, file.GetBuffer(), defaults.size());
        // Computed fields are passed over, and so is a field that ends beyond the record length:
        // with a length of 40, one at offset 38 and 4 wide would end at 42, outside both buffers.
        for (const auto& field : rubric->GetVariables())
            if (!field->IsComputed() && field->GetOffset() + field->GetWidth() <= defaults.size() &&
                IsEmptyField(record, *field))
                std::memcpy(record + field->GetOffset(), defaults.data() + field->GetOffset(),
                            field->GetWidth());
        if (target.Insert() < 0)
            return false;
    }
    // A negative position ends the loop for an error as well as for the last record, so the status
    // tells a complete copy from a broken one.
    return file.IsError() == tx::engine::kEndOfFile;
}

// The entries `make` builds from each record (and its position) of the model file of `table`,
// in name order (key 1); none without the file.
template <class Entry, class Make> std::vector<Entry> ReadModelTable(uint32_t table, Make make) {
    // Built at the first call and kept, because the table description used below belongs to it. It
    // needs no open dossier.
    static const DDico dico(tx::dico::CompiledDictionary());
    std::vector<Entry> entries;
    const DRubricTable* rubric = dico.GetTable(table);
    EDataTable file;
    if (rubric == nullptr || !OpenModelFile(file, *rubric, ModelDataFolder()))
        return entries;
    // The range must be set before GetFirst, since it chooses the key that GetFirst and GetNext
    // follow.
    RangeWholeKey(file, 1);
    for (int32_t pos = file.GetFirst(); pos >= 0; pos = file.GetNext())
        entries.push_back(make(file.GetBuffer(), pos));
    return entries;
}

// Searches the application's country list, not the table, so LoadListePays must have run since the
// countries changed. 0 means not found.
int16_t FranceNumber() {
    for (const InfoPays& country : AppTables::Get().ListePays)
        if (country.codeIso == Chaine(kFrance))
            return country.numero;
    return 0;
}

} // namespace

Chaine ModelDataFolder() {
    // A variable that is set but empty counts as unset.
    const char* moved = std::getenv("TARLENIX_MODEL_DATA");
    return tx::core::NativeToProgramPath(moved != nullptr && *moved != 0 ? moved
                                                                         : TARLENIX_MODEL_DATA_DIR);
}

const std::vector<uint32_t>& ModelDataTables() {
    static const std::vector<uint32_t> tables = {tx::rec::Pays::kTable, tx::rec::Depart::kTable,
                                                 tx::rec::Villes::kTable, tx::rec::Devises::kTable,
                                                 tx::rec::ModeRegl::kTable};
    return tables;
}

bool ReplaceReferenceTables(const Chaine& folder, const std::vector<uint32_t>& tables) {
    // front() below needs at least one element.
    if (tables.empty())
        return true;
    // This object only carries the transaction; the loop opens each table again as its own target,
    // the first included.
    EDataTable first{int(tables.front())};
    return EnUneTransaction(first, [&] {
        for (uint32_t number : tables) {
            EDataTable target{int(number)};
            // The order of the tests matters: CopyReferenceTable uses the table's description
            // without testing it for null.
            if (target.GetRubric() == nullptr || !target.IsOpen() ||
                !CopyReferenceTable(target, folder))
                return false;
        }
        return true;
    });
}

bool FillNewDossier() {
    CompanyInUse company;
    if (company.Get() == nullptr)
        return false;
    CPays countries;
    const bool filled = EnUneTransaction(countries, [&] {
        if (!ReplaceReferenceTables(ModelDataFolder(), ModelDataTables()))
            return false;
        // Reloaded inside the transaction, because FranceNumber must see the countries just
        // written.
        countries.LoadListePays();
        const int16_t france = FranceNumber();
        // Without France in the list the default country is left alone, and the fill goes on.
        if (france != 0 && !company.Get()->SetPaysDefautDossier(france))
            return false;
        // Documents are entered only once the dossier's currency has a rate.
        return CHistDev().InitTaux(AppTables::Get().DeviseDossier()) >= 0;
    });
    // Done after success and failure alike: the list loaded inside the transaction may hold
    // countries that a failure has since taken back.
    countries.LoadListePays();
    CDevises().LoadListeDevises();
    return filled;
}

std::vector<InfoPays> ModelCountries() {
    return ReadModelTable<InfoPays>(tx::rec::Pays::kTable, [](unsigned char* record, int32_t) {
        const tx::rec::Pays r(record);
        return InfoPays{r.NumPays(), TexteChamp(r.NomPays()), r.Drapeau(), TexteChamp(r.CodeIso())};
    });
}

std::vector<InfoDevise> ModelCurrencies() {
    return ReadModelTable<InfoDevise>(tx::rec::Devises::kTable,
                                      [](unsigned char* record, int32_t pos) {
                                          const tx::rec::Devises r(record);
                                          InfoDevise currency;
                                          currency.code = TexteChamp(r.Code());
                                          currency.libelle = TexteChamp(r.Libelle());
                                          currency.deviseIN = r.DeviseIN();
                                          currency.symbole = TexteChamp(r.Symbole());
                                          // The list is in name order, so this position is not the
                                          // entry's index in it.
                                          currency.position = pos;
                                          return currency;
                                      });
}

} // namespace tx::tables
