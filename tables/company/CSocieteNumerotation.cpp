// Document numbering and chronology on the company record: counters per document kind, their
// reservation, setting and rewinding, the dated switches and the invoice date order.
#include "tables/company/CSociete.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dossier/EEventLog.h"
#include "dossier/PieceKinds.h"
#include "resources/StringIds.h"
#include "tables/company/SocieteEcriture.h"

#include <cstring>
#include <memory>
#include <vector>

using namespace tx::documents;

using tx::core::ResourceText;
namespace ids = tx::res::ids;
using tx::rec::Societe;

namespace {

// The counter of bank transfer remittances, asked for as if it were a kind.
constexpr int kCompteurVirements = 2;
// Day, month and four-digit year with separators.
constexpr int kDateFormat = 1;

// The counter (prefix offset; the number follows it) of a document kind; 0 for till receipts.
uint32_t CompteurOffset(int kind) {
    switch (kind) {
    case kDevis:
        return Societe::kPrefixeDevisOffset;
    case kBonLivraison:
        return Societe::kPrefixeBonLivraisonOffset;
    case kFacture:
        return Societe::kPrefixeFactureOffset;
    case kFactureFournisseur:
        return Societe::kPrefixeFactureFournOffset;
    case kCommandeClient:
        return Societe::kPrefixeCommandeClientOffset;
    case kCommandeFournisseur:
        return Societe::kPrefixeCommandeFournOffset;
    case kEntreeStock:
        return Societe::kPrefixeBonEntreeOffset;
    case kSortieStock:
        return Societe::kPrefixeBonSortieOffset;
    case kReception:
        return Societe::kPrefixeBonReceptionOffset;
    case kOrdreFabrication:
        return Societe::kPrefixeOrdreFabricationOffset;
    case kTransfert:
        return Societe::kPrefixeTransfertOffset;
    case kInventaire:
        return Societe::kPrefixeInventaireOffset;
    case kFactureAcompte:
        return Societe::kPrefixeFactureAcompteOffset;
    case kCompteurVirements:
        return Societe::kPrefixeVirementOffset;
    case kTicket:
        return 0;
    // Any kind without a case above shares the payment counter, so a new document kind needs its
    // own case or it will draw payment numbers.
    default:
        return Societe::kPrefixeReglementOffset;
    }
}

// A dated switch: start date, new prefix, new number, for the counter of a kind.
struct Bascule {
    int kind;
    // Start of the switch in the record: a 4-byte date, then at offset + 4 the prefix and number.
    uint32_t offset;
};
constexpr Bascule kBasculesPieces[] = {
    {23, Societe::kBasculeDateFactureOffset},
    {22, Societe::kBasculeDateBonLivraisonOffset},
    {21, Societe::kBasculeDateCommandeClientOffset},
    {20, Societe::kBasculeDateDevisOffset},
};
// Kept out of the table because AppliqueBascules tests it against the last customer payment, not
// through IsNumeroLibre.
constexpr uint32_t kBasculeReglement = Societe::kBasculeDateReglementOffset;
constexpr int kReglementKind = 0;

// The start day itself counts: a switch dated 1 January is due from 1 January on. An invalid date
// means no switch.
bool BasculeDue(const unsigned char* buffer, uint32_t offset) {
    EDate date = EDate::FromBytes(buffer + offset);
    EDate today;
    today.Today();
    return date.IsValid() && !(today < date);
}

sNumeroPiece LireNumero(const unsigned char* at) {
    sNumeroPiece n;
    std::memcpy(&n, at, sizeof n);
    // Forces an end to the prefix so it can be read as a C string, which leaves three usable
    // characters.
    n.prefixe[3] = 0;
    return n;
}

} // namespace

