/*
 * Finds the dossiers that can be added up, keeps the user's choice among them in an ini file, and
 * merges their yearly tables. Paths come from the installed host and are turned into keys and
 * names by opening each folder; a key of 0 means no dossier throughout. To merge, the caller
 * empties the work table, calls AddDossierDashboard once per dossier and then, if wanted,
 * KeepWidestYears, which relies on the counts kept during the adding.
 */
#include "print/dashboards/company/TableauBordDossiers.h"

#include "core/NativePath.h"
#include "dictionary/rec/TableauBord.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/os/EFolder.h"
#include "platform/os/IniDocument.h"
#include "tables/reference/CTableauBord.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace tx::print::dashboards {

namespace {

// The one host shared by the functions here, built on first use, so its callbacks are empty until
// InstallTableauBordHost runs.
TableauBordHost& InstalledTableauBordHost() {
    static TableauBordHost host;
    return host;
}

Chaine OpenDossierFile() {
    const TableauBordHost& host = GetTableauBordHost();
    // Calling an empty std::function throws, hence the test; without a callback the result is the
    // same as with no open dossier.
    return host.dossierPath ? host.dossierPath() : Chaine();
}

// Keys are written as unsigned decimal numbers.
Chaine KeyText(uint64_t key) {
    return Chaine(std::to_string(key).c_str());
}

uint64_t KeyOf(const Chaine& text) {
    try {
        // Throws on text that does not start with a number, empty text included, and on a value
        // beyond 64 bits; both become 0, the "no key" value.
        return std::stoull(text.c_str());
    } catch (const std::exception&) {
        return 0;
    }
}

// Where the tables of `folder` live: its database server, else the database file of its
// data folder; empty when that file is not there.
Chaine DashboardPlace(EFolder& folder) {
    const Chaine server = folder.GetDatabaseServer();
    if (!server.IsEmpty())
        return server;
    const Chaine data = folder.GetDataPath();
    if (data.IsEmpty())
        return data;
    const Chaine file = data + "/" + ESchema::kDatabaseName;
    // A server name is returned untested, while a local file must exist to be returned.
    return file.FileExists() ? file : Chaine();
}

} // namespace

void InstallTableauBordHost(TableauBordHost host) {
    InstalledTableauBordHost() = std::move(host);
}

const TableauBordHost& GetTableauBordHost() {
    return InstalledTableauBordHost();
}

std::vector<TableauBordDossier> KnownDossiers() {
    std::vector<Chaine> paths;
    if (const TableauBordHost& host = GetTableauBordHost(); host.dossiers)
        paths = host.dossiers();
    // The open dossier first.
    const Chaine open = OpenDossierFile();
    if (!open.IsEmpty()) {
        // Removed before being put in front, so the open dossier is listed once, and listed even
        // if the host did not name it.
        std::erase(paths, open);
        paths.insert(paths.begin(), open);
    }
    std::vector<TableauBordDossier> dossiers;
    for (const Chaine& path : paths) {
        EFolder folder;
        // A folder without a key is left out as well, since 0 could not be told from "no dossier".
        if (!folder.Open(path) || folder.GetQVXKey() == 0)
            continue;
        TableauBordDossier dossier{path, folder.GetQVXKey(), Chaine()};
        // The path stands in for a missing name, so that the line in the lists is not blank.
        if (!folder.GetRaisonSociale(dossier.companyName) || dossier.companyName.IsEmpty())
            dossier.companyName = path;
        // One entry per dossier, however many paths lead to it.
        if (std::none_of(dossiers.begin(), dossiers.end(),
                         [&](const TableauBordDossier& d) { return d.key == dossier.key; }))
            dossiers.push_back(dossier);
    }
    return dossiers;
}

uint64_t OpenDossierKey() {
    EFolder folder;
    const Chaine path = OpenDossierFile();
    // Also 0 when the path is known but its folder does not open.
    return !path.IsEmpty() && folder.Open(path) ? folder.GetQVXKey() : 0;
}

Chaine TableauBordIniPath() {
    EFolder folder;
    const Chaine path = OpenDossierFile();
    if (path.IsEmpty() || !folder.Open(path))
        return Chaine();
    const Chaine data = folder.GetDataPath();
    return data.IsEmpty() ? data : data + "/Tableaub.ini";
}

