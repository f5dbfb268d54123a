// The commands every tab of a document window offers on the document as a whole: the cards of
// its customer or supplier and of its reference records, its history, letters and map, its
// print, fax and labels, and the deal code of a line or of the document. A command whose window
// belongs to a part of the program that has not come says so.
#include "entry/FactureDoc.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/FraisPort.h"
#include "dictionary/rec/GrilleTarifs.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Pays.h"
#include "dictionary/rec/Representant.h"
#include "documents/ImagePiece.h"
#include "documents/ReglementsCopie.h"
#include "dossier/AppContext.h"
#include "entry/EntryHost.h"
#include "entry/PiecePrint.h"
#include "platform/engine/Status.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/PartyKeys.h"
#include "windows/MapRequest.h"

#include <cstring>

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::entry::Host;
using tx::rec::Piece;

// Rights of the cards and of the business cases.
constexpr int kDroitClient = 1, kDroitFournisseur = 38, kDroitRepresentant = 55,
              kDroitModeRegl = 59, kDroitFraisPort = 65, kDroitPays = 98, kDroitAffaire = 180,
              kDroitContact = 34, kDroitAdresseClient = 34, kDroitAdresseFournisseur = 42;
// The contacts' owner kinds.
constexpr uint8_t kContactClient = 0, kContactFournisseur = 2;

// The position of the record whose key 0 is `code` (a text of `width` bytes), or -1.
int32_t Position(uint32_t table, std::string_view code, size_t width) {
    // An empty code stops here. Padded with zeros it would become a full key and could match a
    // record whose own code is blank.
    if (code.empty())
        return -1;
    GDataTable records{int(table)};
    records.SetReadLinks(false);
    // The key always has the full width of the index. A shorter code is filled up with zero bytes
    // and a longer one is cut: with a width of 8, "AB" is searched as A, B and six zeros.
    std::string key(width, '\0');
    std::memcpy(key.data(), code.data(), std::min(code.size(), width));
    return records.GetEqual(0, key.data(), int(width));
}

} // namespace

// Tells the user itself when the right is missing, so a caller only has to return. AffecteAffaire
// asks the host directly instead, because it refuses without a message.
bool CFactureDoc::HasRightOrSay(int right) const {
    if (Host().HasRight(right))
        return true;
    TaskMessageBox(nullptr, tx::core::ResourceText(ids::kPasLeDroit), kTaskOk, nullptr,
                   TaskIcon::Error, 0);
    return false;
}

// The position is handed on as it is, -1 included, so a code that was not found still reaches the
// host. The waiting message depends only on the host's answer, not on the position.
void CFactureDoc::OpenCard(uint32_t table, int32_t pos) {
    if (!Host().OpenCard(table, pos))
        Host().SayCommandWaits(ids::kWaitsTableLists);
}

// The right, the table and so the card all follow the side of the document: customer for a sale,
// supplier otherwise. The code comes from the working copy, so a party changed but not yet saved
// is the one shown.
void CFactureDoc::OuvreFicheTiers() {
    const bool vente = IsVente();
    if (!HasRightOrSay(vente ? kDroitClient : kDroitFournisseur))
        return;
    const uint32_t table = vente ? tx::rec::Client::kTable : tx::rec::Fourn::kTable;
    const auto code = tx::parties::CodeKey(m_copie->Rec().CodeTiers());
    OpenCard(table, Position(table, std::string_view(code.data(), code.size()), code.size()));
}

void CFactureDoc::OuvreFicheRepresentant() {
    if (!HasRightOrSay(kDroitRepresentant))
        return;
    OpenCard(tx::rec::Representant::kTable,
             Position(tx::rec::Representant::kTable, m_copie->Rec().CodeRepresentant(),
                      Piece::kCodeRepresentantWidth));
}

