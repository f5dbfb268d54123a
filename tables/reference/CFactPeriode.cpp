// Periodic invoicing: defaults, key look-ups, computed texts, removal with a model document;
// the pending alerts.
#include "tables/reference/CFactPeriode.h"

#include "core/LanguageInfos.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FPeriode.h"
#include "dossier/PieceKinds.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/company/TitrePiece.h"
#include "tables/parties/PartyKeys.h"

#include <array>
#include <cstring>
#include <set>
#include <string>

using tx::documents::kDevis;

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::parties::CodeKey;
using tx::parties::PartyPrefix;

namespace {
constexpr int kKeyTiers = 1, kKeyModele = 3;
constexpr int kPrefixWidth = 4;
// Key 0 of the alerts: the customer, the model document's prefix and number, the done flag.
constexpr size_t kAlerteKeyWidth = 20;
// Key 1 of the alerts leads with the done flag; key 4 of the periodic invoices with the alert
// flags.
constexpr int kKeyAlertesEnCours = 1, kKeyAlertes = 4;

// Key 3: the model document's kind, prefix and number.
struct ModeleKey {
    // The kind comes first, then four prefix bytes, then the number in memory byte order: kind 10,
    // prefix "AB" and number 258 give 0A 41 42 00 00 02 01 00 00 on a little-endian machine. A
    // shorter prefix is zero-filled, a longer one cut at four characters.
    unsigned char bytes[1 + kPrefixWidth + 4] = {};
    ModeleKey(uint8_t kind, std::string_view prefix, int32_t number) {
        bytes[0] = kind;
        std::memcpy(bytes + 1, prefix.data(), std::min(prefix.size(), size_t(kPrefixWidth)));
        std::memcpy(bytes + 1 + kPrefixWidth, &number, sizeof number);
    }
};

std::array<unsigned char, kAlerteKeyWidth>
AlerteKey(std::string_view client, std::string_view prefix, int32_t number, bool done) {
    // The array starts zeroed, which pads a short prefix. The customer code may take at most
    // eleven bytes: four of prefix, four of number and the final flag fill the rest.
    std::array<unsigned char, kAlerteKeyWidth> key{};
    const auto code = CodeKey(client);
    std::memcpy(key.data(), code.data(), code.size());
    std::memcpy(key.data() + code.size(), prefix.data(),
                std::min(prefix.size(), size_t(kPrefixWidth)));
    std::memcpy(key.data() + code.size() + kPrefixWidth, &number, sizeof number);
    key[kAlerteKeyWidth - 1] = done ? 1 : 0;
    return key;
}

Chaine Res(uint32_t id) {
    return ResourceText(id);
}

// "Hebdomadaire :" and the chosen days from Sunday, "Mensuelle :" ...; none every two months.
Chaine LibelleFrequence(const tx::rec::FactPeriode& r) {
    static const uint32_t kLabels[] = {ids::kFreqHebdomadaire, ids::kFreqMensuelle,
                                       ids::kFreqTrimestrielle, ids::kFreqSemestrielle,
                                       ids::kFreqAnnuelle};
    if (r.Frequence() >= std::size(kLabels))
        return Chaine();
    Chaine label = Res(kLabels[r.Frequence()]);
    if (r.Frequence() != 0)
        return label;
    const auto& names = ELanguageInfos().DayNames(false);
    // Set after the first day so that ";" goes between days only: flags 1 and 3 give the label,
    // then Monday, ";" and Wednesday.
    bool next = false;
    for (int d = 0; d < 7; ++d) {
        if (!r.Hebdo(d))
            continue;
        if (next)
            label += ";";
        // The names run from Monday; the flags from Sunday.
        label += Chaine().Format(" %s", names[(d + 6) % 7].c_str());
        next = true;
    }
    return label;
}

// Values 1 to 7 run from Monday to Sunday; 0 or anything higher gives the plain word for a day.
Chaine MotJour(uint8_t nomJour) {
    if (nomJour == 0 || nomJour > 7)
        return Res(ids::kFreqJour);
    return ELanguageInfos().DayNames(false)[nomJour - 1];
}

// 1 to 4 give the first to the fourth and 5 the last; other values give an empty text, which
// leaves the sentence of CalcExtensions without a rank.
Chaine MotRang(uint8_t typeJour) {
    static const uint32_t kRanks[] = {ids::kFreqPremier, ids::kFreqDeuxieme, ids::kFreqTroisieme,
                                      ids::kFreqQuatrieme, ids::kFreqDernier};
    return typeJour >= 1 && typeJour <= 5 ? Res(kRanks[typeJour - 1]) : Chaine();
}

// Counted from 0, unlike the rank: 0 gives the plain word for a month, 1 the second month, 11 the
// twelfth.
Chaine MotMois(uint8_t typeMois) {
    static const uint32_t kMonths[] = {
        ids::kFreqMois,          ids::kFreqDeuxiemeMois,  ids::kFreqTroisiemeMois,
        ids::kFreqQuatriemeMois, ids::kFreqCinquiemeMois, ids::kFreqSixiemeMois,
        ids::kFreqSeptiemeMois,  ids::kFreqHuitiemeMois,  ids::kFreqNeuviemeMois,
        ids::kFreqDixiemeMois,   ids::kFreqOnziemeMois,   ids::kFreqDouziemeMois};
    return typeMois < std::size(kMonths) ? Res(kMonths[typeMois]) : Chaine();
}
} // namespace