std::vector<uint64_t> ReadChosenDossiers(const Chaine& iniPath, uint64_t openKey) {
    std::vector<uint64_t> keys;
    IniDocument file;
    if (iniPath.IsEmpty() || openKey == 0 || !file.Load(iniPath))
        return keys;
    const Chaine section = KeyText(openKey);
    // With "Nombre" at 3, Dossier0 to Dossier2 are read; an entry that gives no key is skipped, so
    // fewer keys than the count may come back.
    const long count = file.GetInt(section.c_str(), "Nombre", 0);
    for (long i = 0; i < count; ++i) {
        const std::string name = "Dossier" + std::to_string(i);
        if (const uint64_t key = KeyOf(file.GetText(section.c_str(), name.c_str())); key != 0)
            keys.push_back(key);
    }
    return keys;
}

bool WriteChosenDossiers(const Chaine& iniPath, uint64_t openKey,
                         const std::vector<uint64_t>& keys) {
    if (iniPath.IsEmpty())
        return false;
    std::error_code ignored;
    // The whole file goes, with the sections of any other key in it. A failed removal is not
    // reported.
    std::filesystem::remove(tx::core::NativePath(iniPath), ignored);
    if (keys.empty())
        return true;
    // A new document that loads nothing, so the saved file holds just this section.
    IniDocument file;
    file.SetPath(iniPath);
    const Chaine section = KeyText(openKey);
    file.SetInt(section.c_str(), "Nombre", long(keys.size()));
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string name = "Dossier" + std::to_string(i);
        file.SetText(section.c_str(), name.c_str(), KeyText(keys[i]));
    }
    return file.Save();
}

void AddDossierDashboard(CTableauBordTemp& sum, const TableauBordDossier& dossier) {
    EFolder folder;
    if (!folder.Open(dossier.path))
        return;
    const Chaine place = DashboardPlace(folder);
    DDico* dico = ESchema::Current() != nullptr ? ESchema::Current()->GetDico() : nullptr;
    DRubricTable* rubric = dico != nullptr ? dico->GetTable(CTableauBord::kTable) : nullptr;
    if (place.IsEmpty() || rubric == nullptr)
        return;
    constexpr int kReadOnly = 254;
    GDataTable years(rubric, place, kReadOnly, false);
    if (!years.IsOpen())
        return;
    const size_t stored = tx::rec::TableauBord::kStoredLength;
    for (int32_t at = years.GetFirst(); at >= 0; at = years.GetNext()) {
        const tx::rec::TableauBord year(years.GetBuffer());
        // Narrows the work table to one type and year, so that GetFirst tells whether that year is
        // already there. With 2023 in two dossiers, the first inserts the row and the second adds
        // to it.
        sum.SetRangeTypeAnnee(year.TypeEnreg(), year.Annee());
        if (sum.GetFirst() >= 0) {
            sum.AddAmounts(years.GetBuffer());
            sum.Update();
        } else {
            sum.InitBuffer();
            // Only the stored part of the record is copied. The name and the count are set after
            // it, so the copy cannot overwrite them.
            std::memcpy(sum.GetBuffer(), years.GetBuffer(), stored);
            sum.Rec().SetRaisonSociale(dossier.companyName.c_str());
            sum.Rec().SetNbCumuls(1);
            sum.Insert();
        }
    }
    // Lifts the range left by the last year, so that later walks, such as that of KeepWidestYears,
    // are not confined to it.
    sum.SetKeyRange(0, nullptr, 0, nullptr, 0);
}

void KeepWidestYears(CTableauBordTemp& sum) {
    int16_t widest = 0;
    // The threshold is the highest count found, not the number of dossiers: counts 3, 3 and 2 keep
    // the first two years, while counts 2 and 1 keep the year counted twice even if three dossiers
    // were added.
    for (int32_t at = sum.GetFirst(); at >= 0; at = sum.GetNext())
        widest = std::max(widest, sum.Rec().NbCumuls());
    std::vector<int32_t> narrower;
    // Positions are gathered first and deleted afterwards, so the walk does not run over rows that
    // are being removed.
    for (int32_t at = sum.GetFirst(); at >= 0; at = sum.GetNext())
        if (sum.Rec().NbCumuls() != widest)
            narrower.push_back(at);
    sum.BeginDelete();
    for (const int32_t at : narrower)
        sum.DeleteOne(at);
    sum.EndDelete();
}

} // namespace tx::print::dashboards
