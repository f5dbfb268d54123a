// Customer-relations history.
#include "tables/parties/CHistAction.h"
#include "tables/company/TitrePiece.h"

#include "core/ChainePath.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DDico.h"
#include "platform/engine/ESchema.h"
#include "platform/engine/PgLocation.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/DureeTexte.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/parties/AgendaCalendrier.h"
#include "tables/parties/ArchiveFichiers.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

using tx::documents::IsVente;

using tx::documents::NommePiece;

using tx::rec::HistAction;
namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

// Records what happens with each customer: calls, tasks, mails, letters and sales documents with
// their lines. Calls and tasks are mirrored in an agenda, so Insert, Update and DeleteOne send
// them through a transaction covering both the event and the record when synchronisation is on.
// Sales are fed by MajHistoPiece and MajHistoLigne, which share MajHistoVente and find existing
// records through the document's nine-byte key. Key ranges are state of the table: each method
// that sets one clears it before returning. A new record needs its customer code in the buffer
// before SetNextNum is called.
constexpr double kOrdreMax = std::numeric_limits<double>::max();
// Given to a customer's first record; later ones take the last number plus one, hence 2, 3, 4.
constexpr int kPremierNumero = 2;
// Where the document and line records keep what the history copies.
constexpr uint32_t kPieceContact = 1836, kPieceNumContact = 2296, kPieceCode = 2768,
                   kPieceObjet = 2775, kLigneCode = 671, kLigneObjet = 678, kAffaireCodeWidth = 7;
// A subject runs to the end of the area its record keeps for the deal and the subject.
constexpr uint32_t kPieceObjetWidth = 71, kLigneObjetWidth = 61;
// A document's kind, prefix and number, which begin its lines and its history records' key.
constexpr int kPieceKeyWidth = 9;
constexpr uint32_t kContactWidth = HistAction::kContactWidth;
constexpr uint32_t kContactsNumero = 472;

// The length is bounded because a text that fills its field has no terminating zero. The view
// points into the record, so it is valid only while that buffer is unchanged.
std::string_view Texte(const unsigned char* record, uint32_t offset, uint32_t width) {
    const char* text = reinterpret_cast<const char*>(record + offset);
    return std::string_view(text, strnlen(text, width));
}

bool IsAgenda(int type) {
    return type == CHistAction::kAppel || type == CHistAction::kTache;
}

} // namespace

// Returns a reference to the pointer, so the program can install another agenda or none. With a
// null agenda, WriteMirrored refuses to write while DeleteOne still deletes the record.
AgendaHistorique*& AgendaHistorique::Get() {
    static AgendaCalendrier calendrier;
    static AgendaHistorique* agenda = &calendrier;
    return agenda;
}

// An unknown customer counts as not kept in the history. The code is cut to leave a terminating
// zero, and the rest of the key is zero-filled to compare at full width.
bool ClientHistorise(std::string_view code) {
    CClient clients;
    char key[tx::rec::Client::ksCliCodeWidth] = {};
    std::memcpy(key, code.data(), std::min(code.size(), sizeof key - 1));
    return clients.GetEqualKey(key, 0, sizeof key) >= 0 && clients.Rec().HistoriserPieces() != 0;
}

CHistAction::CHistAction() : GDataTable(kTable) {
    ReadBlobs(true);
}

Chaine CHistAction::LibelleType(int type) {
    static constexpr uint32_t kLibelles[] = {
        ids::kTypeActionAppel,        ids::kTypeActionTaches,       ids::kTypeActionNotes,
        ids::kTypeActionEmailSortant, ids::kTypeActionEmailEntrant, ids::kTypeActionCourrier,
        ids::kTypeActionVente,        ids::kTypeActionLigneVente,   ids::kTypeActionSmsSortant,
        ids::kTypeActionSmsEntrant};
    // Types start at 1 and the table at 0, so type 1 takes the first label and type 10 the last.
    // Anything outside that range gets the general label.
    return ResourceText(type >= 1 && type <= 10 ? kLibelles[type - 1] : ids::kPeriodAll);
}

void CHistAction::InitBuffer() {
    GDataTable::InitBuffer();
    HistAction rec = Rec();
    rec.SetCodeUtilisateur(AppContext::Get().currentUser.c_str());
    EDate today;
    today.Today();
    rec.SetDateAction(today);
    rec.SetHeureAction(HeureCourante());
}

