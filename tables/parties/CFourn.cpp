// Suppliers: defaults, computed fields, filter, address mirroring, cascade, codes and checks.
#include "tables/parties/CFourn.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Societe.h"
#include "dictionary/rec/StatFrn.h"
#include "dossier/PieceKinds.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/parties/PartyKeys.h"
#include "tables/parties/PartyRecord.h"

#include <cstring>
#include <string>

using tx::documents::kCommandeFournisseur;
using tx::documents::kFactureFournisseur;

using namespace tx::parties;
using tx::core::ResourceText;
namespace ids = tx::res::ids;
using Fourn = tx::rec::Fourn;

namespace {
// Keeps supplier records complete and consistent: fills defaults, derives display fields after a
// read, filters lists, and ties each write or deletion to the addresses, contacts and statistics
// that depend on it. Company settings are read into m_societe at construction and again for each
// new record; they supply the defaults, the code length and the input of the accounting account.
// Most methods work on the shared record buffer, and the setters among them store nothing until
// Insert or Update is called. Insert, Update and DeleteOne wrap their side effects and the record
// write together, while IsSupprimable looks for references to the supplier beforehand.
constexpr int kFournTable = int(Fourn::kTable);
constexpr uint32_t kBanqueFournOffset = Fourn::kBICOffset;
constexpr uint32_t kIbanOffset = Fourn::kIBANPaysOffset;
constexpr int kKeyArtFournFournisseur = 1;
// Purchase documents: order, delivery note, invoice.

// "prefix number" of the first document found, for the refusal message.
std::string TitrePiece(const unsigned char* piece) {
    // The record view wants a writable pointer; the cast is harmless because only getters are
    // called here.
    tx::rec::Piece p(const_cast<unsigned char*>(piece));
    return std::string(p.Prefixe()) + " " + std::to_string(uint32_t(p.Numero()));
}

// The item values 0, 1 and 2 are those that FiltreFourn::Etat compares with. Selection goes
// through the positions AddItem returns, since the optional first row shifts the others: with it,
// value 0 selects row 1, and without it row 0. Any other value, 2 included, falls back to the
// first row.
void FillEtats(ChoiceList& list, bool tous, int16_t value) {
    list.Clear();
    if (tous)
        list.AddItem(ResourceText(ids::kTousLesDepots), 2);
    const int actif = list.AddItem(ResourceText(ids::kEtatActif), 0);
    const int inactif = list.AddItem(ResourceText(ids::kEtatInactif), 1);
    list.SetCurSel(value == 0 ? actif : value == 1 ? inactif : 0);
}
} // namespace

CFourn::CFourn() : GDataTable(kFournTable), Contacts(std::make_unique<CContacts>()) {
    ReadSociete();
}

CFourn::~CFourn() {
    Contacts.reset();
}

void CFourn::ReadSociete() {
    CSociete societe;
    // Without a company record, m_societe keeps the values it already had.
    if (societe.GetFirst() < 0)
        return;
    m_societe = LitSocieteTiers(societe.GetBuffer(), kFourn);
}

void CFourn::InitBuffer() {
    GDataTable::InitBuffer();
    // Settings are read again so that a long-lived object gives new suppliers the current company
    // defaults. The base call stays first because the defaults are written over the buffer it
    // prepares.
    ReadSociete();
    auto r = Rec();
    r.SetNbExemplaires(1);
    r.SetCodeDevise(m_societe.devise);
    r.SetPaysEnlevement(m_societe.pays);
    r.SetPaysCommande(m_societe.pays);
    r.SetFactureTTC(m_societe.factureTTC);
}

bool CFourn::IsIBANFrance() const {
    return IsIBANFrancais(GetBuffer() + kIbanOffset);
}

void CFourn::CalcExtensions() {
    auto r = Rec();
    CalcBanque(GetBuffer() + kBanqueFournOffset,
               reinterpret_cast<char*>(r.Data()) + r.kRibCodeBanqueOffset,
               reinterpret_cast<char*>(r.Data()) + r.kTexteBICOffset);
    // Bytes 1303 to 1307 of the computed part always hold 1 (a long, then a byte).
    r.Data()[Fourn::kStoredLength] = 1;
    r.Data()[Fourn::kStoredLength + 4] = 1;
    // Invoiced less paid: 1200 invoiced and 500 paid give 700, and an overpaid supplier shows a
    // negative balance.
    r.SetSolde(r.TotalFacture() - r.TotalRegle());
    // Only 1 and 2 have a label of their own; any other value, 0 included, reads as national.
    const uint8_t regime = r.RegimeTaxe();
    r.SetLibelleRegimeTaxe(ResourceText(regime == 1   ? ids::kRegimeUE
                                        : regime == 2 ? ids::kRegimeInternational
                                                      : ids::kRegimeNational)
                               .c_str());
    CalcLignesAdresses(r.Data(), r.kLignesAdresseCommandeOffset, r.kLignesAdresseEnlevementOffset);
    // Costs a further read for each supplier loaded, so code that only probes records sets
    // LireContacts to 0, as GenereCode does.
    if (LireContacts != 0 && Contacts)
        LitContactsPrincipaux(*Contacts, kFourn, r.sFrnCode(), r.ContactPrincipal1(),
                              r.ContactPrincipal2());
}

