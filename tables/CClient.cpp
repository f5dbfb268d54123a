// Customers: defaults, computed fields, filter, address mirroring, cascade and checks.
#include "tables/CClient.h"

#include "core/AppServices.h"
#include "core/BankIdentifiers.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Societe.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/CAdresses.h"
#include "tables/CSociete.h"
#include "tables/PartyKeys.h"

#include <cstring>
#include <string>

using namespace tx::parties;
using tx::core::ResourceText;
namespace ids = tx::res::ids;
using Client = tx::rec::Client;

namespace {
constexpr int kTable = int(Client::kTable);
constexpr int kBanques = 4;
// Bank i starts at 711 + 151 * i and its IBAN 15 bytes further. For i = 2 the bank is at 1013 and
// the IBAN at 1028.
constexpr uint32_t kBanqueOffset = 711, kBanqueStride = 151, kIbanInBanque = 15;
constexpr uint8_t kStatutProspect = 51;
constexpr int16_t kStatutsDefaut = kStatutProspect;
// Tables the cascade and the deletion check reach.
constexpr int kStatCli = 2738, kImages = 7966, kFPeriode = 8551, kFactPeriode = 16600;
constexpr int kLigne = 1818, kPiece = 2005, kPaiement = 1938, kHistAction = 16045;
// The image key is one party kind byte followed by this many bytes. At most 31 are filled from the
// code, so the last one stays zero.
constexpr int kImageCodeWidth = 32;
// Document kinds of sales: quote, order, delivery note, invoice, till receipt.
constexpr int kPremierePieceVente = 20, kDernierePieceVente = 24;

// Indexed by the stored tax regime, 0 to 6, both for the label and for the choice list. Reordering
// the entries would change the meaning of existing records.
const uint32_t kRegimes[] = {ids::kRegimeNational,     ids::kRegimeUE,
                             ids::kRegimeInternational, ids::kRegimeExonere,
                             ids::kRegimeExonereHorsDeee, ids::kRegimeExonereHorsMobilier,
                             ids::kRegimeExonereHorsDeeeMobilier};
// Indexed by the stored risk level, 0 to 4.
const uint32_t kRisques[] = {ids::kRisqueNul, ids::kRisqueFaible, ids::kRisqueReduit,
                             ids::kRisqueMoyen, ids::kRisqueEleve};
// The stored contact mode starts at 1, so the index is the mode minus one.
const uint32_t kModesContact[] = {ids::kModeContactEmail, ids::kModeContactCourrier,
                                  ids::kModeContactTelecopie};

// Case-blind or byte comparison of a value with a bound; an empty bound always holds.
bool Within(std::string_view value, const char* low, size_t lowWidth, const char* high,
            size_t highWidth, bool noCase) {
    auto cmp = [noCase](std::string_view a, std::string_view b) {
        if (!noCase)
            return a.compare(b);
        return Chaine(a.data(), int(a.size())).CompareNoCase(Chaine(b.data(), int(b.size())));
    };
    // A bound may fill its whole field without a terminator, so its length is capped at the field
    // width. With bounds "B" and "D", "C9" is inside but "D1" is not, because it sorts after "D".
    // With no upper bound, everything from "B" on passes.
    const std::string_view lo(low, strnlen(low, lowWidth)), hi(high, strnlen(high, highWidth));
    return (lo.empty() || cmp(value, lo) >= 0) && (hi.empty() || cmp(value, hi) <= 0);
}

// Always returns true, which lets CheckAvantPiece show the message and report the obstacle in one
// statement. With a title, the formatted text moves to the second part of the message box.
bool ShowCode(CWnd* parent, uint32_t content, std::string_view code, uint32_t title = 0) {
    const Chaine text = Chaine().Format(ResourceText(content).c_str(), std::string(code).c_str());
    if (title == 0)
        TaskMessageBox(parent, text, kTaskOk, nullptr, TaskIcon::Error, 0);
    else
        TaskMessageBox(parent, ResourceText(title), kTaskOk, &text, TaskIcon::Error, 0);
    return true;
}
} // namespace

CClient::CClient() : GDataTable(kTable), Contacts(std::make_unique<CContacts>()) {
    ReadSociete();
}

CClient::~CClient() { Contacts.reset(); }

