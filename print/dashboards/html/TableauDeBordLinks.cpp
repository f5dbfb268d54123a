/*
 * Turns the address of a clicked link into a call on the host that the application registered. The
 * address is cut at its colons, the first word picks the action, and for "Fiche" the next words
 * pick a document, a window or a record, which is looked up by its code before its card opens. The
 * answer only says whether the address belongs to the program, so a recognised link gives true
 * even when no host is set or nothing is found.
 */
#include "print/dashboards/html/TableauDeBordLinks.h"

#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Representant.h"
#include "dossier/GDataTable.h"
#include "platform/os/RegKey.h"
#include "print/dashboards/html/TableauDeBordFolder.h"
#include "tables/company/PieceKey.h"

#include <cstring>
#include <string>
#include <vector>

namespace tx::print::dashboards {

namespace {

// Not owned here: nothing deletes it, and it may be null, so it is tested before each use.
TableauDeBordHost* theTableauDeBordHost = nullptr;

// Empty pieces are kept so that positions hold: "Fiche:Piece:Facture::12" gives five pieces, the
// fourth empty. An address without a colon gives one piece.
std::vector<Chaine> SplitTableauDeBordLink(const Chaine& address) {
    std::vector<Chaine> pieces;
    const std::string text = address.c_str();
    size_t start = 0;
    for (size_t colon; (colon = text.find(':', start)) != std::string::npos; start = colon + 1)
        pieces.emplace_back(text.substr(start, colon - start).c_str());
    pieces.emplace_back(text.substr(start).c_str());
    return pieces;
}

bool SameWord(const Chaine& piece, const char* word) {
    return piece.CompareNoCase(word) == 0;
}

// The record of `table` whose key 0 is `code` zero-filled to `length` bytes; -1 when none.
int32_t FindTableauDeBordRecord(uint32_t table, const Chaine& code, int length) {
    GDataTable records{int(table)};
    std::vector<char> key(size_t(length), '\0');
    // A code longer than the key is cut to `length` bytes, so the copy cannot run past the buffer.
    std::memcpy(key.data(), code.c_str(), std::min<size_t>(size_t(code.GetLength()), key.size()));
    return records.GetEqual(0, key.data(), length);
}

struct TableauDeBordCard {
    const char* word;
    uint32_t table;
    int keyLength;
};

// `keyLength` must be the full length of the table's key 0, because the search passes a key of
// exactly that many bytes.
constexpr TableauDeBordCard kTableauDeBordCards[] = {
    {"Client", tx::rec::Client::kTable, 11},
    {"Representant", tx::rec::Representant::kTable, 7},
    {"Article", tx::rec::Article::kTable, 17},
    {"Famille", tx::rec::Famille::kTable, 9},
    {"ArtMaster", tx::rec::ArtMaster::kTable, 8},
    {"FamCli", tx::rec::FamCli::kTable, 7},
};

struct TableauDeBordPieceKind {
    const char* word;
    int8_t kind;
};

constexpr TableauDeBordPieceKind kTableauDeBordPieceKinds[] = {
    {"Facture", 23}, {"Devis", 20}, {"CommandeClient", 21}, {"BL", 22}, {"Ticket", 24}};

// Reads `pieces[1]` unchecked, so the caller must pass at least two pieces; the later ones are
// optional.
void RunTableauDeBordCard(TableauDeBordHost& host, const std::vector<Chaine>& pieces) {
    const Chaine& what = pieces[1];
    const Chaine code = pieces.size() > 2 ? pieces[2] : Chaine();
    if (SameWord(what, "Piece")) {
        for (const TableauDeBordPieceKind& kind : kTableauDeBordPieceKinds)
            if (pieces.size() > 2 && SameWord(pieces[2], kind.word)) {
                // "Fiche:Piece:Facture:A:125" asks for type 23, prefix "A", number 125. A missing
                // prefix becomes empty and a missing number 0. A word that is not in the table
                // opens nothing.
                sPieceKey key;
                key.type = kind.kind;
                key.SetPrefixe(pieces.size() > 3 ? pieces[3].c_str() : "");
                key.numero = pieces.size() > 4 ? pieces[4].ToInt() : 0;
                host.OpenSalesPiece(key);
            }
        return;
    }
    if (SameWord(what, "RelanceDevis"))
        return host.RunCommand(20576);
    if (SameWord(what, "Agenda"))
        return host.RunCommand(6437);
    for (const TableauDeBordCard& card : kTableauDeBordCards) {
        if (!SameWord(what, card.word))
            continue;
        int32_t pos = FindTableauDeBordRecord(card.table, code, card.keyLength);
        // Customer codes may be stored with a trailing blank.
        if (pos < 0 && card.table == tx::rec::Client::kTable)
            pos = FindTableauDeBordRecord(card.table, code + " ", card.keyLength);
        // A code that is not found opens nothing.
        if (pos >= 0)
            host.OpenCard(card.table, pos);
        return;
    }
}

} // namespace

void SetTableauDeBordHost(TableauDeBordHost* host) {
    theTableauDeBordHost = host;
}

TableauDeBordHost* GetTableauDeBordHost() {
    return theTableauDeBordHost;
}

bool RunTableauDeBordLink(const Chaine& address) {
    std::vector<Chaine> pieces = SplitTableauDeBordLink(address);
    // "Fiche" alone becomes "Fiche" and an empty piece, which matches no card, so nothing opens
    // but the link still counts as the program's.
    while (pieces.size() < 2)
        pieces.emplace_back();
    TableauDeBordHost* host = theTableauDeBordHost;
    if (SameWord(pieces[0], "Fiche")) {
        if (host != nullptr)
            RunTableauDeBordCard(*host, pieces);
        return true;
    }
    if (SameWord(pieces[0], "Relances")) {
        if (host != nullptr)
            host->PrintRelances();
        return true;
    }
    if (SameWord(pieces[0], "Echeances")) {
        if (host != nullptr)
            host->RunCommand(20099);
        return true;
    }
    if (SameWord(pieces[0], "TableauBord")) {
        // The company dashboard shows the turnover as the company chose for its dashboards.
        ERegValue(ERegKey(kRegAppUser, "Tableau Bord"), "CATTC")
            .Set(TableauDeBordIncludesTax() ? 1 : 0);
        if (host != nullptr)
            host->RunCommand(20088);
        return true;
    }
    return false;
}

} // namespace tx::print::dashboards
