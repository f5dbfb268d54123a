// The import of one received document into the open dossier, and of its lines: the customer
// and items identified among the dossier's own (asking the user when in doubt), what the
// dossier lacks created, the received tax slots matched to the dossier's, then the document
// written with its lines, component lines, payments and text in one transaction.
#pragma once

#include "exchange/intercompany/ImportEToE.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class CImportPieces;
class EDataTable;
class EtoESaisie;

// 0 with `created` the new document's position; kImportEToEExistante when a kept number is
// already used; another negative code after a message for a record that could not be written.
int ImportePieceEToE(EtoESaisie& document, unsigned char* header, CImportPieces* progress,
                     ImportEToERun& run, int32_t& created);

namespace tx::exchange {

// One received line ready to be written: the line record, its long description and its
// component lines.
struct LigneRecue {
    std::vector<unsigned char> ligne;
    std::string description;
    std::vector<std::vector<unsigned char>> composants;
};

// The import's failures: the entry of the message list shown, then the code returned.
struct EchecImport {
    int entry;
    int code;
};
// Shows entry `entry` of the import's error messages and gives `code`.
int SignaleEchecImport(const EchecImport& failure);
inline constexpr EchecImport kEchecPays{0, -1}, kEchecClient{1, -2}, kEchecFraisPort{3, -4},
    kEchecRepresentant{4, -5}, kEchecArticle{5, -6}, kEchecPromo{6, -7}, kEchecLigne{7, -8},
    kEchecComposant{8, -9}, kEchecLigneComposant{9, -10}, kEchecModeRegl{10, -11},
    kEchecPaiement{11, -12}, kEchecTexte{12, -13};

// A stretch of a record: where it starts and how many bytes it has.
struct ZoneRecord {
    uint32_t offset, width;
};
// Copies the stretches `zones` of record `from` into record `to` (same layout).
template <size_t N>
void CopieZones(unsigned char* to, const unsigned char* from, const ZoneRecord (&zones)[N]) {
    for (const ZoneRecord& z : zones)
        std::memcpy(to + z.offset, from + z.offset, z.width);
}
// A code as a key of `width` bytes: its text, then zeros.
std::string CleCode(std::string_view code, uint32_t width);

// Turns the text field of `width` bytes at `p` to capitals.
void MajusculesChamp(unsigned char* p, uint32_t width);
// Two names the same apart from case, leading and trailing blanks and doubled blanks.
bool MemeNomImport(std::string_view a, std::string_view b);
// Makes sure `table` (code at 0 on `width` bytes, a name right after it on `nameWidth` bytes)
// holds the code, created with the code as its name (no name for a width of 0); false when the
// insert failed.
bool CreeCodeAbsent(EDataTable& table, std::string_view code, uint32_t width, uint32_t nameWidth);
// The dossier's tax slot for the sender's rate (and, for the parafiscal tax, its flag): the
// first equal one, else the first free one from 1 to 9, which gets the rate; -1 when none is.
int CreneauTVA(double rate);
int CreneauTPF(double rate, uint8_t flag);
// Says that the dossier has no room for the received rate; -1.
int SignaleCreneauManquant(double rate, const unsigned char* header);

// The received lines of `document` identified and made ready (items and the like created).
int ImporteLignesEToE(EtoESaisie& document, const unsigned char* header, const std::string& client,
                      CImportPieces* progress, ImportEToERun& run, std::vector<LigneRecue>& lignes);

} // namespace tx::exchange