// Keeps a copy of the company defaults used by new records, labels and the filter. Without a
// company record the previous values remain.
void CClient::ReadSociete() {
    CSociete societe;
    if (societe.GetFirst() < 0)
        return;
    auto s = societe.Rec();
    m_societe.pays = s.PaysDefaut();
    m_societe.devise = s.CodeDevise();
    const std::string_view names[5] = {s.NomTarif1(), s.NomTarif2(), s.NomTarif3(), s.NomTarif4(),
                                       s.NomTarif5()};
    for (int i = 0; i < 5; ++i)
        m_societe.tarifs[i] = names[i];
    m_societe.modeStatuts = s.ModeStatutsClient();
}

void CClient::InitBuffer() {
    GDataTable::InitBuffer();
    // The settings are read again so that a change made since construction reaches the new
    // customer. The defaults are set after the base call, which prepares the buffer.
    ReadSociete();
    auto r = Rec();
    r.SetNbExemplaires(1);
    r.SetPaysLiv(m_societe.pays);
    r.SetPaysFact(m_societe.pays);
    r.SetCodeDevise(m_societe.devise);
}

bool CClient::IsIBANFrancais(int i) const {
    EIBAN iban;
    // Copied out because the IBAN sits at an arbitrary byte position in the record.
    std::memcpy(&iban, GetBuffer() + kBanqueOffset + kBanqueStride * uint32_t(i) + kIbanInBanque,
                sizeof iban);
    // 23 is the length of a French RIB: 5 for the bank, 5 for the branch, 11 for the account and 2
    // for the key.
    return !iban.IsEmpty() && iban.Country() == "FR" && iban.Content().size() == 23;
}

// Refreshes the fields derived from the others in the record. The steps depend on their order: the
// outstanding amount before its limit check, and the VAT number before the SIRET.
void CClient::CalcExtensions() {
    auto r = Rec();
    // A customer invoiced with tax included gets no discount rate, whatever was entered.
    if (r.FactureTTC() != 0)
        r.SetTauxEscompte(0);
    for (int i = 0; i < kBanques; ++i) {
        const unsigned char* bank = GetBuffer() + kBanqueOffset + kBanqueStride * uint32_t(i);
        sRIB rib;
        EIBAN iban;
        std::memcpy(&iban, bank + kIbanInBanque, sizeof iban);
        // The RIB fields are overwritten only when a French IBAN yields a RIB; otherwise the
        // stored ones are kept.
        if (IsIBANFrancais(i) && iban.GetRIB(rib)) {
            r.SetRibCodeBanque(i, rib.banque);
            r.SetRibCodeGuichet(i, rib.guichet);
            r.SetRibNumCompte(i, rib.compte);
            r.SetRibCle(i, rib.cle);
        }
        EBIC bic;
        std::memcpy(&bic, bank, sizeof bic);
        // An empty BIC leaves the padded text of the record as it was.
        if (!bic.IsEmpty())
            bic.GetBIC().CopyPadded(reinterpret_cast<char*>(r.Data()) + r.kBicBanquesOffset +
                                        r.kBicBanquesStride * uint32_t(i),
                                    r.kBicBanquesWidth, '\0');
    }
    if (r.JourNaissance() != 0 && r.MoisNaissance() != 0) {
        EDate today;
        today.Today();
        // The birthday itself still counts as this year's. On 10 March a birthday of 10 March
        // gives today, while one of 9 March gives next year.
        const bool thisYear = today.month < r.MoisNaissance() ||
                              (today.month == r.MoisNaissance() && today.day <= r.JourNaissance());
        EDate next;
        next.Set(r.JourNaissance(), r.MoisNaissance(), today.year + (thisYear ? 0 : 1));
        r.SetDateProchainAnniversaire(next);
    }
    double encours = r.TotalFacture() - r.TotalRegle();
    // Rounded to the precision of amounts before it is stored and compared, so that a binary
    // remainder does not count as an overrun.
    RoundDecimals(encours, AppContext::Get().precisions.montant);
    r.SetEncours(encours);
    // Reads the outstanding amount just stored, so it cannot move up. With false it records the
    // overrun without asking anything.
    CheckEncours(false);
    // The number indexes five names. Above 4 the record itself is put back to 0, whereas an
    // out-of-range risk or regime below only borrows the label of entry 0 and keeps its value.
    if (r.NumTarif() > 4)
        r.SetNumTarif(0);
    r.SetLibelleTarif(m_societe.tarifs[r.NumTarif()]);
    const uint8_t risque = r.NiveauRisque();
    r.SetLibelleRisque(ResourceText(kRisques[risque <= 4 ? risque : 0]).c_str());
    const uint8_t regime = r.RegimeTaxe();
    r.SetLibelleRegimeTaxe(ResourceText(kRegimes[regime <= 6 ? regime : 0]).c_str());
    const std::string_view tva = r.NumTVAIntra();
    // A French VAT number is FR, a two-character key and the nine-digit SIREN, 13 characters in
    // all. FR12345678901 gives 345678901.
    if (tva.size() >= 13)
        r.SetSiren(tva.substr(tva.size() - 9));
    // The SIRET starts with the SIREN and serves only when no full SIREN is there yet, so one
    // taken from the VAT number wins.
    if (!r.Siret().empty() && r.Siren().size() < 9)
        r.SetSiren(r.Siret().substr(0, 9));
    // Both addresses are copied first, because the split writes into the same record they are read
    // from.
    const std::string fact(r.AdresseFact()), liv(r.AdresseLiv());
    for (auto [text, offset] : {std::pair{std::string_view(fact), r.kLignesAdresseFactOffset},
                                std::pair{std::string_view(liv), r.kLignesAdresseLivOffset}}) {
        char* base = reinterpret_cast<char*>(r.Data()) + offset;
        char* lines[3] = {base, base + r.kLignesAdresseFactStride,
                          base + 2 * r.kLignesAdresseFactStride};
        SplitLignesAdresse(text, lines);
    }
    // Index 8 finds the billing contact and index 9 the delivery contact. When either is not
    // found, its part of the record is left unchanged.
    if (LireContacts != 0 && Contacts) {
        const std::string code(r.sCliCode());
        if (Contacts->GetFirstClientIndex8(code) >= 0)
            std::memcpy(r.ContactFact(), Contacts->GetBuffer() + kContactDataOffset,
                        r.kContactFactWidth);
        if (Contacts->GetFirstClientIndex9(code) >= 0)
            std::memcpy(r.ContactLiv(), Contacts->GetBuffer() + kContactDataOffset,
                        r.kContactLivWidth);
    }
    if (r.ModeContact() >= 1 && r.ModeContact() <= 3)
        r.SetLibelleModeContact(ResourceText(kModesContact[r.ModeContact() - 1]).c_str());
}