void CHistAction::CalcExtensions() {
    GDataTable::CalcExtensions();
    HistAction rec = Rec();
    Chaine titre;
    if (NommePiece(rec.TypePiece(), rec.Prefixe(), rec.Numero()))
        titre = tx::tables::TitrePiece(uint8_t(rec.TypePiece()), rec.Prefixe(), rec.Numero());
    // Set even when there is no document, so that a title from the record read before does not
    // remain.
    rec.SetTitrePiece(titre.c_str());
    rec.SetLibelleType(LibelleType(rec.TypeAction()).c_str());
    // The program's users are known by their names: the code the record keeps is the name.
    if (m_fenetre != nullptr)
        rec.SetNomUtilisateur(TexteChampZ(rec.CodeUtilisateur()));
    // A duration that is missing from the attached list is added to it, so that the list can show
    // the record's own value.
    if (m_durees != nullptr) {
        const Chaine duree = FormatDureeMinutes(rec.Duree());
        rec.SetDureeTexte(duree.c_str());
        // No duration is no choice of its own.
        if (rec.Duree() != 0 && m_durees->FindStringExact(duree) < 0)
            m_durees->AddItem(duree, rec.Duree());
    }
}

// The contact's data is copied into the record, not referenced. A null contact clears both the
// data and the number.
void CHistAction::SetContact(const unsigned char* contact) {
    HistAction rec = Rec();
    if (contact == nullptr) {
        std::memset(rec.Contact(), 0, kContactWidth);
        rec.SetNumContact(0);
        return;
    }
    std::memcpy(rec.Contact(), contact + tx::rec::Contacts::kDonneesContactOffset, kContactWidth);
    int16_t numContact = 0;
    // Copied bytewise because the field may not be aligned in the packed record.
    std::memcpy(&numContact, contact + kContactsNumero, sizeof numContact);
    rec.SetNumContact(numContact);
}

// Reads the customer code from the start of this buffer, so it must be set first. Looking for the
// greatest key at or below code, largest number, largest order lands on the customer's last
// record: after number 7 comes 8.
void CHistAction::SetNextNum() {
    HistAction rec = Rec();
    rec.SetNumAction(kPremierNumero);
    rec.SetOrdre(kOrdreMax);
    // A separate object searches, so the record being built is not overwritten.
    CHistAction other;
    unsigned char key[HistAction::kCodeClientWidth + 4 + 8] = {};
    std::memcpy(key, GetBuffer(), HistAction::kCodeClientWidth);
    const int32_t last = std::numeric_limits<int32_t>::max();
    std::memcpy(key + HistAction::kCodeClientWidth, &last, sizeof last);
    std::memcpy(key + HistAction::kCodeClientWidth + 4, &kOrdreMax, sizeof kOrdreMax);
    // When the customer has no record, the search may land on the customer before it in the index;
    // comparing the codes keeps that number from being continued.
    if (other.GetLessEqual(5, key, sizeof key) >= 0 && other.Rec().CodeClient() == rec.CodeClient())
        rec.SetNumAction(other.Rec().NumAction() + 1);
}

// A negative position inserts; any other updates the record there.
int32_t CHistAction::WriteMirrored(int32_t pos) {
    AgendaHistorique* agenda = AgendaHistorique::Get();
    if (agenda == nullptr)
        return -1;
    // The agenda's event and the record change together: the old event is only gone when the
    // new one and the record are written.
    TableTransaction transaction(*this);
    if (!transaction.Started())
        return -1;
    if (pos >= 0) {
        // The old record must be in the buffer for the agenda to find the event it wrote. The new
        // content is set aside meanwhile and put back on both the success and failure paths.
        SaveBuffer();
        if (RePos(pos) < 0 || !agenda->DeleteHistEvent(*this)) {
            RestoreBuffer();
            return -1;
        }
        RestoreBuffer();
    }
    if (!agenda->WriteHistEvent(*this))
        return -1;
    // The base methods are called by name: this class's own Insert and Update would lead back here
    // without end.
    const int32_t result = pos >= 0 ? GDataTable::Update(pos) : GDataTable::Insert();
    return transaction.Finish(result >= 0) ? result : -1;
}

int32_t CHistAction::Insert() {
    Rec().Data()[HistAction::kHeureActionOffset] = 0;
    if (!IsAgenda(Rec().TypeAction()) || !m_synchroAgenda)
        return GDataTable::Insert();
    return WriteMirrored(-1);
}

