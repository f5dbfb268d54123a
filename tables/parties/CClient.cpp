// Customers: defaults, computed fields, filter, address mirroring, cascade and checks.
#include "tables/parties/CClient.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/FPeriode.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/HistAction.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Societe.h"
#include "dictionary/rec/StatCli.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"
#include "tables/parties/PartyRecord.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"

#include <algorithm>
#include <cstring>
#include <string>

using tx::documents::kDevis;
using tx::documents::kTicket;

using namespace tx::parties;
using tx::core::ResourceText;
namespace ids = tx::res::ids;
using Client = tx::rec::Client;

namespace {
// Fills, completes, filters and guards customer records, using company settings read at
// construction and again for each new record. Computed fields are derived in the buffer from
// stored amounts, codes and numbers. Insert and Update handle the default addresses in the same
// transaction as the customer, and DeleteOne removes the dependent records. The deletion check
// searches documents, payments and history, but DeleteOne does not call it itself.
constexpr int kClientTable = int(Client::kTable);
constexpr uint32_t kBanqueOffset = 711, kBanqueStride = 151, kIbanInBanque = 15;
constexpr uint8_t kStatutProspect = 51;
constexpr int16_t kStatutsDefaut = kStatutProspect;
// Document kinds of sales: quote, order, delivery note, invoice, till receipt.

const uint32_t kRegimes[] = {ids::kRegimeNational,
                             ids::kRegimeUE,
                             ids::kRegimeInternational,
                             ids::kRegimeExonere,
                             ids::kRegimeExonereHorsDeee,
                             ids::kRegimeExonereHorsMobilier,
                             ids::kRegimeExonereHorsDeeeMobilier};
// Indexed by the stored risk level, so the order is part of the data's meaning.
const uint32_t kRisques[] = {ids::kRisqueNul, ids::kRisqueFaible, ids::kRisqueReduit,
                             ids::kRisqueMoyen, ids::kRisqueEleve};
// Indexed by the stored mode less one; mode 0 has no text.
const uint32_t kModesContact[] = {ids::kModeContactEmail, ids::kTypeActionCourrier,
                                  ids::kModeContactTelecopie};

} // namespace

CClient::CClient() : GDataTable(kClientTable), Contacts(std::make_unique<CContacts>()) {
    ReadSociete();
}

CClient::~CClient() {
    Contacts.reset();
}

void CClient::ReadSociete() {
    CSociete societe;
    // Without a company record the settings keep the values they had.
    if (societe.GetFirst() < 0)
        return;
    m_societe = LitSocieteTiers(societe.GetBuffer(), kClient);
    auto s = societe.Rec();
    const std::string_view names[5] = {s.NomTarif1(), s.NomTarif2(), s.NomTarif3(), s.NomTarif4(),
                                       s.NomTarif5()};
    // Slot 0 takes the first price list's name, and CalcExtensions indexes the slots by the
    // customer's NumTarif, which therefore counts from 0.
    for (int i = 0; i < 5; ++i)
        m_tarifs[i] = names[i];
    m_modeStatuts = s.ModeStatutsClient();
}

void CClient::InitBuffer() {
    GDataTable::InitBuffer();
    // Read again so that a new customer starts from the current country, currency and tax mode,
    // not those in force when this object was made.
    ReadSociete();
    auto r = Rec();
    r.SetNbExemplaires(1);
    r.SetPaysLiv(m_societe.pays);
    r.SetPaysFact(m_societe.pays);
    r.SetCodeDevise(m_societe.devise);
    r.SetFactureTTC(m_societe.factureTTC);
}

// Bank i has its IBAN at 711 + 151 * i + 15, so bank 1 is at byte 877.
bool CClient::IsIBANFrancais(int i) const {
    return tx::parties::IsIBANFrancais(GetBuffer() + kBanqueOffset + kBanqueStride * uint32_t(i) +
                                       kIbanInBanque);
}

