// The database export (see DatabaseExport.h).
#include "fields/DatabaseExport.h"

#include "core/AppServices.h"
#include "core/Cp1252.h"
#include "core/FilePermissions.h"
#include "core/NativePath.h"
#include "core/Tableau.h"
#include "fields/SpreadsheetText.h"
#include "fields/ZipCheck.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/EDataTable.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/Status.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <zip.h>

namespace {

constexpr const char* kManifestName = "manifest.txt";

// The dossier's database the export reads: in `folder`, else beside the dictionary.
Chaine DossierDatabase(DDicoHandler* dico, const Chaine& folder) {
    return JoinPath(folder.IsEmpty() ? dico->GetPath().GetDirectoryPart() : folder,
                    ESchema::kDatabaseName);
}

// Blanks around a value are its own, and readers drop those of an unquoted one.
bool HasOuterBlanks(const std::string& text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !text.empty() && (blank(text.front()) || blank(text.back()));
}

// Plain text passes unchanged. Otherwise it is wrapped in quotes and its inner quotes are doubled:
// a;b becomes "a;b", and a"b becomes "a""b". A separator or line break inside a value thus cannot
// start a new cell or row.
std::string Quoted(const std::string& text) {
    // Formula-like text goes out quoted behind an apostrophe: spreadsheets show it as text.
    const bool formula = tx::fields::NeedsFormulaGuard(text);
    if (!formula && !HasOuterBlanks(text) && text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string out = formula ? "\"'" : "\"";
    for (char c : text) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// Adds a copy of bytes as the named entry; false when libzip refuses it.
bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes) {
    // Created empty and then written to, the source holds its own copy of the bytes. libzip reads
    // it only in zip_close, when the caller's string for that table is already gone.
    zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    if (source == nullptr)
        return false;
    zip_source_begin_write(source);
    zip_source_write(source, bytes.data(), bytes.size());
    // A successful zip_file_add hands the source over to the archive, so it is freed here only on
    // failure; freeing it after success would release it twice.
    if (zip_source_commit_write(source) != 0 ||
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
        zip_source_free(source);
        return false;
    }
    return true;
}

} // namespace

// Numbers take a decimal comma, 12.5 becoming 12,5, which needs no quotes because cells are
// separated by semicolons. Other categories keep their dots.
Chaine ExportValue(const ErBuffer& value) {
    Chaine text = value.AsChaine();
    if (value.Categorie() == kCategoryNumber)
        text.Replace(".", ",");
    return text;
}

// Header, data and manifest lines all come from here, so they share the same separator, quoting
// and line end. Values are expected in Cp1252; an empty one leaves nothing between its separators.
std::string ExportLine(const PTableau<Chaine>& values) {
    std::string line;
    for (int i = 0; i < values.GetSize(); ++i) {
        if (i > 0)
            line += ';';
        // A fixed-width field (a bank identifier's bytes, say) ends at its first NUL: the
        // padding after it is no text, and spreadsheets drop or stop at the cell.
        std::string_view text(values[i].c_str(), static_cast<size_t>(values[i].GetLength()));
        // Without a NUL, find answers npos and substr keeps the whole text.
        text = text.substr(0, text.find('\0'));
        line += Quoted(tx::core::Cp1252ToUtf8(text));
    }
    return line + "\r\n";
}

// Only the dictionary's pointer is kept, so the dictionary must outlive Run. Table 0 means all
// tables, and an empty folder means the dictionary's own.
void ExportDBInteractive::SetSource(DDicoHandler* dico, uint32_t tableId, const Chaine& folder) {
    m_dico = dico;
    m_tableId = tableId;
    m_folder = folder;
}

// Gathers the tables, writes them to a temporary file, checks that file, and only then renames it
// to the destination. Every failure past the gathering removes the temporary file, and m_error
// tells the cause.
bool ExportDBInteractive::Run() {
    m_error = kNoError;
    std::vector<std::unique_ptr<ExportSourceTable>> sources;
    if (m_dico == nullptr || m_destination.IsEmpty()) {
        m_error = kNoSource;
        return false;
    }
    // A non-zero status from the tables becomes the export's error unchanged.
    if (const int status = AddSourceTables(sources, m_dico, m_tableId, m_folder); status != 0) {
        m_error = status;
        return false;
    }
    // The destination is in the program's form; the file system wants the native one.
    const std::string destination = tx::core::NativePath(m_destination);
    // Beside the destination, so the final rename stays within one folder, and a file already
    // there is not touched by an export that fails before it.
    const std::string temporary = destination + ".part";
    // Clears what an interrupted export may have left; with no such file the call fails
    // harmlessly.
    std::remove(temporary.c_str());
    if (!WriteArchive(sources, temporary)) {
        std::remove(temporary.c_str());
        return false;
    }
    // Only an archive read back whole is put in place, open to whom the database it holds is.
    if (!tx::fields::ZipReadsBackWhole(temporary) ||
        !tx::core::GivePermissionsOf(tx::core::NativePath(DossierDatabase(m_dico, m_folder)),
                                     temporary)) {
        std::remove(temporary.c_str());
        m_error = kWriteFailed;
        return false;
    }
    if (std::rename(temporary.c_str(), destination.c_str()) != 0) {
        std::remove(temporary.c_str());
        m_error = kWriteFailed;
        return false;
    }
    return true;
}

// Builds each table's text whole in memory before adding it. On failure it sets m_error and
// discards the archive, leaving the file at path for Run to remove.
bool ExportDBInteractive::WriteArchive(
    const std::vector<std::unique_ptr<ExportSourceTable>>& sources, const std::string& path) {
    int zipError = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zipError);
    if (archive == nullptr) {
        m_error = kWriteFailed;
        return false;
    }
    std::string manifest = "table;file;rows\r\n";
    const size_t count = sources.size();
    for (size_t t = 0; t < count; ++t) {
        ExportSourceTable& source = *sources[t];
        Chaine name;
        source.GetName(name);
        const std::string file = tx::core::Cp1252ToUtf8(name.c_str()) + ".txt";
        const ErFieldComposite& fields = source.Fields();
        PTableau<Chaine> values;
        for (int i = 0; i < fields.GetCount(); ++i)
            values.Add(fields.GetAt(i).GetName());
        // The field names go through ExportLine in the same order as the values below, which keeps
        // the columns aligned.
        std::string text = ExportLine(values);
        long rows = 0;
        // The count goes up after each record written, so it leaves out the header line and is 0
        // for an empty table.
        for (bool more = source.First(); more; more = source.Next(), ++rows) {
            values.RemoveAll();
            for (int i = 0; i < fields.GetCount(); ++i)
                values.Add(ExportValue(*fields.GetAt(i).GetBuffer()));
            text += ExportLine(values);
            // Each table has an equal share of the bar, whatever its size: halfway through the
            // second of four, (100 + 50) / 4 gives 37. A negative progress counts as 0, and count
            // cannot be 0 inside this loop.
            const int within = std::max(source.GetProgress(), 0);
            if (!SetPercentage(static_cast<int>((t * 100 + static_cast<size_t>(within)) / count))) {
                zip_discard(archive);
                m_error = kCancelled;
                return false;
            }
        }
        // The names are passed in Cp1252 because ExportLine does the conversion; giving it the
        // UTF-8 name held in file would encode it twice.
        manifest += ExportLine([&] {
            PTableau<Chaine> entry;
            Chaine rowsText;
            entry.Add(name);
            entry.Add(name + ".txt");
            entry.Add(rowsText.Format("%ld", rows));
            return entry;
        }());
        if (!AddEntry(archive, file, text)) {
            zip_discard(archive);
            m_error = kWriteFailed;
            return false;
        }
    }
    // The archive is really written by zip_close. When that fails the handle is still open, so it
    // has to be discarded as well.
    if (!AddEntry(archive, kManifestName, manifest) || zip_close(archive) != 0) {
        zip_discard(archive);
        m_error = kWriteFailed;
        return false;
    }
    // The answer is not looked at: the archive is closed by now, and a cancel has nothing left to
    // stop.
    SetPercentage(100);
    return true;
}

// Answers 0 or the engine's status. A table whose file is not found is left out, while any other
// error stops the gathering.
int ExportDBInteractiveEData::AddSourceTables(
    std::vector<std::unique_ptr<ExportSourceTable>>& sources, DDicoHandler* dico, uint32_t tableId,
    const Chaine& folder) {
    const Chaine path = DossierDatabase(dico, folder);
    if (!path.FileExists())
        return 0;
    for (const auto& table : dico->GetDico().GetTables()) {
        if (tableId != 0 && table->GetAccelerator() != tableId)
            continue;
        // The source is given the dictionary's own table object, not a copy, so the dictionary has
        // to stay in place while the sources are in use.
        auto source = std::make_unique<ExportEData>(table.get(), true, path);
        if (source->IsError() == tx::engine::kFileNotFound)
            continue;
        if (source->IsError() != 0)
            return source->IsError();
        sources.push_back(std::move(source));
    }
    return 0;
}

// False asks WriteArchive to stop. Without a dialog there is nobody to cancel, so the export
// always goes on.
bool CExportDBHandler::SetPercentage(int percentage) {
    if (m_dialog == nullptr)
        return true;
    m_dialog->SetPos(percentage);
    return !m_dialog->IsCancelled();
}
