// Copying a document into its working copy, writing a recalculated document, the defaults of
// a new document record and the fields computed after each read.
#include "documents/CPiece.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentEffects.h"
#include "documents/TotauxPrivate.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/company/CNumTemp.h"
#include "tables/company/SocieteOuverte.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDepot.h"

#include <cstring>
#include <string>
#include <utility>

using namespace tx::documents;
using tx::core::ResourceText;
using tx::rec::Piece;
namespace ids = tx::res::ids;

namespace {
constexpr size_t kLigneAdresse = Piece::kAdresse1LignesWidth;

// Deletes every record of `table` in its current range.
bool Vider(EDataTable& table) {
    // Each pass asks for the first record again, because the one just read is gone. A record that
    // can't be deleted would come back as the first for ever, so the loop stops there and returns
    // false.
    EDeleteGuard guard(&table);
    bool ok = true;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetFirst())
        if (!table.DeleteOne(pos)) {
            ok = false;
            break;
        }
    return ok;
}
} // namespace

// The return value and the outcome are separate: `complete` alone decides between commit and
// rollback, while the result is true only for a stock document copied to the end. When a
// transaction is already open, neither is done here and its owner decides.
bool CPiece::CopiePiece(CPiece& target, IProgressDlg* progress, int count) {
    // One transaction for the whole copy: a copy that fails or is cancelled half-way is not
    // left behind, and the lines are not committed one by one.
    const bool started = AppContext::Get().transactionOpen == 0 && StartTransaction();
    bool complete = false;
    const bool result = Copie(target, progress, count, complete);
    if (started)
        complete ? CloseTransaction() : AbortTransaction();
    return result;
}

bool CPiece::Copie(CPiece& target, IProgressDlg* progress, int count, bool& complete) {
    const sPieceKey key = Key();
    if (target.GetEqualPiece(key) >= 0) {
        // The working copy's old version is removed with side effects off. The flag is put back
        // before the result is tested, so a failed deletion doesn't leave the target with it
        // switched off.
        const bool effects = target.m_sideEffects;
        target.m_sideEffects = false;
        const bool deleted = target.DeleteOne();
        target.m_sideEffects = effects;
        if (!deleted)
            return false;
    }
    // The header goes in before the ranges are set, so that lines and payments are emptied for
    // this document's key and not for whatever the target held before.
    std::memcpy(target.GetBuffer(), GetBuffer(), size_t(target.GetSizeBuffer()));
    target.SetKeyRangeLignes(false);
    target.SetKeyRangePaiements(&target.Paiements());
    if (!Vider(*target.m_lignes) || !Vider(target.Paiements()) || target.Insert() < 0)
        return false;
    const int kind = Rec().TypePiece();
    const bool stock = IsPieceStock(kind);
    // Stock documents skip the payments here, and deposit invoices skip the line calculation
    // below.
    if (!stock && !CalcReglements(&target, false))
        return false;
    if (!DocumentEffects::Get().CopieEcheances(*this, target))
        return false;
    if (kind != kFactureAcompte && !CalcLignes(&target, progress, false, false, count, false))
        return false;
    // The calculations above ran on this document after the first copy, so its header is copied
    // again to give the target's buffer their results. The totals object is separate from the
    // record and has its own copy.
    std::memcpy(target.GetBuffer(), GetBuffer(), size_t(target.GetSizeBuffer()));
    m_totaux->CopieCumuls(*target.m_totaux);
    target.SetKeyRangeLignes(false);
    CNumTemp numbers;
    if (numbers.InitCompteur(key.numero) < 0)
        return false;
    // Reached only when every step succeeded. Each earlier return leaves the flag false, which
    // makes CopiePiece abort the transaction it started.
    complete = true;
    return stock;
}

