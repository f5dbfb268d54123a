// The customers and suppliers that a pass posting many documents in a row (the data
// recalculation) changes, kept in memory for the pass: each one is read once, takes every
// document's figures there, and is written once when the pass writes them, instead of a read, a
// lock and a write per document. The tables a posting works with are made once for the pass.
// While one is in force, the postings of CumulsTiers.h go to it.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CClient;
class CFourn;
class CPiece;
class EDataTable;

namespace tx::stats {
class CStatCli;
class CStatFrn;
} // namespace tx::stats

namespace tx::documents {

// A party table set to read and write the party's figures alone: no contacts, links or default
// addresses.
void PourCumuls(CClient& clients);
void PourCumuls(CFourn& fournisseurs);

// The tables a posting into a party uses, each made at its first use.
class OutilsPostage {
public:
    OutilsPostage();
    ~OutilsPostage();
    OutilsPostage(const OutilsPostage&) = delete;
    OutilsPostage& operator=(const OutilsPostage&) = delete;

    tx::stats::CStatCli& StatsClients();
    // False when the pass's caller makes the customers' statistics again from the documents
    // afterwards: what the postings would add there is not written.
    bool PosteStatsClients() const { return m_posteStatsClients; }
    void SetPosteStatsClients(bool poste) { m_posteStatsClients = poste; }
    tx::stats::CStatFrn& StatsFournisseurs();
    // A document to work a copy of a record out on.
    CPiece& Travail();
    // The company record's customer status mode, read once.
    uint8_t ModeStatuts();

private:
    std::unique_ptr<tx::stats::CStatCli> m_statsClients;
    std::unique_ptr<tx::stats::CStatFrn> m_statsFournisseurs;
    std::unique_ptr<CPiece> m_travail;
    int m_modeStatuts = -1;
    bool m_posteStatsClients = true;
};

class TiersEnMemoire {
public:
    // In force until it goes; another one in force before it comes back then.
    TiersEnMemoire();
    // What was not written is dropped.
    ~TiersEnMemoire();
    TiersEnMemoire(const TiersEnMemoire&) = delete;
    TiersEnMemoire& operator=(const TiersEnMemoire&) = delete;

    // The one in force, null outside such a pass.
    static TiersEnMemoire* EnCours();

    // The record of the customer (`client`) or supplier whose code is `code`, as the pass holds
    // it, read on its first use; null when there is none or (`lu` false) it could not be read.
    unsigned char* Tiers(bool client, std::string_view code, bool& lu);
    // Takes `record` (its table's buffer, stored at `pos`) as the record of the customer
    // (`client`) or supplier whose code is `code`, as its first use would read it: a walk that
    // has just read the party gives it without a second read.
    void Garde(bool client, std::string_view code, int32_t pos, const EDataTable& table);
    // How many parties the pass holds.
    size_t Gardes() const { return m_clients.size() + m_fournisseurs.size(); }
    // Every party the pass holds written back, each once, under its lock; the pass then holds
    // none. False when a write failed.
    bool Ecrit();
    OutilsPostage& Outils() { return m_outils; }

private:
    struct Fiche {
        int32_t pos;
        std::vector<unsigned char> record;
    };
    bool EcritTable(EDataTable& table, std::map<std::string, Fiche>& fiches);

    // By the party's code as its key holds it.
    std::map<std::string, Fiche> m_clients, m_fournisseurs;
    std::unique_ptr<CClient> m_tableClients;
    std::unique_ptr<CFourn> m_tableFournisseurs;
    OutilsPostage m_outils;
    TiersEnMemoire* m_avant;
};

} // namespace tx::documents