// The order matters: find the record, lock it, start the transaction, then take the position again
// before the caller changes the buffer. The flags note how far this got, so the destructor undoes
// just that. With takeLock false the caller must already hold the lock.
CSociete::Ecriture::Ecriture(CSociete& societe, bool takeLock) : m_societe(societe) {
    int32_t pos = societe.ReadRecord();
    if (pos < 0)
        return;
    if (takeLock) {
        if (!societe.Lock(pos, true))
            return;
        m_locked = true;
    }
    if (!societe.StartTransaction())
        return;
    m_inTransaction = true;
    m_pos = societe.RePos(pos);
}

// Without a successful Commit the transaction is rolled back first, while a lock taken here is
// still held.
CSociete::Ecriture::~Ecriture() {
    if (m_inTransaction)
        m_societe.AbortTransaction();
    if (m_locked)
        m_societe.Unlock();
}

bool CSociete::Ecriture::Commit() {
    if (m_pos < 0)
        return false;
    if (m_societe.Update(m_pos) < 0)
        return false;
    // Cleared before closing, so a failed close is not followed by an abort in the destructor.
    m_inTransaction = false;
    if (!m_societe.CloseTransaction())
        return false;
    m_locked = false;
    m_societe.Unlock();
    return true;
}

bool CSociete::GetCompteur(int kind, sNumeroPiece& counter) const {
    const uint32_t offset = CompteurOffset(kind);
    if (offset == 0)
        return false;
    counter = LireNumero(GetBuffer() + offset);
    return true;
}

// Changes the buffer only; the caller must commit to keep it. With increment the key moves too,
// and callers read the new number from it.
void CSociete::SetCompteur(sPieceKey& key, bool increment) {
    if (increment)
        ++key.numero;
    const uint32_t offset = CompteurOffset(key.type);
    if (offset == 0)
        return;
    sNumeroPiece n;
    std::memcpy(n.prefixe, key.prefixe, sizeof n.prefixe);
    n.numero = key.numero;
    std::memcpy(GetBuffer() + offset, &n, sizeof n);
}

// Tells whether the number after key.numero is unused. The lookup may raise key.numero past used
// numbers, so a caller that needs the original passes a copy. Without a lookup every number counts
// as free.
bool CSociete::IsNumeroLibre(sPieceKey& key) {
    if (m_pieces == nullptr)
        return true;
    bool libre = !m_pieces->ExistePieceSuivante(key);
    if (key.type == kCommandeClient) {
        // An order number is also taken when a payment refers to it: with key at 41, the payment
        // lookup is asked about 42, on a copy so that key stays at 41.
        sPieceKey suivante = key;
        ++suivante.numero;
        libre = libre && !m_pieces->ExisteReglementCommande(suivante);
    }
    return libre;
}

bool CSociete::GetNextNumPiece(CWnd* parent, int kind, sNumeroPiece* result, bool update,
                               bool locked) {
    if (kind == kTicket)
        return true;
    std::unique_ptr<Ecriture> write;
    // With update the number is reserved in the record. Without it the number is a preview: the
    // buffer's counter moves but nothing is written, so another workstation may still get the same
    // one.
    if (update) {
        write = std::make_unique<Ecriture>(*this, !locked);
        if (!write->Ok())
            return false;
    } else if (ReadRecord() < 0) {
        return false;
    }
    sNumeroPiece counter;
    GetCompteur(kind, counter);
    sPieceKey key;
    key.type = int8_t(kind);
    std::memcpy(key.prefixe, counter.prefixe, sizeof key.prefixe);
    key.numero = counter.numero;
    // Raised past numbers already used, the number may reach the ceiling as well.
    if (counter.numero >= kNumeroMax - 1 || (IsNumeroLibre(key), key.numero >= kNumeroMax - 1)) {
        TaskMessageBox(parent, Chaine().FormatRes(ids::kNumeroPieceMaximum, 2147483647UL), kTaskOk,
                       nullptr, TaskIcon::Error, 0);
        // Returning here destroys write uncommitted, which rolls back. A counter at 2147483645
        // still gives 2147483646; one at 2147483646 is refused.
        return false;
    }
    // The counter holds the last number used, so 41 gives 42, or 46 if IsNumeroLibre raised the
    // key to 45.
    SetCompteur(key, true);
    if (result != nullptr) {
        std::memcpy(result->prefixe, key.prefixe, sizeof result->prefixe);
        result->numero = key.numero;
    }
    return !update || write->Commit();
}