bool CClient::IsInFilter() {
    auto r = Rec();
    if (Criteres == nullptr) {
        // Without criteria only filter kind 2 rejects anything. It keeps the records whose
        // indicator is 1 when a filter value is set, and those at 0 when there is none.
        if (GetFilterKind() != 2)
            return true;
        return r.IndicateurFiltre() == (GetFilterValue() != nullptr ? 1 : 0);
    }
    const sCriteresClient& c = *Criteres;
    // The status counts only when the company uses customer statuses and the criteria name one.
    if (m_societe.modeStatuts != 0 && c.statut != 0 && r.Statut() != c.statut)
        return false;
    // Every range must hold. Code, company name and representative ignore case; postal code and
    // family are compared byte by byte.
    return Within(r.sCliCode(), c.codeMin, sizeof c.codeMin, c.codeMax, sizeof c.codeMax, true) &&
           Within(r.sCliRaisonSoc(), c.raisonSocMin, sizeof c.raisonSocMin, c.raisonSocMax,
                  sizeof c.raisonSocMax, true) &&
           Within(r.CodePostalFact(), c.codePostalMin, sizeof c.codePostalMin, c.codePostalMax,
                  sizeof c.codePostalMax, false) &&
           Within(r.CodeRepresentant(), c.representantMin, sizeof c.representantMin,
                  c.representantMax, sizeof c.representantMax, true) &&
           Within(r.CodeFamille(), c.familleMin, sizeof c.familleMin, c.familleMax,
                  sizeof c.familleMax, false);
}

int32_t CClient::Insert() {
    auto r = Rec();
    EDate today;
    today.Today();
    r.SetDateCreation(today);
    // A status chosen by the caller is kept; only 0 is replaced.
    if (r.Statut() == 0)
        r.SetStatut(kStatutsDefaut);
    r.SetStatutStrategie(kStatutProspect);
    // The default addresses and the contacts pointing to them go with the customer or not at
    // all.
    WriteTransaction transaction(*this);
    if (!transaction.IsOpen())
        return -1;
    // A customer with neither a billing nor a delivery address gets no default addresses.
    const bool blocks = BlocPresent(r.Data() + kBlocFact) || BlocPresent(r.Data() + kBlocLiv);
    if (MajAdressesDefaut != 0 && Contacts && blocks) {
        CAdresses addresses;
        addresses.SetPropagation(false);
        // The numbers returned here are what the contacts store below to point to their address.
        const uint8_t billing = addresses.AssureDefautClient1(r.Data());
        const uint8_t delivery = addresses.AssureDefautClient0(r.Data());
        const std::string code(r.sCliCode());
        if (Contacts->GetFirstClientIndex8(code) >= 0) {
            Contacts->Rec().SetNumAdresseFact(billing);
            Contacts->Update();
        }
        // Without a delivery contact the billing contact takes the delivery address too. The short
        // circuit leaves the cursor on whichever contact was found, and that is the one updated.
        if (Contacts->GetFirstClientIndex9(code) >= 0 || Contacts->GetFirstClientIndex8(code) >= 0) {
            Contacts->Rec().SetNumAdresseLiv(delivery);
            Contacts->Update();
        }
    }
    const int32_t pos = GDataTable::Insert();
    // The position is returned only once the transaction has gone through, so a caller never
    // receives that of a cancelled record.
    return transaction.Finish(pos >= 0) ? pos : -1;
}

