// Customer and supplier families.
#include "tables/parties/CFamillesTiers.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "fields/ImportValue.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"
#include "tables/parties/PartyRecord.h"
#include "tables/reference/ImportHelpers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

using tx::core::ResourceText;
namespace ids = tx::res::ids;
using namespace tx::parties;

namespace {
// Manages the families that customers and suppliers belong to, from their first defaults to their
// deletion. A new family is initialised by the base table and then filled from the company record.
// IsSupprimable looks for a party still using the family, while DeleteOne removes the family
// through a shared helper that calls back the SupprimeDependances of the concrete class. Both
// kinds of family keep code and label at the same place, which lets the common base class read
// them directly from the buffer.
constexpr int kFamilyWidth = 7;
constexpr int kKeyClientFamille = 4, kKeyFournFamille = 3;
constexpr uint8_t kFactPeriodeFamille = 1;

// Six characters at most and a terminating zero: "ABC" becomes those three letters and four zeros,
// and a longer code is cut to six. The zero filling matters because callers compare all seven
// bytes.
std::array<char, kFamilyWidth> FamilyKey(std::string_view code) {
    std::array<char, kFamilyWidth> key{};
    std::memcpy(key.data(), code.data(), std::min(code.size(), size_t(kFamilyWidth - 1)));
    return key;
}

// A new family of customers or suppliers (kind): the company's account root and mode and its
// payment terms for that kind of party.
template <class Famille> void DefautsSociete(Famille r, uint8_t kind) {
    CSociete societe;
    // Without a company record the family keeps what the base initialisation gave it.
    if (societe.GetFirst() < 0)
        return;
    auto s = societe.Rec();
    const SocieteTiers tiers = LitSocieteTiers(societe.GetBuffer(), kind);
    r.SetRacineCompte(tiers.racineCompte);
    r.SetModeCompte(tiers.modeCompte);
    if (kind == kClient)
        r.SetFactureTTC(tiers.factureTTC);
    const bool client = kind == kClient;
    r.SetReglNbJours(client ? s.ReglCliNbJours() : s.ReglFournNbJours());
    r.SetReglValeur1(client ? s.ReglCliValeur1() : s.ReglFournValeur1());
    r.SetReglJourDuMois(client ? s.ReglCliJourDuMois() : s.ReglFournJourDuMois());
    r.SetReglCode(client ? s.ReglCliCode() : s.ReglFournCode());
    // The second payment value comes from company fields whose names do not follow the Regl
    // pattern of the others.
    r.SetReglValeur2(client ? s.DefautClient() : s.DefautFournisseur());
    r.SetReglFinMois(client ? s.ReglCliFinMois() : s.ReglFournFinMois());
}

void Refuse(CWnd* parent, const Chaine& text, const Chaine& content) {
    TaskMessageBox(parent, text, kTaskOk, &content, TaskIcon::Error, 0);
}

Chaine Formatted(uint32_t id, std::string_view code) {
    return Chaine().FormatRes(id, std::string(code).c_str());
}
} // namespace

bool CFamilleTiers::IsInFilter() {
    if (Filtre == nullptr)
        return true;
    const char* record = reinterpret_cast<const char*>(GetBuffer());
    // The lengths are bounded by the field widths, so a field filled to its last byte does not run
    // into the next one.
    const std::string_view code(record, strnlen(record, kFamilyWidth));
    const std::string_view label(record + kFamilyWidth, strnlen(record + kFamilyWidth, 33));
    const FiltreFamilleTiers& f = *Filtre;
    // Code and label must both lie within their bounds for the record to be listed.
    return WithinBounds(code, f.CodeDebut, sizeof f.CodeDebut, f.CodeFin, sizeof f.CodeFin,
                        false) &&
           WithinBounds(label, f.LibDebut, sizeof f.LibDebut, f.LibFin, sizeof f.LibFin, true);
}

// The dependants are deleted from inside the helper's callback, which reads the code from the
// buffer at that moment; it is copied to a string so that it no longer depends on the record.
bool CFamilleTiers::DeleteOne(int32_t pos) {
    return DeleteWithDependants(*this, pos, [&] {
        const char* record = reinterpret_cast<const char*>(GetBuffer());
        return SupprimeDependances(std::string(record, strnlen(record, kFamilyWidth)));
    });
}

Chaine CFamilleTiers::LibelleRegime(uint8_t regime) {
    static const uint32_t texts[] = {ids::kRegimeNational, ids::kRegimeUE,
                                     ids::kRegimeInternational, ids::kRegimeExonere};
    // Values above 3 fall back to entry 0, which also keeps the index inside the four-entry table:
    // regime 2 gives the international label, regime 9 the national one.
    return ResourceText(texts[regime <= 3 ? regime : 0]);
}