CFactPeriode::CFactPeriode() : GDataTable(int(tx::rec::FactPeriode::kTable)) {}

CFPeriode::CFPeriode() : GDataTable(int(tx::rec::FPeriode::kTable)) {}

CFPeriode::CFPeriode(int table, const char* fileName, int placement, int openMode, bool flag)
    : GDataTable(table, fileName, placement, openMode, flag) {}

CFPeriodeTemp::CFPeriodeTemp() : CFPeriode(int(tx::rec::FPeriode::kTable), nullptr, -1, 0, false) {}

CGenererPaie::CGenererPaie() : GDataTable(kTable) {}

CFactPeriode::CFactPeriode(int table, const char* fileName, int placement, int openMode, bool flag)
    : GDataTable(table, fileName, placement, openMode, flag) {}

CFactPeriodeTemp::CFactPeriodeTemp()
    : CFactPeriode(int(tx::rec::FactPeriode::kTable), nullptr, -1, 0, false) {}

void CFactPeriode::InitBuffer() {
    GDataTable::InitBuffer();
    auto r = Rec();
    r.SetTypePiece(kDevis);
    EDate today;
    today.Today();
    r.SetDateDebut(today);
    // The same variable serves for both dates, so the start date has to be stored before the
    // twelve months are applied.
    today.SetNbMonths(12);
    r.SetDateFin(today);
    r.SetTypeJour(1);
    r.SetAlerteSurDateSuivante(true);
    r.SetNbJoursAlerte(30);
    r.SetHebdo(1, true);
}

int32_t CFactPeriode::Insert() {
    // A family's template keeps its dates: they are computed once copied to a customer.
    if (Rec().TypeTiers() == kTiersClient)
        CalcDateSuivante(false);
    return GDataTable::Insert();
}

void CFactPeriode::CalcExtensions() {
    GDataTable::CalcExtensions();
    auto r = Rec();
    r.SetTitrePiece(
        tx::tables::TitrePiece(r.TypePiece(), r.PiecePrefixe(), r.PieceNumero()).c_str());
    const Chaine label = LibelleFrequence(r);
    Chaine text;
    // A fixed day of the month takes priority over the rank, day and month words. With JourLe at
    // 0, a weekly record has its label and day list as the whole text.
    if (r.JourLe() != 0)
        text.FormatRes(ids::kFreqLeJourDuMois, label.c_str(), int(r.JourLe()));
    else if (r.Frequence() != 0)
        text.FormatRes(ids::kFreqLeJourDu, label.c_str(), MotRang(r.TypeJour()).c_str(),
                       MotJour(r.NomJour()).c_str(), MotMois(r.TypeMois()).c_str());
    else
        text = label;
    r.SetTexteFrequence(text.c_str());
}