// Tries the birthday in each year the period touches. For 20 December 2023 to 10 January 2024, a 5
// January birthday misses in 2023 and matches in 2024. A missing day, a month out of range or an
// invalid bound gives false.
bool CClient::AnniversaireEntre(const tx::rec::Client& client, const sDate& start,
                                const sDate& end) {
    const int day = client.JourNaissance(), month = client.MoisNaissance();
    if (day <= 0 || month < 1 || month > 12 || !start.IsValid() || !end.IsValid())
        return false;
    for (int year = start.year; year <= end.year; ++year) {
        // Built on day 1 so that the month's length is asked of a real date; the day is then
        // capped, and 29 February falls on the 28th in 2023.
        sDate birthday(1, month, year);
        birthday.day = uint8_t(std::min(day, birthday.GetNbDaysOfMonth()));
        if (birthday.IsBetween(start, end))
            return true;
    }
    return false;
}

void CClient::CalcExtensions() {
    auto r = Rec();
    if (r.FactureTTC() != 0)
        r.SetTauxEscompte(0);
    CalcBanquesClient(r.Data());
    if (r.JourNaissance() != 0 && r.MoisNaissance() != 0) {
        EDate today;
        today.Today();
        // A birthday that falls today still counts as this year's; from the day after, the next
        // one is a year on.
        const bool thisYear = today.month < r.MoisNaissance() ||
                              (today.month == r.MoisNaissance() && today.day <= r.JourNaissance());
        EDate next;
        next.Set(r.JourNaissance(), r.MoisNaissance(), today.year + (thisYear ? 0 : 1));
        r.SetDateProchainAnniversaire(next);
    }
    double encours = r.TotalFacture() - r.TotalRegle();
    // Rounded before the comparison with the limit, so that a floating-point residue does not pass
    // for an excess.
    RoundDecimals(encours, AppContext::Get().precisions.montant);
    r.SetEncours(encours);
    // Must follow SetEncours, since it reads the amount from the record. With false it asks
    // nothing and only records the excess.
    CheckEncours(false);
    // Corrects the record itself, and keeps the index below within the five names. Risk and tax
    // regime differ: an unknown value there shows the first text but stays stored.
    if (r.NumTarif() > 4)
        r.SetNumTarif(0);
    r.SetLibelleTarif(m_tarifs[r.NumTarif()]);
    const uint8_t risque = r.NiveauRisque();
    r.SetLibelleRisque(ResourceText(kRisques[risque <= 4 ? risque : 0]).c_str());
    const uint8_t regime = r.RegimeTaxe();
    r.SetLibelleRegimeTaxe(ResourceText(kRegimes[regime <= 6 ? regime : 0]).c_str());
    const std::string_view tva = r.NumTVAIntra();
    // A French VAT number is FR, two key characters and the nine digits of the SIREN:
    // FR00123456789 gives 123456789. Length is the only condition tested.
    if (tva.size() >= 13)
        r.SetSiren(tva.substr(tva.size() - 9));
    // The SIRET begins with the SIREN, and serves only while fewer than nine characters are held.
    if (!r.Siret().empty() && r.Siren().size() < 9)
        r.SetSiren(r.Siret().substr(0, 9));
    CalcLignesAdresses(r.Data(), r.kLignesAdresseFactOffset, r.kLignesAdresseLivOffset);
    if (LireContacts != 0 && Contacts)
        LitContactsPrincipaux(*Contacts, kClient, r.sCliCode(), r.ContactFact(), r.ContactLiv());
    if (r.ModeContact() >= 1 && r.ModeContact() <= 3)
        r.SetLibelleModeContact(ResourceText(kModesContact[r.ModeContact() - 1]).c_str());
}