int32_t CHistAction::Update(int32_t pos) {
    Rec().Data()[HistAction::kHeureActionOffset] = 0;
    if (!IsAgenda(Rec().TypeAction()) || !m_synchroAgenda)
        return GDataTable::Update(pos);
    // The current position is resolved first, because WriteMirrored would take a negative one as a
    // request to insert.
    return WriteMirrored(pos < 0 ? GetCurrent() : pos);
}

bool CHistAction::DeleteOne(int32_t pos) {
    // RePos loads the record so that its type can be tested. When synchronisation is off it is not
    // called, and the base method handles the request alone.
    if (!m_synchroAgenda || RePos(pos < 0 ? GetCurrent() : pos) < 0 ||
        !IsAgenda(Rec().TypeAction()))
        return GDataTable::DeleteOne(pos);
    AgendaHistorique* agenda = AgendaHistorique::Get();
    TableTransaction transaction(*this);
    // The event goes first, while the record describing it is still in the buffer. Each step runs
    // only if the one before succeeded, and the outcome decides how the transaction ends.
    const bool ok = transaction.Started() &&
                    (agenda == nullptr || agenda->DeleteHistEvent(*this)) &&
                    GDataTable::DeleteOne(pos);
    return transaction.Finish(ok);
}

// Accepts a document or a line, since both begin with kind, prefix and number. The caller must
// clear the range afterwards.
bool CHistAction::RangePiece(const unsigned char* document) {
    return SetKeyRange(2, document, kPieceKeyWidth, nullptr, 0);
}

// Searches only the range in force, so RangePiece comes first. On success the found record is left
// in the buffer, which MajHistoVente relies on. Number 0 with order 0 designates the document
// itself.
int32_t CHistAction::FindLigne(int32_t lineNumber, double lineOrder) {
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (Rec().NumLigne() == lineNumber && Rec().OrdreLigne() == lineOrder)
            return pos;
    return -1;
}

int32_t CHistAction::MajHistoVente(const unsigned char* document, std::string_view code,
                                   std::string_view objet, int32_t lineNumber, double lineOrder) {
    const tx::rec::Piece piece(const_cast<unsigned char*>(document));
    if (!IsVente(piece.TypePiece()))
        return -1;
    const std::string_view client = piece.CodeTiers();
    const bool historise = Historise(document, client);
    // When the held document is known to have no history records, there is nothing to remove and
    // the search is spared for each line.
    if (!historise && m_piece && !m_piece->enregistrements)
        return -1;
    RangePiece(document);
    const int32_t found = FindLigne(lineNumber, lineOrder);
    // Cleared before any write, so that the deletion and insertion below do not run under the
    // document's range.
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    // A customer no longer kept in the history loses the record found for this document or line.
    if (!historise)
        return found >= 0 && DeleteOne(found) ? found : -1;
    if (m_piece)
        m_piece->enregistrements = true;
    if (found >= 0) {
        // The refreshed record replaces the old one under a new sequence number's key.
        EDeleteGuard bracket(this);
        // The buffer holds the record just found. Saving it across the deletion carries over the
        // fields not assigned below, such as its number and user.
        SaveBuffer();
        GDataTable::DeleteOne(found);
        RestoreBuffer();
    } else {
        InitBuffer();
        Rec().SetCodeClient(client);
        Rec().SetNumLigne(lineNumber);
        Rec().SetOrdreLigne(lineOrder);
        // Must follow SetCodeClient, as the number is sought under the code in the buffer.
        SetNextNum();
    }
    HistAction rec = Rec();
    rec.SetCodeClient(client);
    std::memcpy(rec.Contact(), document + kPieceContact, kContactWidth);
    int16_t numContact = 0;
    std::memcpy(&numContact, document + kPieceNumContact, sizeof numContact);
    rec.SetNumContact(numContact);
    rec.SetDateAction(piece.DatePiece());
    // The date is the document's, but the time is that of this update.
    rec.SetHeureAction(HeureCourante());
    rec.SetTypePiece(uint8_t(piece.TypePiece()));
    rec.SetPrefixe(piece.Prefixe());
    rec.SetNumero(piece.Numero());
    // Cut to six characters, which leaves room for the terminating zero in the seven-byte field.
    rec.SetCodeAffaire(code.substr(0, kAffaireCodeWidth - 1));
    rec.SetObjet(objet);
    rec.SetExecutee(1);
    rec.SetNumLigne(lineNumber);
    rec.SetOrdreLigne(lineOrder);
    // A line is recognised by a non-zero number or order; MajHistoPiece passes zero for both.
    // Neither type belongs to the agenda, so the Insert below goes straight to the base.
    rec.SetTypeAction(lineNumber != 0 || lineOrder != 0 ? kLigneVente : kVente);
    return Insert();
}