// Looks for a payment method in a fixed order: the first-payment method (for payments or an
// invoice), then the one of the conditions, then the one of the first due date. A quote without a
// conditions method, called with paiements false, goes straight to its due dates; with paiements
// true the due dates are never tried.
void CFactureDoc::OuvreFicheModeRegl(bool paiements) {
    if (!HasRightOrSay(kDroitModeRegl))
        return;
    Piece p = m_copie->Rec();
    const int kind = p.TypePiece();
    const auto position = [](std::string_view code) {
        return Position(tx::rec::ModeRegl::kTable, code, Piece::kCodeModeReglPremierWidth);
    };
    if (paiements || kind == kFacture || kind == kFactureFournisseur) {
        // The code is asked for again after the call instead of being kept from before it, so a
        // value the call puts in the record is the one looked up.
        if (p.CodeModeReglPremier().empty())
            CopyModeReglPremier();
        // Only a method that exists ends the search here; an empty or unknown code falls through
        // to the conditions.
        if (const int32_t pos = position(p.CodeModeReglPremier()); pos >= 0)
            return OpenCard(tx::rec::ModeRegl::kTable, pos);
    }
    // Unlike the step above, a conditions code that is filled in but unknown does not fall
    // through: the card is opened with -1.
    if (!p.CodeModeReglCond().empty())
        return OpenCard(tx::rec::ModeRegl::kTable, position(p.CodeModeReglCond()));
    if (paiements)
        return OpenCard(tx::rec::ModeRegl::kTable, -1);
    // The method of the first due date.
    CGEcheanceTemp& echeances = m_reglements->Echeances();
    // The range has to be set before GetFirst, otherwise the first due date read could belong to
    // another document.
    m_copie->SetKeyRangeEcheances(echeances);
    const int32_t first = echeances.GetFirst();
    // When the document has no due date the record buffer is not read, since it would hold nothing
    // that belongs to this document.
    OpenCard(tx::rec::ModeRegl::kTable, first >= 0 ? position(echeances.Rec().CodeModeRegl()) : -1);
}

void CFactureDoc::OuvreFicheFraisPort() {
    if (!HasRightOrSay(kDroitFraisPort))
        return;
    OpenCard(tx::rec::FraisPort::kTable,
             Position(tx::rec::FraisPort::kTable, m_copie->Rec().CodeFraisPort(),
                      Piece::kCodeFraisPortWidth));
}

void CFactureDoc::OuvreFichePays() {
    if (!HasRightOrSay(kDroitPays))
        return;
    // The country key is a 16-bit number, so it is searched by its own bytes and not through
    // Position, which pads text. Zero means no country and gives -1 without a search.
    const int16_t pays = m_copie->Rec().TiersAdresse1CodePa();
    GDataTable records{int(tx::rec::Pays::kTable)};
    records.SetReadLinks(false);
    OpenCard(tx::rec::Pays::kTable, pays != 0 ? records.GetEqual(0, &pays, sizeof pays) : -1);
}

void CFactureDoc::OuvreFicheGrille() {
    OpenCard(tx::rec::GrilleTarifs::kTable,
             Position(tx::rec::GrilleTarifs::kTable, m_copie->Rec().CodeGrille(),
                      Piece::kCodeGrilleWidth));
}

// Leaves a copy of the party's whole record with the host, for a contact or address card about to
// be created. The two callers use it only when they have no existing card to open.
void CFactureDoc::TiersEnAttente(bool vente) {
    const uint32_t table = vente ? tx::rec::Client::kTable : tx::rec::Fourn::kTable;
    std::vector<unsigned char>& pending =
        vente ? Host().PendingCustomer() : Host().PendingSupplier();
    // Emptied before the search, so a party that is not found leaves nothing pending rather than
    // the record of an earlier one.
    pending.clear();
    const auto code = tx::parties::CodeKey(m_copie->Rec().CodeTiers());
    GDataTable parties{int(table)};
    // The bytes are copied because the table is local and its buffer goes with it at the end of
    // the method.
    if (parties.GetEqual(0, code.data(), int(code.size())) >= 0)
        pending.assign(parties.GetBuffer(),
                       parties.GetBuffer() + parties.GetRubric()->GetRecordLength());
}

// A position of 0 or more opens that contact and leaves the pending party alone; a negative one
// asks for a new contact. The side comes from the caller here, not from IsVente.
void CFactureDoc::OuvreFicheContact(int32_t pos, bool vente) {
    if (!HasRightOrSay(kDroitContact))
        return;
    // A new contact belongs to the document's party.
    if (pos < 0)
        TiersEnAttente(vente);
    if (!Host().OpenContactCard(pos, vente ? kContactClient : kContactFournisseur))
        Host().SayCommandWaits(ids::kWaitsTableLists);
}