bool CClient::IsInFilter() {
    auto r = Rec();
    if (Criteres == nullptr) {
        // Without criteria, only filter kind 2 restricts: the record's mark must be 1 when a
        // filter value is set and 0 when it is null. Other kinds accept every record.
        if (GetFilterKind() != 2)
            return true;
        return r.IndicateurFiltre() == (GetFilterValue() != nullptr ? 1 : 0);
    }
    const sCriteresClient& c = *Criteres;
    // The status counts only when the company uses statuses and the criteria name one.
    if (m_modeStatuts != 0 && c.statut != 0 && r.Statut() != c.statut)
        return false;
    return WithinBounds(r.sCliCode(), c.codeMin, sizeof c.codeMin, c.codeMax, sizeof c.codeMax,
                        true) &&
           WithinBounds(r.sCliRaisonSoc(), c.raisonSocMin, sizeof c.raisonSocMin, c.raisonSocMax,
                        sizeof c.raisonSocMax, true) &&
           WithinBounds(r.CodePostalFact(), c.codePostalMin, sizeof c.codePostalMin,
                        c.codePostalMax, sizeof c.codePostalMax, false) &&
           WithinBounds(r.CodeRepresentant(), c.representantMin, sizeof c.representantMin,
                        c.representantMax, sizeof c.representantMax, true) &&
           WithinBounds(r.CodeFamille(), c.familleMin, sizeof c.familleMin, c.familleMax,
                        sizeof c.familleMax, false);
}

int32_t CClient::Insert() {
    auto r = Rec();
    EDate today;
    today.Today();
    r.SetDateCreation(today);
    // A status chosen beforehand is kept, whereas the creation date is always replaced by today's.
    if (r.Statut() == 0)
        r.SetStatut(kStatutsDefaut);
    r.SetStatutStrategie(kStatutProspect);
    // The default addresses and the contacts pointing to them go with the customer or not at
    // all.
    return EnUneTransaction(*this, [&] {
        // Runs ahead of the insertion and receives the record's own buffer, so anything it fills
        // in there is stored with the customer.
        if (MajAdressesDefaut != 0 && Contacts)
            AssureAdressesDefaut(r.Data(), kClient, *Contacts);
        return GDataTable::Insert();
    });
}

int32_t CClient::Update(int32_t pos) {
    return EnUneTransaction(*this, [&] {
        // The qualified name is required: inside the class, MajAdressesDefaut alone means the
        // member switch tested just above.
        if (MajAdressesDefaut != 0)
            tx::parties::MajAdressesDefaut(GetBuffer(), kClient);
        return GDataTable::Update(pos);
    });
}

bool CClient::DeleteOne(int32_t pos) {
    return DeleteWithDependants(*this, pos, [&] {
        // The code is copied out of the buffer, so the later steps do not depend on what the
        // buffer holds by then.
        const std::string code(Rec().sCliCode());
        const auto codeKey = CodeKey(code);
        bool ok = DeleteRange(tx::rec::StatCli::kTable, 0, codeKey.data(), kCodeWidth);
        // The call stands before && ok so that it runs even after an earlier failure; one failure
        // still makes the final result false.
        ok = CMemos().SupprimeMemo(kClient, Chaine(code.c_str())) && ok;
        ok = CImages().SupprimeImage(kClient, code) && ok;
        ok = DeleteRange(tx::rec::FPeriode::kTable, 0, codeKey.data(), kCodeWidth) && ok;
        ok = SupprimeDependances(kClient, code, Contacts.get()) && ok;
        // This key begins with the party kind followed by the code, unlike the ranges above that
        // begin with the code.
        PartyPrefix prefix(kClient, code);
        return DeleteRange(tx::rec::FactPeriode::kTable, 1, prefix.bytes, prefix.length) && ok;
    });
}