// Switching either way drops the held answer, so calling this again forces a fresh read for the
// next document.
void CHistAction::RetientPiece(bool on) {
    m_retient = on;
    m_piece.reset();
}

// While holding is on, the customer is read once per document instead of once per line. A change
// of the customer's setting is therefore not seen until the document, its customer or the holding
// changes. Filling the held answer moves this table and clears its range, so callers set their own
// range afterwards.
bool CHistAction::Historise(const unsigned char* document, std::string_view client) {
    if (!m_retient)
        return ClientHistorise(client);
    // Built with an explicit length because the key is binary and may contain zero bytes.
    const std::string cle(reinterpret_cast<const char*>(document), kPieceKeyWidth);
    if (!m_piece || m_piece->cle != cle || m_piece->client != client) {
        PieceRetenue piece{cle, std::string(client), ClientHistorise(client), false};
        RangePiece(document);
        piece.enregistrements = GetFirst() >= 0;
        SetKeyRange(0, nullptr, 0, nullptr, 0);
        m_piece = std::move(piece);
    }
    return m_piece->historise;
}

int32_t CHistAction::MajHistoLigne(const unsigned char* line, const unsigned char* document) {
    const tx::rec::Ligne ligne(const_cast<unsigned char*>(line));
    return MajHistoVente(document, Texte(line, kLigneCode, kAffaireCodeWidth),
                         Texte(line, kLigneObjet, kLigneObjetWidth), ligne.NumLigne(),
                         ligne.Ordre());
}

int32_t CHistAction::MajHistoPiece(const unsigned char* document) {
    return MajHistoVente(document, Texte(document, kPieceCode, kAffaireCodeWidth),
                         Texte(document, kPieceObjet, kPieceObjetWidth), 0, 0);
}

// Removes every history record in the document's range, whatever its type, whereas
// DeleteVentesPiece keeps those that are not sales. A document that is not concerned returns 0,
// like a successful deletion.
int32_t CHistAction::DeleteHistoPiece(const unsigned char* document) {
    const tx::rec::Piece piece(const_cast<unsigned char*>(document));
    if (!IsVente(piece.TypePiece()) || !ClientHistorise(piece.CodeTiers()))
        return 0;
    RangePiece(document);
    const bool ok = DeleteLoop();
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    return ok ? 0 : -1;
}

int32_t CHistAction::DeleteVentesPiece(const unsigned char* document) {
    const tx::rec::Piece piece(const_cast<unsigned char*>(document));
    if (!IsVente(piece.TypePiece()) || !ClientHistorise(piece.CodeTiers()))
        return 0;
    EDeleteGuard bracket(this);
    RangePiece(document);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        if (Rec().TypeAction() == kVente || Rec().TypeAction() == kLigneVente)
            GDataTable::DeleteOne(pos);
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    return -1;
}

int32_t CHistAction::DeleteHistoLigne(const unsigned char* line) {
    const tx::rec::Ligne ligne(const_cast<unsigned char*>(line));
    // The line can stand in for the document because Historise uses only the nine bytes they
    // share.
    if (!IsVente(ligne.TypePiece()) || !Historise(line, ligne.CodeTiers()))
        return 0;
    RangePiece(line);
    const int32_t found = FindLigne(ligne.NumLigne(), ligne.Ordre());
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    // Gives 1 when the record was deleted, 0 when the deletion failed and -1 when there was none.
    return found < 0 ? -1 : DeleteOne(found) ? 1 : 0;
}

// In the data folder: that of the tables, or, for a dossier whose tables lie on a server, that
// of its dictionary.
Chaine CHistAction::DossierArchive(const char* name) const {
    ESchema* schema = ESchema::Current();
    // Without an open schema there is no folder, and the result is empty.
    if (schema == nullptr)
        return Chaine();
    Chaine data = schema->GetPath(0);
    if (tx::engine::IsPgLocationText(std::string_view(data.c_str(), data.GetLength())) &&
        schema->GetDicoHandler() != nullptr)
        data = schema->GetDicoHandler()->GetPath().GetDirectoryPart();
    return CombinePath(data, Chaine(name));
}