// Without a filter every record passes. Otherwise the state and all four ranges must agree, and
// the first that fails ends the test.
bool CFourn::IsInFilter() {
    if (Filtre == nullptr)
        return true;
    const FiltreFourn& f = *Filtre;
    auto r = Rec();
    // A filter state of 2 accepts both states; with 0, a supplier whose state is 1 is left out.
    if (f.Etat != 2 && f.Etat != r.Etat())
        return false;
    return WithinBounds(r.sFrnCode(), f.CodeDebut, sizeof f.CodeDebut, f.CodeFin, sizeof f.CodeFin,
                        true) &&
           WithinBounds(r.sFrnRaisonSoc(), f.NomDebut, sizeof f.NomDebut, f.NomFin, sizeof f.NomFin,
                        true) &&
           WithinBounds(r.CodePostalCommande(), f.CPDebut, sizeof f.CPDebut, f.CPFin,
                        sizeof f.CPFin, false) &&
           WithinBounds(r.CodeFamille(), f.FamilleDebut, sizeof f.FamilleDebut, f.FamilleFin,
                        sizeof f.FamilleFin, false);
}

int32_t CFourn::Insert() {
    EDate today;
    today.Today();
    // Stamped on every insertion, replacing whatever date the buffer held.
    Rec().SetDateCreation(today);
    return EnUneTransaction(*this, [&] {
        // The addresses are handled before the record is written, so that what this step changes
        // in the buffer is stored with it.
        if (MajAdresses != 0 && Contacts)
            AssureAdressesDefaut(GetBuffer(), kFourn, *Contacts);
        return GDataTable::Insert();
    });
}

int32_t CFourn::Update(int32_t pos) {
    return EnUneTransaction(*this, [&] {
        // Same order as in Insert, but the creation date is left alone. Setting MajAdresses to 0
        // writes the record without touching the addresses.
        if (MajAdresses != 0)
            MajAdressesDefaut(GetBuffer(), kFourn);
        return GDataTable::Update(pos);
    });
}

bool CFourn::DeleteOne(int32_t pos) {
    return DeleteWithDependants(*this, pos, [&] {
        // The code is copied out of the buffer so that it stays valid while the dependent records
        // are being deleted.
        const std::string code(Rec().sFrnCode());
        auto key = CodeKey(code);
        const bool stats = DeleteRange(tx::rec::StatFrn::kTable, 0, key.data(), kCodeWidth);
        // SupprimeDependances stands on the left of the && so that it runs even when the
        // statistics could not be deleted; either failure makes the whole step fail.
        return SupprimeDependances(kFourn, code, Contacts.get()) && stats;
    });
}

// Works on the stored record, not on the caller's edits: the read replaces the buffer, so unsaved
// changes in it are lost. With 250 already paid, an amount of 100 gives 350 when add is true and
// 150 when it is false. If the supplier is not found or cannot be repositioned with the lock, the
// total stays as it was.
void CFourn::UpdateMontantCumule(double amount, bool add) {
    const bool links = SetReadLinks(false);
    auto key = CodeKey(Rec().sFrnCode());
    // Read again once locked: the total added to is the one the last writer left.
    const int32_t pos = GetEqual(0, key.data(), kCodeWidth);
    if (pos >= 0 && RePos(pos, true) == pos) {
        Rec().SetTotalRegle(Rec().TotalRegle() + (add ? amount : -amount));
        Update();
    }
    // Puts back the caller's setting, whether or not the total was written.
    SetReadLinks(links);
}

// Changes the buffer only; the caller must save it. The computed balance is not refreshed until
// CalcExtensions runs again.
void CFourn::RazCumuls() {
    auto r = Rec();
    r.SetDateCumuls(EDate());
    r.SetValeurCumuls(0);
    r.SetPrefixeDerniereFacture("");
    r.SetNumDerniereFacture(0);
    r.SetDateDerniereFacture(EDate());
    r.SetTotalFacture(0);
    r.SetTotalRegle(0);
}