void CFactPeriode::SetRangeTiers(uint8_t kind, std::string_view code) {
    PartyPrefix prefix(kind, code);
    SetCurKey(kKeyTiers);
    SetKeyRange(kKeyTiers, prefix.bytes, prefix.length, nullptr, 0);
}

void CFactPeriode::CopieDeFamille(std::string_view family, std::string_view customer) {
    // The family's records are read through a second table, because the inserts below use this
    // one's buffer and cursor.
    CFactPeriode models;
    models.SetRangeTiers(kTiersFamille, family);
    for (int32_t pos = models.GetFirst(); pos >= 0; pos = models.GetNext()) {
        InitBuffer();
        // Only the stored part is copied, so whatever lies beyond it in the buffer keeps what
        // InitBuffer left there. The party's kind has to be changed before Insert, which
        // calculates the next date for customers only.
        std::memcpy(GetBuffer(), models.GetBuffer(), tx::rec::FactPeriode::kStoredLength);
        Rec().SetTypeTiers(kTiersClient);
        Rec().SetCodeTiers(customer);
        Insert();
    }
}

int32_t CFactPeriode::GetEqualFactPeriode(const unsigned char* record) {
    const tx::rec::FactPeriode r(const_cast<unsigned char*>(record));
    // Key 0 is the party with the frequency, followed by the model document. The party part is
    // copied at its full size, not at `length`, so the model starts at a fixed offset.
    PartyPrefix party(r.TypeTiers(), r.CodeTiers(), r.Frequence());
    const ModeleKey modele(r.TypePiece(), r.PiecePrefixe(), r.PieceNumero());
    unsigned char key[sizeof party.bytes + sizeof modele.bytes];
    std::memcpy(key, party.bytes, sizeof party.bytes);
    std::memcpy(key + sizeof party.bytes, modele.bytes, sizeof modele.bytes);
    return GetEqual(0, key, int(sizeof key));
}

bool CFactPeriode::SupprimePiece(uint8_t kind, std::string_view prefix, int32_t number) {
    return EnUneTransaction(*this, [&] {
        const ModeleKey modele(kind, prefix, number);
        SetCurKey(kKeyModele);
        SetKeyRange(kKeyModele, modele.bytes, int(sizeof modele.bytes), nullptr, 0);
        // Customers are collected before the delete, since afterwards these records no longer tell
        // who used the model; the set keeps each code once even if a customer has several records.
        std::set<std::string> clients;
        for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
            if (Rec().TypeTiers() == kTiersClient)
                clients.emplace(Rec().CodeTiers());
        if (!DeleteLoop())
            return false;
        for (const std::string& code : clients) {
            CFactPeriode rest;
            // A customer with another periodic invoice keeps the flag. If A and B used this model
            // and A also has a second one, only B's customer record is changed.
            rest.SetRangeTiers(kTiersClient, code);
            if (rest.GetFirst() >= 0)
                continue;
            GDataTable customers{int(tx::rec::Client::kTable)};
            const auto key = CodeKey(code);
            // A code with no customer record is skipped, whereas a failed lock or write ends the
            // whole removal with false.
            if (customers.GetEqual(0, key.data(), int(key.size())) < 0)
                continue;
            if (!customers.Lock())
                return false;
            tx::rec::Client(customers.GetBuffer()).SetFactPeriodique(false);
            const bool written = customers.Update() >= 0;
            customers.Unlock();
            if (!written)
                return false;
        }
        return true;
    });
}

bool CFactPeriode::IsModeleFamille(uint8_t kind, std::string_view prefix, int32_t number) {
    return !TiersDuModele(kTiersFamille, kind, prefix, number).empty();
}