// Searches lines, documents, payments and then history, stopping at the first link found.
bool CClient::IsSupprimable(CWnd* parent, bool show) {
    const std::string code(Rec().sCliCode());
    const auto codeKey = CodeKey(code);
    GDataTable lines(tx::rec::Ligne::kTable), pieces(tx::rec::Piece::kTable),
        payments(tx::rec::Paiement::kTable), actions(tx::rec::HistAction::kTable);
    bool linked = false;
    // Relies on the document kinds from kDevis to kTicket being consecutive numbers. Here the code
    // comes first in the key and the kind is its last byte; the documents' key below has the kind
    // in front.
    for (int kind = kDevis; !linked && kind <= kTicket; ++kind) {
        unsigned char key[kCodeWidth + 1];
        std::memcpy(key, codeKey.data(), kCodeWidth);
        key[kCodeWidth] = uint8_t(kind);
        linked = RangeHasRecord(lines, 2, key, int(sizeof key));
    }
    for (int kind = kDevis; !linked && kind <= kTicket; ++kind) {
        PartyPrefix key(uint8_t(kind), code);
        linked = RangeHasRecord(pieces, 2, key.bytes, key.length);
    }
    if (!linked) {
        PartyPrefix key(0, code);
        linked = RangeHasRecord(payments, 2, key.bytes, key.length);
    }
    // Lines, documents and payments share this text; only a link found in the history changes it.
    uint32_t content = ids::kClientRattachePieces;
    if (!linked && RangeHasRecord(actions, 0, codeKey.data(), kCodeWidth)) {
        linked = true;
        content = ids::kClientRattacheActions;
    }
    if (linked && parent != nullptr && show)
        MessageCode(parent, content, code, ids::kSuppressionImpossible);
    return !linked;
}

// Reports only the first obstacle, the blocked account before incomplete addresses. False means
// that nothing was found.
bool CClient::CheckAvantPiece(CWnd* parent) {
    auto r = Rec();
    if (r.CompteBloque() != 0)
        return MessageCode(parent, ids::kClientBloque, r.sCliCode());
    if (r.AdresseFactIncomplete() != 0)
        return MessageCode(parent, ids::kClientFactIncomplete, r.sCliCode());
    if (r.AdresseLivIncomplete() != 0)
        return MessageCode(parent, ids::kClientLivIncomplete, r.sCliCode());
    return false;
}

// A limit of 0 means no limit, and reaching it exactly is not an excess. With a limit of 1000 and
// 1250 outstanding, 250 is recorded. True tells the caller the limit is exceeded and, when asked,
// that the user did not agree to go on.
bool CClient::CheckEncours(bool ask) {
    auto r = Rec();
    if (r.EncoursMax() == 0 || r.EncoursMax() >= r.Encours())
        return false;
    r.SetDepassementEncours(r.Encours() - r.EncoursMax());
    if (!ask)
        return true;
    const Chaine text =
        Chaine().FormatRes(ids::kClientEncoursDepasse, std::string(r.sCliCode()).c_str());
    const int answer =
        TaskMessageBox(nullptr, text, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, kTaskNo);
    // Any answer other than yes counts as a refusal.
    return answer != kResultYes;
}

// Takes the lowest and highest values from the first and last records in key order, so the key
// must sort on the field at `offset`. Both buffers need at least `width` bytes. An empty table
// leaves two empty strings. The call changes the table's key, range and current record.
void CClient::GetBornes(int key, uint32_t offset, uint32_t width, char* low, char* high) {
    low[0] = high[0] = 0;
    SetCurKey(key);
    SetKeyRange(key, nullptr, 0, nullptr, 0);
    if (GetFirst() >= 0)
        std::memcpy(low, GetBuffer() + offset, width);
    if (GetLast() >= 0)
        std::memcpy(high, GetBuffer() + offset, width);
}

// This and the three methods below pair a key number with the field it sorts on; the two must
// change together.
void CClient::GetBornesCode(char* low, char* high) {
    GetBornes(0, Client::ksCliCodeOffset, Client::ksCliCodeWidth, low, high);
}
void CClient::GetBornesRaisonSociale(char* low, char* high) {
    GetBornes(1, Client::ksCliRaisonSocOffset, Client::ksCliRaisonSocWidth, low, high);
}
void CClient::GetBornesCodePostal(char* low, char* high) {
    GetBornes(2, Client::kCodePostalFactOffset, Client::kCodePostalFactWidth, low, high);
}
void CClient::GetBornesRepresentant(char* low, char* high) {
    GetBornes(3, Client::kCodeRepresentantOffset, Client::kCodeRepresentantWidth, low, high);
}

void CClient::FillComboRegimes(ChoiceList& list) {
    list.Clear();
    // The item's value is the position in kRegimes, the same number CalcExtensions uses to find
    // the text.
    for (int i = 0; i < 7; ++i)
        list.AddItem(ResourceText(kRegimes[i]), i);
}