bool CFourn::CheckAvantPiece(CWnd* parent) {
    auto r = Rec();
    // The order address comes first, so when both are incomplete only that one is reported.
    if (r.AdresseCommandeIncomplete() != 0)
        return MessageCode(parent, ids::kFournCommandeIncomplete, r.sFrnCode());
    if (r.AdresseEnlevementIncomplete() != 0)
        return MessageCode(parent, ids::kFournEnlevementIncomplete, r.sFrnCode());
    return false;
}

void CFourn::CalcCompteComptable(const tx::rec::FamilleFourn* famille) {
    auto r = Rec();
    EcritCompteTiers(reinterpret_cast<char*>(r.Data()) + r.kCompteComptableOffset, m_societe,
                     famille, r.sFrnCode(), r.sFrnRaisonSoc());
}

void CFourn::AppliqueFamille(const tx::rec::FamilleFourn& famille, bool rebuildAccount,
                             bool copyType) {
    // The two flags are independent. The regime label follows only at the next CalcExtensions.
    if (copyType)
        Rec().SetRegimeTaxe(famille.RegimeTaxe());
    if (rebuildAccount)
        CalcCompteComptable(&famille);
}

void CFourn::GenereCode() {
    // A second object does the searching, so the record being edited in this buffer is not
    // overwritten by the codes it tries.
    CFourn other;
    other.LireContacts = 0;
    Rec().SetsFrnCode(
        GenereCodeTiers(other, Rec().sFrnRaisonSoc(), m_societe.longueurCode, kFourn).c_str());
}

// Returns true only when no purchase line, document, item link or payment refers to the supplier.
// The search stops at the first reference found, and the report flag affects the message alone,
// not the answer.
bool CFourn::IsSupprimable(CWnd* parent, bool report) {
    const std::string code(Rec().sFrnCode());
    const auto codeKey = CodeKey(code);
    const bool show = parent != nullptr && report;
    auto refuse = [&](uint32_t content, const std::string& detail) {
        if (show) {
            const Chaine text = Chaine().FormatRes(content, code.c_str(), detail.c_str());
            TaskMessageBox(parent, ResourceText(ids::kSuppressionImpossible), kTaskOk, &text,
                           TaskIcon::Error, 0);
        }
        return false;
    };
    GDataTable lines(tx::rec::Ligne::kTable), pieces(tx::rec::Piece::kTable);
    // Relies on the purchase kinds being consecutive values from order to invoice. The key is the
    // full-width code followed by one kind byte.
    for (int kind = kCommandeFournisseur; kind <= kFactureFournisseur; ++kind) {
        unsigned char key[kCodeWidth + 1];
        std::memcpy(key, codeKey.data(), kCodeWidth);
        key[kCodeWidth] = uint8_t(kind);
        if (RangeHasRecord(lines, 2, key, int(sizeof key))) {
            // A line begins with the nine bytes that identify its document, so they serve directly
            // as the document's key.
            unsigned char pieceKey[9];
            std::memcpy(pieceKey, lines.GetBuffer(), sizeof pieceKey);
            const bool found = pieces.GetEqual(0, pieceKey, int(sizeof pieceKey)) >= 0;
            // If the document cannot be read, the title is built from the line, whose first bytes
            // have the same layout.
            return refuse(ids::kFournRattachePieces,
                          found ? TitrePiece(pieces.GetBuffer()) : TitrePiece(lines.GetBuffer()));
        }
    }
    // A second pass over the documents themselves catches those that have no line. Here the kind
    // comes before the code in the key.
    for (int kind = kCommandeFournisseur; kind <= kFactureFournisseur; ++kind) {
        PartyPrefix key(uint8_t(kind), code);
        if (RangeHasRecord(pieces, 2, key.bytes, key.length))
            return refuse(ids::kFournRattachePieces, TitrePiece(pieces.GetBuffer()));
    }
    // The links of a supplier are found on the key that begins with the supplier's code.
    GDataTable links(tx::rec::ArtFourn::kTable);
    if (RangeHasRecord(links, kKeyArtFournFournisseur, codeKey.data(), kCodeWidth)) {
        const char* item = reinterpret_cast<const char*>(links.GetBuffer());
        // The read is bounded because an item code that fills its field has no terminating zero.
        return refuse(ids::kFournRattacheArticles, std::string(item, strnlen(item, 17)));
    }
    GDataTable payments(tx::rec::Paiement::kTable);
    // Payments are keyed by the kind of party first, so a customer with the same code does not
    // block the deletion.
    PartyPrefix key(kFourn, code);
    if (RangeHasRecord(payments, 2, key.bytes, key.length))
        return refuse(ids::kFournRattachePaiements, std::string());
    return true;
}

void FillComboEtatFourn(ChoiceList& list, bool tous, int16_t value) {
    FillEtats(list, tous, value);
}
void FillComboFiltreEtatFourn(ChoiceList& list, bool tous, int16_t value) {
    FillEtats(list, tous, value);
}