// Returns the record's position, or -1 if a step failed. Lines are calculated first, then posted
// to stock, then payments and the net to pay, so the record is written with its final figures.
int32_t CPiece::CalcAndWrite(bool insert, bool chiffres, IProgressDlg* progress, int count) {
    Rec().SetMontantEchelonne(0.0);
    // Only the outermost caller owns the transaction. Called inside another one, this method
    // neither commits nor aborts, and the -1 tells the caller to do so.
    const bool started = AppContext::Get().transactionOpen == 0;
    if (started && !StartTransaction())
        return -1;
    const LineHistory::Scope historique;
    DocumentEffects& effects = DocumentEffects::Get();
    int32_t pos = -1;
    bool ok = CalcLignes(nullptr, progress, false, false, count, false) &&
              effects.MajStockLignes(*this, progress, count);
    if (ok) {
        CalcReglements(nullptr, false);
        m_totaux->CalcNetAPayer();
        if (insert) {
            Rec().SetCodeUtilisateur(DocumentContext::Get().currentUser.c_str());
            pos = Insert();
        } else {
            // The record as stored leaves its party's figures before the new one goes in; a
            // data recalculation has cleared them all before posting the documents again, and
            // rewrites only the documents whose figures moved.
            const auto retireStocke = [&] {
                // A table object of its own reads the stored record, so the newly calculated
                // buffer isn't overwritten before it is written.
                GDataTable stored{int(Piece::kTable)};
                stored.SetReadLinks(false);
                return stored.RePos(GetCurrent()) >= 0 &&
                       effects.RetireTiers(stored.GetBuffer(), chiffres);
            };
            if (AppContext::Get().RecalculEnCours != 0)
                pos = UpdateSiChange();
            else
                pos = !m_sideEffects || retireStocke() ? Update(-1) : -1;
        }
        ok = pos >= 0 && effects.ApresEcriture(*this, chiffres);
    }
    // A step that failed undoes them all: no header without its lines, no half-posted stock.
    if (!ok) {
        if (started)
            AbortTransaction();
        return -1;
    }
    if (started && !CloseTransaction())
        return -1;
    return pos;
}

void CPiece::InitBuffer() {
    GDataTable::InitBuffer();
    const DocumentContext& context = DocumentContext::Get();
    Piece piece = Rec();
    piece.SetDEEEParCodeTVA(1);
    piece.SetEcoMobilierParCodeTVA(1);
    AvecSociete([&](const tx::rec::Societe& societe) {
        piece.SetTiersAdresse1CodePa(societe.PaysDefaut());
        piece.SetTiersAdresse2CodePa(societe.PaysDefaut());
    });
    // A new document is never dated before the warehouse's last inventory.
    EDate date;
    date.Today();
    const EDate inventaire = CDepot::GetDateDernierInventaire(context.defaultWarehouse.c_str());
    // With today at 10 March and a last inventory on 15 March, the document is dated 15 March. An
    // invalid inventory date leaves today's.
    if (inventaire.IsValid() && inventaire > date)
        date = inventaire;
    piece.SetDatePiece(date);
    piece.SetVersionEcriture(context.dictionaryVersion);
    // A creation version already present after the base initialisation is kept; the write version
    // above is always replaced.
    if (piece.VersionCreation() == 0)
        piece.SetVersionCreation(context.dictionaryVersion);
    piece.SetDateSeconde(piece.DatePiece());
    piece.SetEchDate(0, piece.DatePiece());
    piece.SetUnitePoids(context.weightUnit);
    piece.SetCodeDevise(context.dossierCurrency.c_str());
    // 0xFF means undecided, here and for the eco-furniture option below. Insert replaces it with
    // the company's or the supplier's setting, so a 0 or 1 set in between is respected.
    piece.SetDEEEHorsNet(0xFF);
    piece.SetEcoMobilierHorsNet(0xFF);
    piece.SetCodeDepot(context.defaultWarehouse.c_str());
    m_totaux->ResetTotaux();
}

void CPiece::CalcExtensions() {
    Piece piece = Rec();
    piece.SetDateCopie(piece.DatePiece());
    GDataTable::CalcExtensions();
    if (TicketNouvelleRegle(piece) && piece.RemiseSurTTC() != 0) {
        piece.SetRemise2(0.0);
        piece.SetMontantRemise2(0.0);
    }
    if (piece.CategoriePrix() > 4)
        piece.SetCategoriePrix(0);
    // The number is split at its last four digits: 1234567 gives 123 and 4567, and 42 gives 0 and
    // 42.
    piece.SetTicketNumero1(piece.Numero() / 10000);
    piece.SetTicketNumero2(uint16_t(piece.Numero() % 10000));
    GetTitre(false);
    StatutTexte();
    m_totaux->CalcMarges();
    m_totaux->CalcRemiseTTC(false);
    const DocumentContext& context = DocumentContext::Get();
    if (!piece.CodeUtilisateur().empty() && context.userName != nullptr) {
        const std::string_view code = piece.CodeUtilisateur();
        // The code is passed with its length, since a view isn't bound to end with a terminator.
        // An unknown user gives an empty name and leaves the field as it was.
        const Chaine name = context.userName(Chaine(code.data(), int(code.size())));
        if (!name.IsEmpty())
            piece.SetNomUtilisateur(name.c_str());
    }
    // The document's own method serves as the default. CopyModeReglPremier then overwrites it with
    // that of the first payment, or leaves it if no payment is found.
    if (piece.TotalPaiements() > 0.0 && piece.CodeModeReglPremier().empty()) {
        piece.SetCodeModeReglPremier(piece.CodeModeRegl());
        CopyModeReglPremier();
    }
    LignesAdresses();
    m_totaux->CalcSumupTaxes();
}