// Writes one record for each customer who can be read and is kept in the history; the others are
// skipped. The result is that of the last insertion, or 0 when every customer was skipped.
int32_t CHistAction::AddLettres(const sDemandeLettres& request) {
    int32_t result = 0;
    CClient clients;
    CContacts contacts;
    const Chaine folder = DossierArchive("Lettres");
    for (const int32_t position : request.clients) {
        if (clients.RePos(position) < 0 || clients.Rec().HistoriserPieces() == 0)
            continue;
        const std::string code(clients.Rec().sCliCode());
        InitBuffer();
        HistAction rec = Rec();
        rec.SetCodeClient(code);
        SetNextNum();
        if (contacts.GetFirstClientIndex8(code) >= 0) {
            SetContact(contacts.GetBuffer());
        }
        rec.SetHeureAction(HeureCourante());
        rec.SetExecutee(1);
        rec.SetTypeAction(int16_t(request.typeAction));
        rec.SetCodeAffaire(request.codeAffaire.c_str());
        // The title is used up to 99 characters; an empty or longer one gives way to the subject.
        rec.SetObjet(!request.titre.IsEmpty() && request.titre.GetLength() < 100
                         ? request.titre.c_str()
                         : request.objet.c_str());
        SetBlob(0, Chaine(request.texte).SetRtfFromText(Chaine()).c_str());
        Chaine name = request.fichier.GetFileNamePart();
        if (request.nomDate) {
            // The customer code becomes part of a file name, so it is first made valid for one.
            // With nomDate, Relance.pdf for customer C01 is named Relance C01, then the date, then
            // .pdf.
            Chaine client(code.c_str());
            client.MakeValidFileName(true);
            name.Format("%s %s %s.%s", request.fichier.GetFileTitlePart().c_str(), client.c_str(),
                        rec.DateAction().FormatStyle(37).c_str(),
                        request.fichier.GetExtension().c_str());
        }
        const Chaine target = ArchiveFichier(folder, request.fichier, name);
        // The path must be shorter than its field to keep the terminating zero. Otherwise the
        // letter is still recorded, but without a file.
        if (!target.IsEmpty() && target.GetLength() < int(HistAction::kFichierWidth)) {
            rec.SetFichier(target.c_str());
            std::remove(tx::core::NativePath(request.fichier).c_str());
        }
        result = Insert();
    }
    return result;
}

// Each kept attachment gets its own record with the same sender, subject and text, because a
// record holds one file. The result is that of the last insertion.
int32_t CHistAction::AddMails(const sDemandeMail& request) {
    std::vector<const sPieceJointe*> kept;
    for (const sPieceJointe& file : request.piecesJointes)
        if (file.garder)
            kept.push_back(&file);
    // Three attachments of which two are kept give two records; a mail with none kept still gives
    // one.
    const size_t records = std::max<size_t>(kept.size(), 1);
    const Chaine folder = DossierArchive("Mails");
    CContacts contacts;
    int32_t result = -1;
    for (size_t i = 0; i < records; ++i) {
        InitBuffer();
        HistAction rec = Rec();
        rec.SetCodeAffaire(request.codeAffaire.c_str());
        rec.SetCodeClient(request.client.c_str());
        rec.SetDateAction(request.dateReception);
        rec.SetHeureAction(request.heureReception);
        // Each round sees the record inserted by the previous one, so the records of one mail get
        // successive numbers.
        SetNextNum();
        // The first byte stays zero and the address follows, limited to 79 characters so that the
        // last of the 81 bytes remains a terminating zero.
        unsigned char key[81] = {};
        std::strncpy(reinterpret_cast<char*>(key + 1), request.expediteurAdresse.c_str(), 79);
        if (contacts.GetEqual(2, key, sizeof key) >= 0) {
            SetContact(contacts.GetBuffer());
        } else {
            // A sender who is not among the contacts is still identified, by the name and address
            // in the mail.
            rec.SetContactNom(request.expediteurNom.c_str());
            rec.SetContactEmail(request.expediteurAdresse.c_str());
        }
        rec.SetExecutee(1);
        rec.SetTypeAction(kEmailEntrant);
        rec.SetObjet(request.objet.c_str());
        SetBlob(0, Chaine(request.texte).SetRtfFromText(Chaine()).c_str());
        // False only for the single record of a mail without kept attachments.
        if (i < kept.size()) {
            const Chaine target = ArchiveFichier(folder, kept[i]->fichier, kept[i]->nom);
            if (target.GetLength() < int(HistAction::kFichierWidth))
                rec.SetFichier(target.c_str());
        }
        result = Insert();
    }
    return result;
}