// Gives the code of the first party of the wanted kind that uses the model, or an empty string,
// which IsModeleFamille takes as no. It opens its own table, so the caller's range and current
// record stay as they are.
std::string CFactPeriode::TiersDuModele(uint8_t partyKind, uint8_t kind, std::string_view prefix,
                                        int32_t number) {
    // Key 3 begins with the model document; key 0 begins with the party and cannot find it.
    CFactPeriode table;
    const ModeleKey modele(kind, prefix, number);
    table.SetCurKey(kKeyModele);
    table.SetKeyRange(kKeyModele, modele.bytes, int(sizeof modele.bytes), nullptr, 0);
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        if (table.Rec().TypeTiers() == partyKind)
            return std::string(table.Rec().CodeTiers());
    return {};
}

// The calculation runs in a scratch table's buffer, so `record` must have at least kStoredLength
// bytes but need not be the current record of a table. The old alert date is cleared first, and
// the bytes are copied back whatever CalcDateAlerte returns.
bool CalcDateAlerteFactPeriode(unsigned char* record) {
    CFactPeriode work;
    std::memcpy(work.GetBuffer(), record, tx::rec::FactPeriode::kStoredLength);
    work.Rec().SetDateAlerte(EDate());
    const bool changed = work.CalcDateAlerte();
    std::memcpy(record, work.GetBuffer(), tx::rec::FactPeriode::kStoredLength);
    return changed;
}

CFAlerte::CFAlerte() : GDataTable(int(tx::rec::FAlerte::kTable)) {}

// With filter kind 1 this test also deletes: an alert whose customer is missing or has a blocked
// account is removed from the table, not just hidden. Other filter kinds let every record through.
bool CFAlerte::IsInFilter() {
    if (GetFilterKind() != 1)
        return true;
    GDataTable customers{int(tx::rec::Client::kTable)};
    const auto key = CodeKey(Rec().CodeClient());
    if (customers.GetEqual(0, key.data(), int(key.size())) >= 0 &&
        !tx::rec::Client(customers.GetBuffer()).CompteBloque())
        return true;
    // The record under test is not yet the current one: delete it through its key.
    CFAlerte gone;
    const auto r = Rec();
    if (gone.GetEqual(
            0,
            AlerteKey(r.CodeClient(), r.PiecePrefixe(), r.PieceNumero(), r.bTraitee() != 0).data(),
            int(kAlerteKeyWidth)) >= 0)
        gone.DeleteOne(-1);
    return false;
}

// The key ends with the done flag at 0, so an alert already dealt with is not found.
int32_t CFAlerte::FindAlerte(std::string_view client, std::string_view prefix, int32_t number) {
    return GetEqual(0, AlerteKey(client, prefix, number, false).data(), int(kAlerteKeyWidth));
}

void CFAlerte::SetRangeEnCours() {
    const unsigned char pending = 0;
    SetCurKey(kKeyAlertesEnCours);
    SetKeyRange(kKeyAlertesEnCours, &pending, 1, nullptr, 0);
}

bool CFactPeriode::GetAlerteEnCours(CFAlerte& alertes) {
    const auto r = Rec();
    // `alertes` is searched only when this record's flag is set; on a true result it is left on
    // the pending alert for the caller to use.
    return r.AlerteTraitee() &&
           alertes.FindAlerte(r.CodeTiers(), r.PiecePrefixe(), r.PieceNumero()) >= 0;
}

// Both flags are part of the range, so the walk that follows meets neither records already raised
// nor those with alerts off.
void CFactPeriode::SetRangeAlertesAVerifier() {
    // Key 4: alert raised, then alerts on.
    const unsigned char onNotRaised[] = {0, 1};
    SetCurKey(kKeyAlertes);
    SetKeyRange(kKeyAlertes, onNotRaised, int(sizeof onNotRaised), nullptr, 0);
}
