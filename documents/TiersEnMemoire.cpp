// The parties a pass posting many documents changes, held in memory (see TiersEnMemoire.h).
#include "documents/TiersEnMemoire.h"

#include "documents/CPiece.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/stats/CStatCli.h"

namespace tx::documents {

namespace {

// Keeps customer and supplier records in memory during a pass, so that a party met many times is
// read once and written once at the end. Tiers hands out the record held, loading it on first use;
// Garde replaces it with a table's current buffer; Ecrit writes everything back. The pass in force
// is found through this global pointer, and each object remembers the one before it, so nested
// passes must end in reverse order of their start.
TiersEnMemoire* g_enCours = nullptr;

// Tables are created on first use, so a pass that meets only customers opens no supplier table.
template <class T> T& Fait(std::unique_ptr<T>& table) {
    if (table == nullptr)
        table = std::make_unique<T>();
    return *table;
}

} // namespace

void PourCumuls(CClient& clients) {
    clients.LireContacts = 0;
    clients.MajAdressesDefaut = 0;
    clients.SetReadLinks(false);
}

void PourCumuls(CFourn& fournisseurs) {
    fournisseurs.LireContacts = 0;
    fournisseurs.MajAdresses = 0;
    fournisseurs.SetReadLinks(false);
}

// Defined here, where the table classes are complete, as unique_ptr needs in order to destroy
// them.
OutilsPostage::OutilsPostage() = default;
OutilsPostage::~OutilsPostage() = default;

tx::stats::CStatCli& OutilsPostage::StatsClients() {
    return Fait(m_statsClients);
}

tx::stats::CStatFrn& OutilsPostage::StatsFournisseurs() {
    return Fait(m_statsFournisseurs);
}

CPiece& OutilsPostage::Travail() {
    return Fait(m_travail);
}

uint8_t OutilsPostage::ModeStatuts() {
    // A negative value means not read yet. The mode is then kept for the object's life, and is 0
    // without a company record.
    if (m_modeStatuts < 0) {
        CSociete societe;
        m_modeStatuts = societe.GetFirst() >= 0 ? societe.Rec().ModeStatutsClient() : 0;
    }
    return uint8_t(m_modeStatuts);
}

TiersEnMemoire::TiersEnMemoire() : m_avant(g_enCours) {
    g_enCours = this;
}

TiersEnMemoire::~TiersEnMemoire() {
    g_enCours = m_avant;
}

TiersEnMemoire* TiersEnMemoire::EnCours() {
    return g_enCours;
}

// The pointer leads into the map's own copy, so changes made through it are what Ecrit writes. It
// holds until Garde replaces the same party or Ecrit empties the map. An unknown code gives null
// and is not remembered, so it is searched again next time.
unsigned char* TiersEnMemoire::Tiers(bool client, std::string_view code, bool& lu) {
    lu = true;
    const auto key = tx::parties::CodeKey(code);
    auto& fiches = client ? m_clients : m_fournisseurs;
    const std::string cle(key.data(), key.size());
    if (auto found = fiches.find(cle); found != fiches.end())
        return found->second.record.data();
    EDataTable* table = nullptr;
    if (client) {
        PourCumuls(Fait(m_tableClients));
        table = m_tableClients.get();
    } else {
        PourCumuls(Fait(m_tableFournisseurs));
        table = m_tableFournisseurs.get();
    }
    const int32_t pos = table->GetEqual(0, key.data(), tx::parties::kCodeWidth);
    if (pos < 0)
        return nullptr;
    const unsigned char* buffer = table->GetBuffer();
    // The position is kept with the copy because the write goes back to the record by position,
    // not by code.
    Fiche& fiche = fiches[cle] = {pos, {buffer, buffer + table->GetSizeBuffer()}};
    return fiche.record.data();
}

void TiersEnMemoire::Garde(bool client, std::string_view code, int32_t pos,
                           const EDataTable& table) {
    const auto key = tx::parties::CodeKey(code);
    const unsigned char* buffer = table.GetBuffer();
    (client ? m_clients : m_fournisseurs)[std::string(key.data(), key.size())] = {
        pos, {buffer, buffer + table.GetSizeBuffer()}};
}

bool TiersEnMemoire::EcritTable(EDataTable& table, std::map<std::string, Fiche>& fiches) {
    bool ok = true;
    for (const auto& [code, fiche] : fiches) {
        // Locked as a posting locks it, the record taking what the pass made of it.
        if (table.RePosKept(fiche.pos, fiche.record.data(), true) != fiche.pos)
            return false;
        // The result is held until the record is unlocked, so a failed write leaves no lock
        // behind.
        ok = table.Update(-1) >= 0;
        table.Unlock();
        if (!ok)
            return false;
    }
    // Reached only when every record was written; after a failure the map keeps all its entries,
    // including those already written.
    fiches.clear();
    return true;
}

bool TiersEnMemoire::Ecrit() {
    // Customers go first, and a failure there leaves the suppliers unwritten. An empty map counts
    // as success without opening its table.
    return (m_clients.empty() || EcritTable(Fait(m_tableClients), m_clients)) &&
           (m_fournisseurs.empty() || EcritTable(Fait(m_tableFournisseurs), m_fournisseurs));
}

} // namespace tx::documents