// The document holds the text of its addresses, not a link to their cards, so the card is found
// again by owner code, owner kind, address lines and whether it is the billing address. The first
// block is used for billing, the second otherwise.
void CFactureDoc::OuvreFicheAdresse(bool facturation) {
    const bool vente = IsVente();
    if (!HasRightOrSay(vente ? kDroitAdresseClient : kDroitAdresseFournisseur))
        return;
    const tx::rec::Piece p = m_copie->Rec();
    const unsigned char* bloc =
        m_copie->GetBuffer() +
        (facturation ? tx::rec::Piece::kAdresse1Offset : tx::rec::Piece::kAdresse2Offset);
    const auto* lignes = reinterpret_cast<const char*>(bloc);
    const uint8_t proprietaire = vente ? kContactClient : kContactFournisseur;
    CAdresses adresses;
    // The length is bounded by the field width, since lines that fill the field completely leave
    // no room for a closing zero.
    const int32_t pos = adresses.FindNom(
        p.CodeTiers(), proprietaire,
        std::string_view(lignes, strnlen(lignes, tx::rec::Adresses::kAdresseWidth)),
        facturation ? 1 : 0);
    // No card carries these lines, so a new one is opened. It needs the pending party, and the
    // address block passed below gives it the text of the document.
    if (pos < 0)
        TiersEnAttente(vente);
    if (!Host().OpenAddressCard(pos, proprietaire, TexteChamp(p.CodeTiers()), facturation, bloc))
        Host().SayCommandWaits(ids::kWaitsTableLists);
}

void CFactureDoc::ConsulterHistorique() {
    const uint32_t table = IsVente() ? tx::rec::Client::kTable : tx::rec::Fourn::kTable;
    const auto code = tx::parties::CodeKey(m_copie->Rec().CodeTiers());
    const int32_t pos = Position(table, std::string_view(code.data(), code.size()), code.size());
    // An unknown party ends the command quietly. The waiting message is for a party that was found
    // but whose history the host could not open.
    if (pos >= 0 && !Host().OpenHistory(table, pos))
        Host().SayCommandWaits(ids::kWaitsDocumentLists);
}

void CFactureDoc::ConsulterEcritures() {
    const uint32_t table = IsVente() ? tx::rec::Client::kTable : tx::rec::Fourn::kTable;
    const auto code = tx::parties::CodeKey(m_copie->Rec().CodeTiers());
    const int32_t pos = Position(table, std::string_view(code.data(), code.size()), code.size());
    // Follows the same rule as the history: nothing is opened or said when the party has no
    // record.
    if (pos >= 0 && !Host().OpenAccountEntries(table, pos))
        Host().SayCommandWaits(ids::kWaitsConsultationCompta);
}

// The command is greyed when the current file has no accounting link, as there would be no entries
// to consult.
void CFactureDoc::OnUpdateConsulterEcritures(CCmdUI* ui) {
    ui->Enable(AppContext::Get().LienCompta != 0);
}

void CFactureDoc::LettreType() {
    const uint32_t table = IsVente() ? tx::rec::Client::kTable : tx::rec::Fourn::kTable;
    const auto code = tx::parties::CodeKey(m_copie->Rec().CodeTiers());
    // Unlike the history and the entries, the position goes to the host even when it is -1, so
    // letters are requested also when the party has no record.
    if (!Host().OpenLetters(
            table, Position(table, std::string_view(code.data(), code.size()), code.size())))
        Host().SayCommandWaits(ids::kWaitsRelationClient);
}

