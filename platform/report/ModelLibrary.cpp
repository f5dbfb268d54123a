/*
 * Keeps a sorted list of the models found in one folder and answers lookups by family and name, or
 * by identifier, by walking that list. Refresh fills it, the constructor calling it first, and
 * takes each entry from a cache shared by the whole process and keyed by file contents. Installing
 * the shipped models only writes files, so a library already made for that folder shows them after
 * its next Refresh.
 */
#include "platform/report/ModelLibrary.h"

#include "core/Cp1252.h"
#include "platform/report/ModelReader.h"
#include "platform/report/ReportTextCodes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace tx::report {

namespace {

namespace fs = std::filesystem;

// Not owned: nothing here deletes it, so it must be set to null or replaced before the library it
// points to is destroyed.
ObjLib* theAppLibrary = nullptr;

// Used for model names only; families are compared exactly.
bool SameName(const Chaine& a, const Chaine& b) {
    return a.CompareNoCase(b) == 0;
}

// What the listing keeps of one model file: its entry without the path, or nothing for a file
// that is no model. The same bytes give the same entry, so the models every dossier holds as
// shipped are parsed once in the process, not at each dossier's first print.
std::optional<ModelInfo> ListingOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A failed read leaves before the cache, so partial bytes are never remembered.
    if (in.bad())
        return std::nullopt;
    static std::mutex mutex;
    static std::unordered_map<std::string, std::optional<ModelInfo>> read;
    // Held during the parse as well, so two threads cannot parse the same bytes at once.
    const std::lock_guard<std::mutex> guard(mutex);
    // The key is the whole content, not a hash, so different files cannot be confused. Files that
    // are no model are remembered too, as an empty entry.
    if (const auto known = read.find(bytes); known != read.end())
        return known->second;
    ModelError error;
    std::optional<ModelInfo> info;
    if (const std::unique_ptr<ReportModel> model = ReadModel(bytes, error)) {
        info.emplace();
        info->family = Cp1252(model->family);
        info->name = Cp1252(model->name);
        // An id of 0 in the file counts as none.
        info->id = model->id != 0 ? model->id : ObjLib::DefaultId(model->family, model->name);
        info->label = model->label;
        info->preview = model->preview;
    }
    return read.emplace(std::move(bytes), std::move(info)).first->second;
}

} // namespace

ObjLib::ObjLib(const Chaine& folder) : m_folder(folder) {
    Refresh();
}

// Documents remember models by identifier, so changing this computation would cut them off from
// models whose file gives no id.
uint64_t ObjLib::DefaultId(const std::string& family, const std::string& name) {
    // FNV-1a over "family\nname", kept below 2^53 so that it survives a double.
    uint64_t hash = 1469598103934665603ull;
    for (const char c : family + "\n" + name) {
        // The cast keeps accented bytes from being sign-extended where char is signed.
        hash ^= uint8_t(c);
        hash *= 1099511628211ull;
    }
    // The lowest bit is set so that the result is never 0, the value that stands for no model.
    return (hash & ((1ull << 53) - 1)) | 1;
}

// Replaces the whole list: pointers and references into the old one are no longer valid. A folder
// that cannot be read gives an empty list.
void ObjLib::Refresh() {
    m_models.clear();
    std::error_code ec;
    const fs::path folder = fs::path(Utf8(m_folder));
    std::vector<fs::path> files;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".xml" && it->is_regular_file(ec))
            files.push_back(it->path());
    // Directory order is unspecified; sorting the paths makes the choice between duplicates below
    // the same on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::optional<ModelInfo> info = ListingOf(file);
        if (!info)
            continue; // a damaged model is told when it is used, not listed here
        // Set on this copy only, since files with the same bytes in several folders share one
        // cached entry.
        info->path = Cp1252(file.string());
        // The first path wins: if a.xml and b.xml hold "Facture" and "FACTURE" in one family, only
        // a.xml is listed.
        if (Find(info->family, info->name) == nullptr)
            m_models.push_back(std::move(*info));
    }
    // GetListeModele relies on this order and does no sorting of its own.
    std::stable_sort(m_models.begin(), m_models.end(), [](const ModelInfo& a, const ModelInfo& b) {
        return a.family != b.family ? a.family < b.family : a.name.CompareNoCase(b.name) < 0;
    });
}

// The pointer leads into m_models and holds until the next Refresh.
const ModelInfo* ObjLib::Find(const Chaine& family, const Chaine& model) const {
    for (const ModelInfo& info : m_models)
        if (info.family == family && SameName(info.name, model))
            return &info;
    return nullptr;
}

std::unique_ptr<std::vector<Chaine>> ObjLib::GetListeModele(const Chaine& family) const {
    auto names = std::make_unique<std::vector<Chaine>>();
    for (const ModelInfo& info : m_models)
        if (info.family == family)
            names->push_back(info.name);
    return names->empty() ? nullptr : std::move(names);
}

Chaine ObjLib::GetPath(const Chaine& family, const Chaine& model) const {
    const ModelInfo* info = Find(family, model);
    return info != nullptr ? info->path : Chaine();
}

uint64_t ObjLib::GetMUID(const Chaine& family, const Chaine& model) const {
    const ModelInfo* info = Find(family, model);
    return info != nullptr ? info->id : 0;
}

bool ObjLib::MUIDExist(uint64_t id) const {
    Chaine family, model;
    return GetModeleInfos(id, family, model);
}

// An id of 0 finds nothing. On failure both outputs are left as they were; if two models share an
// id, the first in list order is given.
bool ObjLib::GetModeleInfos(uint64_t id, Chaine& family, Chaine& model) const {
    for (const ModelInfo& info : m_models)
        if (info.id == id && id != 0) {
            family = info.family;
            model = info.name;
            return true;
        }
    return false;
}

// False also when the library has no such model, as in IsForPreview.
bool ObjLib::IsEtiquette(const Chaine& family, const Chaine& model) const {
    const ModelInfo* info = Find(family, model);
    return info != nullptr && info->label;
}

bool ObjLib::IsForPreview(const Chaine& family, const Chaine& model) const {
    const ModelInfo* info = Find(family, model);
    return info != nullptr && info->preview;
}

int ObjLib::InstallShippedModels(const Chaine& folder) {
    std::error_code ec;
    const fs::path target = fs::path(Utf8(folder));
    // An error here is not reported: the writes below then fail and the count stays 0.
    fs::create_directories(target, ec);
    int written = 0;
    for (const ShippedModel* m = ShippedModelsBegin(); m != ShippedModelsEnd(); ++m) {
        const fs::path file = target / m->fileName;
        if (fs::exists(file, ec))
            continue;
        // Refresh lists only .xml files, so this name stays out of the library until the rename.
        const fs::path temporary = target / (std::string(m->fileName) + ".tmp");
        {
            // The inner block closes the stream before the file is renamed.
            std::ofstream out(temporary, std::ios::binary);
            out << m->text;
            if (!out)
                continue;
        }
        fs::rename(temporary, file, ec);
        if (!ec)
            ++written;
        else
            fs::remove(temporary, ec);
    }
    return written;
}

ObjLib* GetAppObjLib() {
    return theAppLibrary;
}

void SetAppObjLib(ObjLib* library) {
    theAppLibrary = library;
}

} // namespace tx::report
