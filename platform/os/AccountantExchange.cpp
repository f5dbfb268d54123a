// The accountant's exchange folder.
#include "platform/os/AccountantExchange.h"

#include "core/Cp1252.h"
#include "core/NativePath.h"
#include "platform/os/IniDocument.h"
#include "platform/os/RegKey.h"

#include <filesystem>
#include <string>

namespace tx::os {

namespace {

namespace fs = std::filesystem;

// Copies `from` to `to` through a temporary name, so that the accountant's program never takes
// a file that is not whole.
bool CopierEntier(const fs::path& from, const fs::path& to) {
    // The temporary file lies beside its target, so the rename stays within one file system and
    // puts the whole file in place in one step. A ".part" left from an earlier run is overwritten.
    const fs::path partial = fs::path(to).concat(".part");
    std::error_code error;
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing, error);
    if (!error)
        fs::rename(partial, to, error);
    if (error)
        fs::remove(partial, error);
    return !error;
}

} // namespace

// A missing value and a folder that does not exist both give an empty text, so callers need a
// single test. The folder is looked at again on each call.
Chaine AccountantExchangeFolder() {
    const Chaine folder =
        ERegValue(ERegKey(kRegLocalMachine, "Corvalis"), "DossierEchange").Get(Chaine());
    std::error_code error;
    if (folder.IsEmpty() || !fs::is_directory(tx::core::NativePath(folder), error))
        return Chaine();
    return folder;
}

// From 20240101 to 20240331 the name is "Transfert_20240101_20240331". The same period gives the
// same name, so a second hand-over replaces the first.
Chaine AccountantHandOver::NomRemis() const {
    return Chaine().Format("Transfert_%s_%s", du.c_str(), au.c_str());
}

bool AccountantHandOver::Run(const Chaine& file) const {
    const Chaine folder = AccountantExchangeFolder();
    if (folder.IsEmpty())
        return false;
    const fs::path target =
        fs::path(tx::core::NativePath(folder)) / tx::core::Cp1252ToUtf8(NomRemis().c_str());
    // concat changes the path it is called on, hence the copies of `target`; it adds the ending
    // without replacing anything after a dot.
    const fs::path donnees = fs::path(target).concat(".txt");
    const fs::path description = fs::path(target).concat(".ini");
    // The description goes last: the accountant's program takes a file once it is described.
    IniDocument ini;
    // The bare file name, without its folder, since both files lie side by side.
    ini.SetText("Transfert", "Fichier", donnees.filename().c_str());
    ini.SetText("Transfert", "Societe", societe);
    ini.SetText("Transfert", "Devise", devise);
    ini.SetInt("Transfert", "Decimales", decimales);
    ini.SetText("Transfert", "Du", du);
    ini.SetText("Transfert", "Au", au);
    const fs::path partial = fs::path(description).concat(".part");
    std::error_code error;
    if (!CopierEntier(tx::core::NativePath(file), donnees))
        return false;
    // The description is saved under its ".part" name too, and takes its real name when complete.
    // SetPath is given the program's form of the path, so the native one is converted back.
    ini.SetPath(tx::core::NativeToProgramPath(partial.string()));
    if (!ini.Save()) {
        // The data file goes as well, so that it does not stay in the folder without a
        // description.
        fs::remove(partial, error);
        fs::remove(donnees, error);
        return false;
    }
    fs::rename(partial, description, error);
    if (error) {
        fs::remove(partial, error);
        fs::remove(donnees, error);
    }
    return !error;
}

} // namespace tx::os