// Brings one default address in line with the customer's block. A stored address is deleted when
// the block is empty and rewritten when it differs; a missing one is created when the block is
// filled. In the other cases nothing is written.
void CClient::MajAdresseDefaut(CAdresses& addresses, bool billing) {
    const unsigned char* block = GetBuffer() + (billing ? kBlocFact : kBlocLiv);
    const std::string code(Rec().sCliCode());
    const bool present = BlocPresent(block);
    if (addresses.GetFirstDefaut(code, kClient, billing ? 1 : 0) >= 0) {
        // Points into the table's own buffer, so the copy below changes the record that Update
        // writes.
        unsigned char* stored = addresses.GetBuffer() + tx::rec::Adresses::kAdresseOffset;
        if (!present) {
            EDeleteGuard guard(&addresses);
            addresses.DeleteOne();
        } else if (std::memcmp(stored, block, kBlocWidth) != 0) {
            std::memcpy(stored, block, kBlocWidth);
            addresses.Update();
        }
    } else if (present) {
        addresses.AssureDefaut(GetBuffer(), kClient, billing);
    }
}

int32_t CClient::Update(int32_t pos) {
    // Covers the two default addresses and the customer, so they change together or not at all.
    WriteTransaction transaction(*this);
    if (!transaction.IsOpen())
        return -1;
    if (MajAdressesDefaut != 0) {
        CAdresses addresses;
        addresses.SetPropagation(false);
        MajAdresseDefaut(addresses, true);
        MajAdresseDefaut(addresses, false);
    }
    const int32_t result = GDataTable::Update(pos);
    return transaction.Finish(result >= 0) ? result : -1;
}

bool CClient::DeleteOne(int32_t pos) {
    WriteTransaction transaction(*this);
    if (!transaction.IsOpen())
        return false;
    // -1 stands for the current record. It is resolved before the cascade so that the final
    // deletion targets the same position.
    if (pos == -1)
        pos = GetCurrent();
    // Repositioning loads the record whose code drives the cascade. If it fails, the cascade is
    // skipped and only the base deletion is tried.
    if (pos >= 0 && RePos(pos) >= 0) {
        const std::string code(Rec().sCliCode());
        const auto codeKey = CodeKey(code);
        // Removes the records whose key begins with the given prefix. The range has no upper bound
        // of its own, and the table is left on that key and range.
        auto deleteRange = [](EDataTable& table, int key, const void* prefix, int length) {
            table.SetCurKey(key);
            table.SetKeyRange(key, prefix, length, nullptr, 0);
            return table.DeleteLoop();
        };
        GDataTable stats(kStatCli), periods(kFPeriode), periodic(kFactPeriode), images(kImages);
        bool ok = deleteRange(stats, 0, codeKey.data(), kCodeWidth);
        unsigned char imageKey[kImageCodeWidth + 1] = {kClient};
        std::memcpy(imageKey + 1, code.data(), std::min(code.size(), size_t(kImageCodeWidth - 1)));
        // A customer without an image is normal and does not count as a failure. Here and below
        // the deletion stands before ok, so it runs even after an earlier one has failed.
        if (images.GetEqual(0, imageKey, int(sizeof imageKey)) >= 0)
            ok = images.DeleteOne() && ok;
        ok = deleteRange(periods, 0, codeKey.data(), kCodeWidth) && ok;
        if (Contacts) {
            Contacts->SetRangeClient(code);
            ok = Contacts->DeleteLoop() && ok;
        }
        CAdresses addresses;
        addresses.SetPropagation(false);
        addresses.SetRangeClient(code);
        ok = addresses.DeleteLoop() && ok;
        // Key 1 of this table starts with the party kind, so the code alone would not select the
        // customer's records.
        PartyPrefix prefix(kClient, code);
        ok = deleteRange(periodic, 1, prefix.bytes, prefix.length) && ok;
        // One failed deletion cancels the whole cascade, before the customer itself is touched.
        if (!ok)
            return transaction.Finish(false);
    }
    const bool deleted = GDataTable::DeleteOne(pos);
    return transaction.Finish(deleted);
}

