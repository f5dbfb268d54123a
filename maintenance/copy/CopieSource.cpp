// The source dossier of a copy (see CopieSource.h).
#include "maintenance/copy/CopieSource.h"

#include "core/NativePath.h"
#include "dossier/DossierDatabases.h"
#include "dossier/TarlenSchema.h"
#include "platform/engine/ESchema.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace {

// Open mode of the engine that refuses every write.
constexpr int kCopieLectureSeule = 254;

// As the dossier's opening names its files.
Chaine CheminDansDossier(const Chaine& folder, const char* name) {
    return folder + "/" + name;
}

const DVariable* ChampSource(const DRubricTable& from, const DVariable& field) {
    // A field of the same name but another type counts as missing. Width is not compared, so
    // `CopyBufferFrom` has to allow for a difference.
    const DVariable* found = from.FindVariable(field.GetSubRecord(), field.GetName().c_str());
    return found != nullptr && found->GetType() == field.GetType() ? found : nullptr;
}

// The source's custom field that holds the values of the open dossier's custom field `field`:
// the same field (by number) of the same type and size.
const DVariable* ChampPersoSource(const DRubricTable& from, const DVariable& field) {
    // Stricter than `ChampSource`: the width must match too, which lets the values be copied at
    // full width without a bound.
    for (const DVariable* found : from.GetCustomVariables())
        if (found->GetName() == field.GetName() && found->GetType() == field.GetType() &&
            found->GetTypeCode() == field.GetTypeCode() && found->GetWidth() == field.GetWidth())
            return found;
    return nullptr;
}

} // namespace

Chaine CopieSource::DictionaryPath(const Chaine& folder) {
    return CheminDansDossier(folder, "tarlen.dic");
}

// Folder and server are replaced even if the dictionary fails to load; `Open` then returns null,
// because no source table can be resolved without a dictionary. An empty server means the
// dossier's files lie in the folder.
bool CopieSource::Load(const Chaine& folder, const Chaine& server) {
    m_folder = folder;
    m_server = server;
    m_dico = DDicoHandler::Load(DictionaryPath(folder), 1);
    return m_dico != nullptr;
}

const DRubricTable* CopieSource::GetRubriqueSource(const DRubricTable& target) const {
    return m_dico ? m_dico->GetDico().GetTable(target.GetAccelerator()) : nullptr;
}

// The table number is resolved in the current schema first, then in the source's dictionary, so
// the file is read with the source's own layout. Null covers an unknown table, an absent file or
// database and a failed opening alike.
std::unique_ptr<EDataTable> CopieSource::Open(uint32_t table, int placement) const {
    const ESchema* schema = ESchema::Current();
    const DDico* dico = schema != nullptr ? schema->GetDico() : nullptr;
    const DRubricTable* target = dico != nullptr ? dico->GetTable(table) : nullptr;
    const DRubricTable* rubric = target != nullptr ? GetRubriqueSource(*target) : nullptr;
    if (rubric == nullptr)
        return nullptr;
    // A table the source never wrote is not made there: a missing file (or a table the server
    // does not hold) is an empty table.
    const char* name = placement == TarlenSchema::kFiltersPlacement ? TarlenSchema::kFiltersFile
                                                                    : ESchema::kDatabaseName;
    Chaine path;
    if (m_server.IsEmpty()) {
        path = CheminDansDossier(m_folder, name);
        if (!std::filesystem::is_regular_file(tx::core::NativePath(path)))
            return nullptr;
    } else {
        // On a server the main database is asked for with an empty name; only the filters
        // placement passes its file name.
        path = tx::dossier::DossierDatabaseOf(
                   m_server.c_str(), placement == TarlenSchema::kFiltersPlacement ? name : "")
                   .c_str();
        if (path.IsEmpty())
            return nullptr;
    }
    auto source = std::make_unique<EDataTable>();
    if (!source->Open(rubric, path, kCopieLectureSeule, false, nullptr))
        return nullptr;
    // `CopyBufferFrom` takes blob contents from this table's blob values, so they must be read
    // along with each record.
    source->ReadBlobs(true);
    return source;
}