// The piece's buffer must begin with its sPieceKey, whose type picks the counter. The number goes
// into that buffer only; saving the piece is left to the caller. The counter is committed first,
// so a piece not saved afterwards leaves a gap unless RewindCompteurPiece gives the number back.
bool CSociete::NumeroterPiece(CWnd* parent, EDataTable& piece, const Chaine& source, bool locked) {
    sPieceChrono chrono;
    std::memcpy(&chrono.key, piece.GetBuffer(), sizeof chrono.key);
    sNumeroPiece numero;
    if (!GetNextNumPiece(parent, chrono.key.type, &numero, true, locked))
        return false;
    std::memcpy(chrono.key.prefixe, numero.prefixe, sizeof numero.prefixe);
    chrono.key.numero = numero.numero;
    std::memcpy(piece.GetBuffer(), &chrono.key, sizeof chrono.key);
    const EDate date = EDate::FromBytes(piece.GetBuffer() + kPieceDateOffset);
    // The number is already committed, so the result is ignored: an invoice dated too early is
    // logged, not refused.
    CheckChronologiePiece(parent, chrono.key.type, date, source, &chrono, true);
    return true;
}

bool CSociete::SetCompteurPiece(int kind, const sNumeroPiece& value, bool locked) {
    Ecriture write(*this, !locked);
    if (!write.Ok())
        return false;
    sPieceKey key;
    key.type = int8_t(kind);
    std::memcpy(key.prefixe, value.prefixe, sizeof key.prefixe);
    key.numero = value.numero;
    // Called for its effect on key, which it may raise past used numbers; the answer is not
    // needed.
    IsNumeroLibre(key);
    SetCompteur(key, false);
    return write.Commit();
}

// For numero 42 the counter returns to 41 if 42 is unused, so 42 is issued again. If 42 is in use
// the counter stays, yet the record is written and true comes back, so true does not prove that
// the counter moved.
bool CSociete::RewindCompteurPiece(int kind, const char prefixe[4], int32_t numero, bool locked) {
    Ecriture write(*this, !locked);
    if (!write.Ok())
        return false;
    sPieceKey key;
    key.type = int8_t(kind);
    std::memcpy(key.prefixe, prefixe, sizeof key.prefixe);
    key.numero = numero - 1;
    sPieceKey probe = key;
    if (IsNumeroLibre(probe))
        SetCompteur(key, false);
    return write.Commit();
}

// When the lock fails, the buffer gets back the bytes it held before the call and -1 is returned.
// On success it stays as MultipleLock left it.
int32_t CSociete::MultipleLockKeepBuffer(int32_t pos, bool wait) {
    std::vector<unsigned char> copy(GetBuffer(), GetBuffer() + GetSizeBuffer());
    if (MultipleLock(pos, wait))
        return pos < 0 ? GetCurrent() : pos;
    std::memcpy(GetBuffer(), copy.data(), copy.size());
    return -1;
}

bool CSociete::BasculesDues() const {
    for (const Bascule& b : kBasculesPieces)
        if (BasculeDue(GetBuffer(), b.offset))
            return true;
    return BasculeDue(GetBuffer(), kBasculeReglement);
}

