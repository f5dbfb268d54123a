// What the imports of a received document and of its lines share: their messages, codes in
// capitals, names compared, reference records created on first need, and the matching of the
// sender's tax slots to the dossier's.
#include "core/AppServices.h"
#include "core/CaseTables.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Societe.h"
#include "exchange/intercompany/ImportPieceEToE.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

#include <charconv>
#include <cstring>

namespace tx::exchange {

namespace ids = tx::res::ids;
using tx::rec::Societe;

namespace {

// The company record keeps its ten rates of each tax in blocks of this size.
constexpr uint32_t kBlocTaux = Societe::kTauxTva1Offset - Societe::kTauxTva0Offset;

std::string NomNormalise(std::string_view name) {
    std::string out;
    for (const char c : name) {
        if (c == ' ' && (out.empty() || out.back() == ' '))
            continue;
        out += ToUpperChar(c);
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

double TauxSociete(const unsigned char* rec, uint32_t offset, int slot) {
    double rate = 0;
    std::memcpy(&rate, rec + offset + kBlocTaux * uint32_t(slot), sizeof rate);
    return rate;
}

// The slot holding `rate` (with `flag` at `flagOffset` when it counts), else the first free
// slot from 1 to 9, which takes them; -1 when there is none.
int Creneau(uint32_t rateOffset, uint32_t flagOffset, double rate, const uint8_t* flag) {
    CSociete company;
    if (company.ReadSociete() < 0)
        return -1;
    unsigned char* rec = company.GetBuffer();
    for (int slot = 0; slot < 10; ++slot)
        if (TauxSociete(rec, rateOffset, slot) == rate &&
            (flag == nullptr || rec[flagOffset + kBlocTaux * uint32_t(slot)] == *flag))
            return slot;
    for (int slot = 1; slot < 10; ++slot) {
        if (TauxSociete(rec, rateOffset, slot) != 0)
            continue;
        std::memcpy(rec + rateOffset + kBlocTaux * uint32_t(slot), &rate, sizeof rate);
        if (flag != nullptr)
            rec[flagOffset + kBlocTaux * uint32_t(slot)] = *flag;
        return company.Update() >= 0 ? slot : -1;
    }
    return -1;
}

} // namespace

int SignaleEchecImport(const EchecImport& failure) {
    const Chaine all = tx::core::ResourceText(ids::kImportEToEErreurs);
    Chaine rest = all, entry, after;
    for (int i = 0; i <= failure.entry; ++i) {
        if (!rest.SplitAtChar('|', entry, after)) {
            entry = rest;
            after = Chaine();
        }
        rest = after;
    }
    TaskMessageBox(nullptr, entry, kTaskOk, nullptr, TaskIcon::Information, 0);
    return failure.code;
}

int SignaleCreneauManquant(double rate, const unsigned char* header) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, rate);
    Chaine message;
    message.FormatRes(
        ids::kImportEToEPlusDeTaux, std::string(text, end.ptr).c_str(),
        std::string(tx::rec::Piece(const_cast<unsigned char*>(header)).Titre()).c_str());
    TaskMessageBox(nullptr, message, kTaskOk, nullptr, TaskIcon::Error, 0);
    return -1;
}

void MajusculesChamp(unsigned char* p, uint32_t width) {
    for (uint32_t i = 0; i < width && p[i] != 0; ++i)
        p[i] = static_cast<unsigned char>(ToUpperChar(char(p[i])));
}

bool MemeNomImport(std::string_view a, std::string_view b) {
    return NomNormalise(a) == NomNormalise(b);
}

std::string CleCode(std::string_view code, uint32_t width) {
    std::string key(width, '\0');
    std::memcpy(key.data(), code.data(), std::min<size_t>(code.size(), width - 1));
    return key;
}

bool CreeCodeAbsent(EDataTable& table, std::string_view code, uint32_t width, uint32_t nameWidth) {
    const std::string key = CleCode(code, width);
    if (table.GetEqual(0, key.data(), int(width)) >= 0)
        return true;
    table.InitBuffer();
    unsigned char* rec = table.GetBuffer();
    std::memcpy(rec, key.data(), width);
    if (nameWidth > 0)
        std::memcpy(rec + width, code.data(), std::min<size_t>(code.size(), nameWidth - 1));
    return table.Insert() >= 0;
}

int CreneauTVA(double rate) {
    return Creneau(Societe::kTauxTva0Offset, 0, rate, nullptr);
}

int CreneauTPF(double rate, uint8_t flag) {
    return Creneau(Societe::kTauxTpf0Offset, Societe::kTpfMontant0Offset, rate, &flag);
}

} // namespace tx::exchange