// Tells whether every stored field of `to` has a counterpart in `from`. Extra fields in the source
// do not matter, nor do differing widths of ordinary fields.
bool CanCopyBufferFrom(const DRubricTable& to, const DRubricTable& from) {
    // Custom fields are each dossier's own, whatever layout both share.
    for (const DVariable* field : to.GetCustomVariables())
        if (ChampPersoSource(from, *field) == nullptr)
            return false;
    // Compares addresses: one shared description means identical fields, so the check by name is
    // not needed. The custom fields had to be tested before this early return.
    if (&to.Desc() == &from.Desc())
        return true;
    for (const auto& field : to.GetVariables())
        if (!field->IsComputed() && ChampSource(from, *field) == nullptr)
            return false;
    return true;
}

void CopyBufferFrom(EDataTable& target, EDataTable& source) {
    const DRubricTable& to = *target.GetRubric();
    const DRubricTable& from = *source.GetRubric();
    unsigned char* out = target.GetBuffer();
    const unsigned char* in = source.GetBuffer();
    // Must come before any copying. Fields without a match in the source keep the values set here.
    target.InitBuffer();
    // The same layout (both dictionaries over the program's own): the stored part as it is.
    const bool sameLayout = &to.Desc() == &from.Desc();
    // This does not carry blob contents, which live in separate values, so the loop below still
    // runs for a shared layout.
    if (sameLayout)
        std::memcpy(out, in, to.GetRecordLength());
    for (const auto& field : to.GetVariables()) {
        if (field->IsComputed())
            continue;
        const DVariable* match = sameLayout ? field.get() : ChampSource(from, *field);
        if (match == nullptr)
            continue;
        if (field->GetType() == tx::dico::FieldType::Blob) {
            EBlobValue* value = target.GetBlobAt(field->GetOffset());
            const EBlobValue* read = source.GetBlobAt(match->GetOffset());
            if (value != nullptr && read != nullptr) {
                value->Set(read->GetData(), read->GetSize());
                value->SetModified();
            }
            continue;
        }
        // Copies the shorter of the two widths: 20 source bytes fill the start of a 30-byte field
        // and leave the other 10 as initialised, while 30 bytes into 20 are cut.
        if (!sameLayout)
            std::memcpy(out + field->GetOffset(), in + match->GetOffset(),
                        std::min(field->GetWidth(), match->GetWidth()));
    }
    // Custom values, when both records carry them.
    if (!target.HasCustomValues() || !source.HasCustomValues())
        return;
    for (const DVariable* field : to.GetCustomVariables())
        if (const DVariable* match = ChampPersoSource(from, *field))
            std::memcpy(out + field->GetOffset(), in + match->GetOffset(), field->GetWidth());
}

// Joins the segments in key order at their key widths: segments of 2 and 4 bytes give 6 bytes.
// Zero bytes are kept, so callers must use `size()` and not treat the result as a C string. An
// unknown key gives an empty string.
std::string KeyBytes(const DRubricTable& table, int key, const unsigned char* record) {
    std::string bytes;
    if (const DKey* k = table.GetKey(key))
        for (const DKeySegment& segment : k->GetSegments())
            bytes.append(reinterpret_cast<const char*>(record) + segment.variable->GetOffset(),
                         segment.width);
    return bytes;
}

// Names the table does not have are skipped. The `max` makes a field that reports a count of 0
// still have its one element cleared, and arrays are cleared element by element.
void EmptyFields(EDataTable& table, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const DVariable* field = table.GetRubric()->FindVariable(name))
            for (int i = 0; i < std::max(field->GetCount(), 1); ++i)
                std::memset(table.GetBuffer() + field->GetElementOffset(i), 0,
                            field->GetElementWidth());
}

// Empty means all bytes zero, so a field filled with spaces counts as filled. Unknown names are
// passed over, and a list with no known name gives true.
bool FieldsEmpty(const EDataTable& table, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (const DVariable* field = table.GetRubric()->FindVariable(name)) {
            const unsigned char* bytes = table.GetBuffer() + field->GetOffset();
            if (std::any_of(bytes, bytes + field->GetWidth(), [](unsigned char b) { return b; }))
                return false;
        }
    return true;
}