void CPiece::LignesAdresses() {
    Piece piece = Rec();
    // Each block holds an address record's street, postcode and town, laid out as there.
    using tx::rec::Adresses;
    // Field offsets are those of an address record, while a block starts at the street.
    // Subtracting the street's offset makes them relative to the block, so the street itself is
    // read at block + 0. A field filling its whole width has no terminator, hence the bounded
    // length.
    const auto part = [&](size_t block, uint32_t offset, uint32_t width) {
        const char* at =
            reinterpret_cast<const char*>(piece.Data() + block + offset - Adresses::kAdresseOffset);
        return std::string_view(at, strnlen(at, width));
    };
    for (auto [block, first] : {std::pair{Piece::kAdresse1Offset, Piece::kAdresse1LignesOffset},
                                std::pair{Piece::kAdresse2Offset, Piece::kAdresse2LignesOffset}}) {
        // The three pointers lead into the record itself, kLigneAdresse bytes apart, so the lines
        // are composed in place with no copy back.
        char* lines[3];
        for (int i = 0; i < 3; ++i)
            lines[i] = reinterpret_cast<char*>(piece.Data() + first + i * kLigneAdresse);
        tx::parties::LignesPostales(
            part(block, Adresses::kAdresseOffset, Adresses::kAdresseWidth),
            part(block, Adresses::kCodePostalOffset, Adresses::kCodePostalWidth),
            part(block, Adresses::kVilleOffset, Adresses::kVilleWidth), lines);
    }
}

// Sets the text only in the cases below; in the others the field is left as it was. An invoice is
// judged by its own state, any other kind by the document it was carried over to.
void CPiece::StatutTexte() {
    Piece piece = Rec();
    const int kind = piece.TypePiece();
    const bool facture = kind == kFacture || kind == kFactureFournisseur;
    if (!facture) {
        const int suite = int8_t(piece.TypePieceSuite());
        // A following kind alone isn't enough: a number or a prefix must go with it for the
        // document to count as transferred.
        if (suite == 0 || (piece.NumeroSuite() == 0 && piece.PrefixeSuite().empty()))
            return;
        // A deposit invoice keeps there the order whose down payment it invoices: it was never
        // transferred into it.
        if (kind == kFactureAcompte)
            return;
        const Chaine* name = DocumentContext::Get().KindName(suite);
        // A kind without a name gives an empty word, and the text is still composed.
        const Chaine word = name != nullptr ? *name : Chaine();
        const std::string_view prefix = piece.PrefixeSuite();
        piece.SetStatutTexte(Chaine()
                                 .FormatRes(ids::kDocumentTransfere, word.c_str(),
                                            std::string(prefix).c_str(), long(piece.NumeroSuite()))
                                 .c_str());
    } else if (piece.EtatTransfert() != 0) {
        // Posting to the accounts takes precedence: an invoice both posted and validated shows as
        // posted.
        piece.SetStatutTexte(ResourceText(ids::kDocumentComptabilise).c_str());
    } else if (piece.Validee() != 0) {
        piece.SetStatutTexte(ResourceText(ids::kDocumentValide).c_str());
    } else {
        // Under the invoice validation option an invoice stays provisional until validated.
        AvecSociete([&](const tx::rec::Societe& societe) {
            if (societe.ValidationFactures() != 0)
                piece.SetStatutTexte(ResourceText(ids::kDocumentProvisoire).c_str());
        });
    }
}