void CFactureDoc::Geolocaliser() {
    // The billing address block of the working copy: its lines, postal code, city, country.
    using tx::rec::Adresses;
    const char* bloc = reinterpret_cast<const char*>(m_copie->GetBuffer() + Piece::kAdresse1Offset);
    // The offsets are those of an address card, while the block in the document begins at its
    // address lines, so the start of those lines is subtracted. A field 40 bytes after the lines
    // in the card is read 40 bytes into the block. This holds only while both layouts stay the
    // same.
    const auto text = [bloc](uint32_t offset, uint32_t width) {
        const char* start = bloc + offset - Adresses::kAdresseOffset;
        return std::string_view(start, strnlen(start, width));
    };
    const std::string_view lignes = text(Adresses::kAdresseOffset, Adresses::kAdresseWidth);
    tx::windows::MapRequest request;
    request.country = m_copie->Rec().TiersAdresse1CodePa();
    request.postalCode = TexteChamp(text(Adresses::kCodePostalOffset, Adresses::kCodePostalWidth));
    request.city = TexteChamp(text(Adresses::kVilleOffset, Adresses::kVilleWidth));
    // Only the first line goes into the request: "12 rue Haute", a line break and "Bat. B" give
    // "12 rue Haute". Without a line break find_first_of returns npos and the whole text is taken.
    request.address = TexteChamp(lignes.substr(0, lignes.find_first_of("\r\n")));
    tx::windows::ShowOnMap(nullptr, request);
}

void CFactureDoc::Imprime(tx::entry::PrintMode mode) {
    // A document not yet stored has had no chronology check, so its date is checked before
    // anything is printed and a refusal ends the command.
    if (!m_stored) {
        CSociete societe;
        societe.ReadSociete();
        const Piece p = m_copie->Rec();
        sPieceChrono chrono;
        chrono.key = m_copie->Key();
        chrono.titre = m_titre;
        if (!societe.CheckChronologiePiece(nullptr, p.TypePiece(), p.DatePiece(), "NEW", &chrono,
                                           false))
            return;
    }
    ValideGrilles();
    tx::entry::PiecePrinter* printer = tx::entry::GetPiecePrinter();
    if (printer == nullptr) {
        Host().SayCommandWaits(ids::kWaitsPrints);
        return;
    }
    // A print marks the stored document printed: that mark is this window's own, not a change
    // made elsewhere that a save must not write over.
    std::string stored;
    // Taken before the print, because afterwards the stored document carries the mark and no
    // longer equals the kept image. If it already differed, the kept image stays, and the next
    // save still finds the change made elsewhere.
    const bool asRead =
        m_stored && tx::documents::ImagePieceStockee(m_piece.Key(), stored) == tx::engine::kOk &&
        stored == m_storedImage;
    printer->Print(*this, mode);
    if (asRead)
        KeepStoredImage();
    // The printer works on this very document, so the ranges of the payments and due dates are set
    // again before the views redraw their grids.
    m_copie->SetKeyRangePaiements(&m_reglements->Paiements());
    m_copie->SetKeyRangeEcheances(m_reglements->Echeances());
    UpdateAllViews(nullptr, tx::entry::kHintGrilles);
}

// Runs like the print, but without the chronology check and without renewing the kept image.
void CFactureDoc::Etiquettes() {
    ValideGrilles();
    tx::entry::PiecePrinter* printer = tx::entry::GetPiecePrinter();
    if (printer == nullptr) {
        Host().SayCommandWaits(ids::kWaitsPrints);
        return;
    }
    printer->PrintLabels(*this);
    m_copie->SetKeyRangePaiements(&m_reglements->Paiements());
    m_copie->SetKeyRangeEcheances(m_reglements->Echeances());
    UpdateAllViews(nullptr, tx::entry::kHintGrilles);
}

// Returns true only when the host has assigned a deal. A missing right or an unknown customer
// gives a silent false; only a customer whose follow-up is off gets a message.
bool CFactureDoc::AffecteAffaire(unsigned char* line) {
    if (!Host().HasRight(kDroitAffaire))
        return false;
    const auto code = tx::parties::CodeKey(m_copie->Rec().CodeTiers());
    GDataTable clients{int(tx::rec::Client::kTable)};
    clients.SetReadLinks(false);
    const int32_t pos =
        Position(tx::rec::Client::kTable, std::string_view(code.data(), code.size()), code.size());
    // Position searches with a table of its own, so this one still has to be moved to the record
    // before its buffer can be read. The search is made among the customers whatever the side of
    // the document.
    if (pos < 0 || clients.RePos(pos) < 0)
        return false;
    if (tx::rec::Client(clients.GetBuffer()).HistoriserPieces() == 0) {
        TaskMessageBox(nullptr, tx::core::ResourceText(ids::kRelationClientInactive), kTaskOk,
                       nullptr, TaskIcon::Warning, 0);
        return false;
    }
    return Host().AssignDeal(line, m_copie->GetBuffer(), nullptr);
}
