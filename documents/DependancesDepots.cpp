// The warehouses' dependants in the dossier.
#include "documents/DependancesDepots.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/stats/CStatArt.h"

#include <cstring>

namespace tx::documents {

namespace {

// The table key numbers below have to match the key order of their tables, because the ranges pass
// raw bytes that start with the warehouse code.
constexpr int kCodeDepot = 5;
constexpr int kCleDepot = 2; // item statistics and replenishment: by warehouse
constexpr int kCleReapproDepot = 1;
constexpr int kCleDepotType = 10; // documents: warehouse, kind
// The stored figures of an item statistics record: doubles from the first month's entries to
// the last month's sales including VAT; the one at 1864 is unused.
constexpr uint32_t kPremierChiffre = 24, kFinChiffres = 1968, kInutilise = 1864;

// A warehouse code as the keys store it: five bytes, zero-filled on the right and cut after five
// characters. "AB" becomes A, B and three zeros. There is no room for a terminator, so comparisons
// and ranges have to pass the length.
struct CleDepot {
    char code[kCodeDepot] = {};
    explicit CleDepot(const Chaine& depot) {
        std::memcpy(code, depot.c_str(), std::min<size_t>(kCodeDepot, std::strlen(depot.c_str())));
    }
};

// True when some record of `table` has `depot` in the 5-character field at `offset`.
bool DepotUtilise(GDataTable& table, uint32_t offset, const Chaine& depot) {
    const CleDepot key(depot);
    // Reads the whole table until the first match. The comparison stops at a zero byte, so bytes
    // after the end of a shorter code do not matter, and an empty code matches records whose field
    // is empty.
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        if (std::strncmp(reinterpret_cast<const char*>(table.GetBuffer()) + offset, key.code,
                         kCodeDepot) == 0)
            return true;
    return false;
}

bool ChiffresNuls(const unsigned char* stat) {
    // Walks 243 doubles, (1968 - 24) / 8, and stops at the first one that is not zero. The offsets
    // are multiples of eight from 24, which is why 1864 can be left out by an exact comparison.
    for (uint32_t at = kPremierChiffre; at < kFinChiffres; at += 8) {
        double v;
        std::memcpy(&v, stat + at, sizeof v);
        if (at != kInutilise && v != 0)
            return false;
    }
    return true;
}

// Looks at the record in the table's buffer, so it is called only after a successful positioning.
// A null `exclu` excludes nothing.
bool Exclu(const GDataTable& pieces, const sInventaire* exclu) {
    return exclu != nullptr && DependancesDepots::Inventaire(pieces.GetBuffer()).Meme(*exclu);
}

} // namespace

DependancesDepots& DependancesDepots::Instance() {
    static DependancesDepots dependances;
    return dependances;
}

sInventaire DependancesDepots::Inventaire(const unsigned char* document) {
    // The record view takes a writable pointer, hence the cast; the record is only read here.
    const tx::rec::Piece p(const_cast<unsigned char*>(document));
    sInventaire i;
    std::memcpy(i.prefixe, document + tx::rec::Piece::kPrefixeOffset, sizeof i.prefixe);
    i.numero = p.Numero();
    i.date = p.DatePiece();
    i.depot = Chaine(std::string(p.CodeDepot()).c_str());
    i.valide = p.EtatTransfert() != 0;
    i.partiel = p.InventaireTournant() != 0;
    return i;
}

bool DependancesDepots::ClientsDuDepot(const Chaine& depot) {
    CClient clients;
    return DepotUtilise(clients, tx::rec::Client::kCodeDepotOffset, depot);
}

bool DependancesDepots::FournisseursDuDepot(const Chaine& depot) {
    CFourn fourn;
    return DepotUtilise(fourn, tx::rec::Fourn::kCodeDepotOffset, depot);
}

bool DependancesDepots::StatistiquesDuDepot(const Chaine& depot) {
    tx::stats::CStatArt stats;
    const CleDepot key(depot);
    stats.SetKeyRange(kCleDepot, key.code, kCodeDepot, nullptr, 0);
    // Records whose figures are all zero do not count, so a warehouse can have statistics records
    // and still answer false.
    for (int32_t pos = stats.GetFirst(); pos >= 0; pos = stats.GetNext())
        if (!ChiffresNuls(stats.GetBuffer()))
            return true;
    return false;
}

// An empty range counts as done, so a warehouse without records succeeds. When the statistics
// cannot be deleted, the replenishment records are not touched.
bool DependancesDepots::SupprimeDonneesDepot(const Chaine& depot) {
    const CleDepot key(depot);
    tx::stats::CStatArt stats;
    stats.SetKeyRange(kCleDepot, key.code, kCodeDepot, nullptr, 0);
    if (stats.GetFirst() >= 0 && !stats.DeleteLoop())
        return false;
    CArtReappro reappro;
    reappro.SetKeyRange(kCleReapproDepot, key.code, kCodeDepot, nullptr, 0);
    return reappro.GetFirst() < 0 || reappro.DeleteLoop();
}

bool DependancesDepots::ValideInventaire(const char prefixe[4], int32_t numero, bool partiel) {
    return CArtInventaire().ValideInventaire(prefixe, numero, partiel);
}

bool DependancesDepots::PremierInventaire(const sInventaire* exclu, sInventaire& found) {
    GDataTable pieces(tx::rec::Piece::kTable);
    const uint8_t type = kInventaire;
    // A one-byte prefix of key 0 restricts the table to inventory documents.
    pieces.SetKeyRange(0, &type, 1, nullptr, 0);
    int32_t pos = pieces.GetFirst();
    // `exclu` names one document, so a single step past it is taken. `found` is written only when
    // true is returned.
    if (pos >= 0 && Exclu(pieces, exclu))
        pos = pieces.GetNext();
    if (pos < 0)
        return false;
    found = Inventaire(pieces.GetBuffer());
    return true;
}

bool DependancesDepots::DernierInventaire(const Chaine& depot, const sInventaire* exclu,
                                          sInventaire& found) {
    GDataTable pieces(tx::rec::Piece::kTable);
    // Five bytes of code followed by the kind, six in all, in the order of key 10. The code must
    // keep its zero filling, or the kind would land at the wrong place.
    unsigned char key[kCodeDepot + 1] = {};
    std::memcpy(key, CleDepot(depot).code, kCodeDepot);
    key[kCodeDepot] = kInventaire;
    pieces.SetKeyRange(kCleDepotType, key, sizeof key, nullptr, 0);
    // Reads from the end of the range, so stepping past the excluded document goes backwards.
    int32_t pos = pieces.GetLast();
    if (pos >= 0 && Exclu(pieces, exclu))
        pos = pieces.GetPrevious();
    if (pos < 0)
        return false;
    found = Inventaire(pieces.GetBuffer());
    return true;
}

namespace {
// In force as soon as the documents are part of the program, unless another was installed.
const bool g_installees = [] {
    // Runs during static initialisation, whose order between source files is not fixed. The test
    // keeps an implementation that was installed earlier.
    if (IDepotDependances::Installees() == nullptr)
        IDepotDependances::Installees() = &DependancesDepots::Instance();
    return true;
}();
} // namespace

} // namespace tx::documents