// Works on its own table object, so the range it sets does not disturb a parties table open
// elsewhere.
bool CFamilleTiers::AUnTiers(int parties, int key, std::string_view code) {
    GDataTable table(parties);
    auto family = FamilyKey(code);
    return RangeHasRecord(table, key, family.data(), kFamilyWidth);
}

CFamCli::CFamCli() : CFamilleTiers(int(tx::rec::FamCli::kTable)) {}

void CFamCli::InitBuffer() {
    GDataTable::InitBuffer();
    // Has to follow the base initialisation, since these defaults are written over its values.
    DefautsSociete(Rec(), kClient);
}

void CFamCli::CalcExtensions() {
    GDataTable::CalcExtensions();
    auto r = Rec();
    CSociete societe;
    if (societe.GetFirst() >= 0) {
        auto s = societe.Rec();
        const std::string_view names[5] = {s.NomTarif1(), s.NomTarif2(), s.NomTarif3(),
                                           s.NomTarif4(), s.NomTarif5()};
        // Price lists are numbered from 0 but named from 1: number 2 shows NomTarif3, and a number
        // above 4 shows NomTarif1.
        r.SetLibelleTarif(names[r.NumTarif() <= 4 ? r.NumTarif() : 0]);
    }
    r.SetLibelleRegimeTaxe(LibelleRegime(r.RegimeTaxe()).c_str());
}

// The answer is the same with or without a message; the refusal is shown only when there is a
// parent window and `report` is set.
bool CFamCli::IsSupprimable(CWnd* parent, bool report) {
    const std::string code(Rec().CodeFam());
    if (!AUnTiers(int(tx::rec::Client::kTable), kKeyClientFamille, code))
        return true;
    if (parent != nullptr && report)
        Refuse(parent, ResourceText(ids::kSuppressionImpossible),
               Formatted(ids::kFamCliRattachee, code));
    return false;
}

bool CFamCli::SupprimeDependances(std::string_view code) {
    auto family = FamilyKey(code);
    // The result is kept instead of returned at once, so the periodic-invoice templates are
    // deleted even if the statistics could not be. The method reports success only when both
    // deletions succeed.
    const bool stats = DeleteRange(tx::rec::StatFamCli::kTable, 0, family.data(), kFamilyWidth);
    // The templates are found by an owner kind followed by the code, so the kind byte keeps a
    // customer with the same code out of the deletion.
    PartyPrefix templates(kFactPeriodeFamille, code);
    return DeleteRange(tx::rec::FactPeriode::kTable, 1, templates.bytes, templates.length) && stats;
}

// An imported customer family's code is at most six characters long.
bool CFamCli::OnImporteFieldsInBuffer(ErFieldComposite& record, EAuxImport& aux, bool exists) {
    // A line that does not import the code passes this test. The imported text itself is measured,
    // as a seventh character would take the place of the terminator in the key.
    if (tx::imports::HasImported(record, "CodeFam") &&
        tx::fields::ImportedText(record, "CodeFam").GetLength() > 6)
        return false;
    return GDataTable::OnImporteFieldsInBuffer(record, aux, exists);
}

CFamilleFourn::CFamilleFourn() : CFamilleTiers(int(tx::rec::FamilleFourn::kTable)) {}

void CFamilleFourn::InitBuffer() {
    GDataTable::InitBuffer();
    DefautsSociete(Rec(), kFourn);
}

void CFamilleFourn::CalcExtensions() {
    GDataTable::CalcExtensions();
    Rec().SetLibelleRegimeTaxe(LibelleRegime(Rec().RegimeTaxe()).c_str());
}

bool CFamilleFourn::IsSupprimable(CWnd* parent, bool report) {
    const std::string code(Rec().CodeFam());
    if (!AUnTiers(int(tx::rec::Fourn::kTable), kKeyFournFamille, code))
        return true;
    if (parent != nullptr && report)
        Refuse(parent, Formatted(ids::kFamFournRattachee, code),
               Formatted(ids::kFamilleFournContenu, code));
    return false;
}

// Only statistics hang on a supplier family, so one range deletion decides the result.
bool CFamilleFourn::SupprimeDependances(std::string_view code) {
    auto family = FamilyKey(code);
    return DeleteRange(tx::rec::StatFamFrn::kTable, 0, family.data(), kFamilyWidth);
}
