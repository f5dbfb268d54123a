// The provisional bank file of a remittance being validated, named once the remittance is recorded.
#include "payments/FichierRemise.h"

#include "core/NativePath.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

namespace fs = std::filesystem;

FichierRemise::FichierRemise(Chaine chemin)
    : m_chemin(std::move(chemin)), m_provisoire(m_chemin + ".tmp") {}

FichierRemise::~FichierRemise() {
    if (m_garde)
        return;
    std::error_code ignore;
    fs::remove(tx::core::NativePath(m_provisoire), ignore);
}

bool FichierRemise::Cree() {
    std::ofstream fichier(tx::core::NativePath(m_provisoire), std::ios::binary | std::ios::trunc);
    return fichier.good();
}

bool FichierRemise::Publie() {
    std::error_code error;
    const fs::path provisoire = tx::core::NativePath(m_provisoire);
    // Nothing written (no payment the file takes): no file.
    if (!fs::exists(provisoire, error) || fs::file_size(provisoire, error) == 0)
        return true;
    // The remittance is recorded: its file stays, under its name or the provisional one.
    m_garde = true;
    fs::rename(provisoire, tx::core::NativePath(m_chemin), error);
    return !error;
}