// Works on the buffer and returns true when it changed, so the caller knows it has something to
// write.
bool CSociete::AppliqueBascules() {
    unsigned char* buffer = GetBuffer();
    bool changed = false;
    for (const Bascule& b : kBasculesPieces) {
        if (!BasculeDue(buffer, b.offset))
            continue;
        const sNumeroPiece cible = LireNumero(buffer + b.offset + 4);
        sPieceKey key;
        key.type = int8_t(b.kind);
        std::memcpy(key.prefixe, cible.prefixe, sizeof key.prefixe);
        key.numero = cible.numero;
        // A switch to number 100 makes 101 the next one issued. If that number is taken the
        // counter stays as it is, but the start date is overwritten either way.
        if (IsNumeroLibre(key))
            SetCompteur(key, false);
        EDate().ToBytes(buffer + b.offset);
        changed = true;
    }
    Chaine prefixe;
    int32_t numero = 0;
    const sNumeroPiece cible = LireNumero(buffer + kBasculeReglement + 4);
    // The payment switch needs the last customer payment to have the target prefix and a lower
    // number: with target 100, a last payment of 80 applies it, while 120 leaves both counter and
    // date alone, so it is tried again on the next call.
    if (BasculeDue(buffer, kBasculeReglement) && m_pieces != nullptr &&
        m_pieces->DernierReglementClient(prefixe, numero) && prefixe == cible.prefixe &&
        numero < cible.numero) {
        sPieceKey key;
        key.type = kReglementKind;
        std::memcpy(key.prefixe, cible.prefixe, sizeof key.prefixe);
        key.numero = cible.numero;
        SetCompteur(key, false);
        EDate().ToBytes(buffer + kBasculeReglement);
        changed = true;
    }
    return changed;
}

bool CSociete::CheckChronologiePiece(CWnd* parent, int kind, const EDate& date,
                                     const Chaine& source, const sPieceChrono* piece,
                                     bool unattended) {
    if (kind != kFacture && kind != kFactureAcompte)
        return true;
    // The log text written in unattended mode needs the piece's title.
    if (unattended && piece == nullptr)
        return false;
    bool done = false;
    if (!CheckChronologie(parent, kFacture, kind, date, source, piece, unattended, done))
        return false;
    // A deposit invoice is checked against the last invoice, then against the last deposit
    // invoice; an ordinary invoice only against the last invoice.
    if (kind == kFactureAcompte && !done)
        return CheckChronologie(parent, kFactureAcompte, kind, date, source, piece, unattended,
                                done);
    return true;
}

// One step of the date check against the last document of lastKind; `done` comes back set when
// the checked document is that last one with its date unchanged.
bool CSociete::CheckChronologie(CWnd* parent, int8_t lastKind, int kind, const EDate& date,
                                const Chaine& source, const sPieceChrono* piece, bool unattended,
                                bool& done) {
    sPieceKey lastKey;
    EDate lastDate;
    Chaine lastTitle;
    if (m_pieces == nullptr ||
        !m_pieces->DernierePieceParDate(lastKind, lastKey, lastDate, lastTitle))
        return true;
    // The same day is accepted; only an earlier date goes on to the steps below.
    if (!(date < lastDate))
        return true;
    if (piece != nullptr && piece->key.type == lastKey.type &&
        piece->key.Prefixe() == lastKey.Prefixe() && piece->key.numero == lastKey.numero &&
        piece->dateEnregistree == date) {
        done = true;
        return true;
    }
    const bool acompte = kind == kFactureAcompte;
    if (unattended) {
        Chaine text;
        text.FormatRes(acompte ? ids::kChronologieAcompteJournal : ids::kChronologieFactureJournal,
                       piece->titre.c_str(), date.DateToString(kDateFormat).c_str(),
                       lastTitle.c_str(), lastDate.DateToString(kDateFormat).c_str());
        AddEventLog(source, text, Chaine(), false);
        return true;
    }
    // Mode 0 refuses outright; any other mode lets the user decide, and only a Yes accepts the
    // date.
    if (Rec().ModeChronologie() == 0) {
        TaskMessageBox(parent,
                       Chaine().FormatRes(ids::kChronologieRefus,
                                          date.DateToString(kDateFormat).c_str(), lastTitle.c_str(),
                                          lastDate.DateToString(kDateFormat).c_str()),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    Chaine question;
    question.FormatRes(acompte ? ids::kChronologieAcompte : ids::kChronologieFacture,
                       lastTitle.c_str(), lastDate.DateToString(kDateFormat).c_str());
    return TaskMessageBox(parent, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Error, 0) ==
           kResultYes;
}