bool CClient::IsSupprimable(CWnd* parent, bool show) {
    const std::string code(Rec().sCliCode());
    const auto codeKey = CodeKey(code);
    GDataTable lines(kLigne), pieces(kPiece), payments(kPaiement), actions(kHistAction);
    bool linked = false;
    // In key 2 of the lines the code comes first and the document kind last, so each of the kinds
    // 20 to 24 needs its own lookup. The search stops at the first record found.
    for (int kind = kPremierePieceVente; !linked && kind <= kDernierePieceVente; ++kind) {
        unsigned char key[kCodeWidth + 1];
        std::memcpy(key, codeKey.data(), kCodeWidth);
        key[kCodeWidth] = uint8_t(kind);
        linked = RangeHasRecord(lines, 2, key, int(sizeof key));
    }
    for (int kind = kPremierePieceVente; !linked && kind <= kDernierePieceVente; ++kind) {
        // Here the kind comes before the code, the reverse of the line key.
        PartyPrefix key(uint8_t(kind), code);
        linked = RangeHasRecord(pieces, 2, key.bytes, key.length);
    }
    if (!linked) {
        PartyPrefix key(0, code);
        linked = RangeHasRecord(payments, 2, key.bytes, key.length);
    }
    uint32_t content = ids::kClientRattachePieces;
    // Tested last, so a customer with both documents and actions gets the message about documents.
    if (!linked && RangeHasRecord(actions, 0, codeKey.data(), kCodeWidth)) {
        linked = true;
        content = ids::kClientRattacheActions;
    }
    // The message is optional and does not affect the result, so the check can also run silently.
    if (linked && parent != nullptr && show)
        ShowCode(parent, content, code, ids::kSuppressionImpossible);
    return !linked;
}

// Returns true when the customer must not be used for a document. Only the first obstacle is
// shown, a blocked account before an incomplete address.
bool CClient::CheckAvantPiece(CWnd* parent) {
    auto r = Rec();
    if (r.CompteBloque() != 0)
        return ShowCode(parent, ids::kClientBloque, r.sCliCode());
    if (r.AdresseFactIncomplete() != 0)
        return ShowCode(parent, ids::kClientFactIncomplete, r.sCliCode());
    if (r.AdresseLivIncomplete() != 0)
        return ShowCode(parent, ids::kClientLivIncomplete, r.sCliCode());
    return false;
}

bool CClient::CheckEncours(bool ask) {
    auto r = Rec();
    // A limit of 0 means no limit, and reaching it exactly is allowed. With a limit of 1000, 1000
    // passes, while 1200 records an overrun of 200.
    if (r.EncoursMax() == 0 || r.EncoursMax() >= r.Encours())
        return false;
    r.SetDepassementEncours(r.Encours() - r.EncoursMax());
    if (!ask)
        return true;
    const Chaine text = Chaine().Format(ResourceText(ids::kClientEncoursDepasse).c_str(),
                                        std::string(r.sCliCode()).c_str());
    const int answer = TaskMessageBox(nullptr, text, kTaskYes | kTaskNo, nullptr,
                                      TaskIcon::Information, kTaskNo);
    // True means stop. Anything but an explicit yes, closing the box included, refuses the
    // overrun.
    return answer != kResultYes;
}

// Reads the first and last records of a key ordered on the wanted field. The current record is
// lost, and the key stays selected with its range removed. Both buffers must hold width bytes, and
// no terminator is added after them. An empty table gives two empty texts.
void CClient::GetBornes(int key, uint32_t offset, uint32_t width, char* low, char* high) {
    low[0] = high[0] = 0;
    SetCurKey(key);
    SetKeyRange(key, nullptr, 0, nullptr, 0);
    if (GetFirst() >= 0)
        std::memcpy(low, GetBuffer() + offset, width);
    if (GetLast() >= 0)
        std::memcpy(high, GetBuffer() + offset, width);
}

// The key and the field must go together, here and in the three methods below: the extremes are
// right only if the key sorts on that field first.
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
    // The value attached to each entry is the regime number as the record stores it.
    for (int i = 0; i < 7; ++i)
        list.AddItem(ResourceText(kRegimes[i]), i);
}
