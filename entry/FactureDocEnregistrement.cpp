// Ending an edit: the prompt when a window closes, the checks before a save, the save proper
// (numbering and the write of the working copy in one transaction), save-and-new, and the two
// header changes a save carries to the lines (delivery date, representative).
#include "entry/FactureDoc.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "documents/EcritureReglements.h"
#include "documents/GenerationEcheances.h"
#include "documents/ImagePiece.h"
#include "documents/ReglementsCopie.h"
#include "entry/CopieTravail.h"
#include "entry/EntryHost.h"
#include "entry/GenererFA.h"
#include "entry/MajTarifsAchatDlg.h"
#include "entry/PiecePrint.h"
#include "platform/engine/Status.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDetailsEtatDevis.h"
#include "windows/frames/CFichiersDoc.h"
#include "windows/frames/CFichiersView.h"

#include <cstring>
#include <string>

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::core::ResourceText;
using tx::entry::Host;
using tx::rec::Piece;

constexpr UINT kCodeTiers = 25514;
constexpr UINT kCmdEcheances = 20017;

// The text is formatted only when there is an argument. Without one it is shown as it stands, so a
// text with a placeholder has to come with an argument that is not empty.
int Ask(UINT text, const Chaine& argument, unsigned buttons) {
    Chaine message = ResourceText(text);
    if (!argument.IsEmpty())
        message = Chaine().FormatChecked(message.c_str(), argument.c_str());
    return TaskMessageBox(nullptr, message, buttons, nullptr, TaskIcon::Information, 0);
}

void Say(UINT text, TaskIcon icon) {
    TaskMessageBox(nullptr, ResourceText(text), kTaskOk, nullptr, icon, 0);
}

// How a new document numbered at creation is numbered at its save.
enum class Reserve { Refusee, Reservee, Suivante };

} // namespace

// Each side has its own company setting, and customer invoices are left out even when theirs is
// on: with NumeroteAvantClient at 1, a quote is numbered at creation and an invoice is not. If the
// company record cannot be read the answer is no.
bool CFactureDoc::IsNumeroteALaCreation() const {
    CSociete societe;
    if (societe.ReadSociete() < 0)
        return false;
    return IsCoteFournisseur(m_kind)
               ? societe.Rec().NumeroteAvantFourn() != 0
               : societe.Rec().NumeroteAvantClient() != 0 && m_kind != kFacture;
}

// Compares the header's date with the last one dealt with. The first call on a document without a
// kept date only records it, so opening and saving asks nothing.
void CFactureDoc::ApplyDateLivraison() {
    const EDate date = m_copie->Rec().DateSeconde();
    if (!m_dateLivraison.IsValid()) {
        m_dateLivraison = date;
        return;
    }
    if (m_dateLivraison == date)
        return;
    // Kept before the question, so a No counts as an answer too. If the date moves from the 10th
    // to the 15th, the user is asked once, and the next call finds the 15th on both sides.
    m_dateLivraison = date;
    if (Ask(ids::kAppliquerDateLivraison, Chaine(), kTaskYes | kTaskNo) != kResultYes)
        return;
    m_copie->MajLignes(CPiece::kMajDateSeconde);
    UpdateAllViews(nullptr, tx::entry::kHintGrilles);
}

void CFactureDoc::ApplyRepresentant() {
    Piece p = m_copie->Rec();
    const std::string_view code = p.CodeRepresentant();
    // The snapshot begins at kSnapshotOffset in the record, not at its first byte, so the offset
    // of the field is brought back to that origin.
    unsigned char* snapshot =
        m_snapshot.data() + (Piece::kCodeRepresentantOffset - kSnapshotOffset);
    // Filled with zeros over the whole width, because the comparison covers the full field.
    // Without the padding, a short code would be compared against whatever bytes followed it.
    char nouveau[Piece::kCodeRepresentantWidth] = {};
    std::memcpy(nouveau, code.data(), code.size());
    if (std::memcmp(snapshot, nouveau, sizeof nouveau) == 0)
        return;
    // A purchase passes its representative to the lines without a question; a sale asks first. The
    // snapshot moves only once the change is accepted.
    if (IsVente() && Ask(ids::kAppliquerCommercial, Chaine(), kTaskYes | kTaskNo) != kResultYes)
        return;
    std::memcpy(snapshot, nouveau, sizeof nouveau);
    m_copie->MajLignes(CPiece::kMajRepresentant);
    UpdateAllViews(nullptr, tx::entry::kHintGrilles);
}

// Refuses the save while a card this document depends on is open with unsaved changes, since the
// document would be written against data about to change. The first such card is named and brought
// to the front; the others are found at later attempts.
bool CFactureDoc::CheckFichesOuvertes() {
    CDocTemplate* masterFiles = Host().MasterFiles();
    if (masterFiles == nullptr)
        return true;
    const Piece p = m_copie->Rec();
    const Chaine tiers = TexteChamp(p.CodeTiers());
    for (CDocument* document : masterFiles->GetDocuments()) {
        auto* doc = dynamic_cast<CFichiersDoc*>(document);
        if (doc == nullptr || doc->GetTable() == nullptr)
            continue;
        const uint32_t table = doc->GetTable()->GetTableNumber();
        for (CView* v : doc->GetViews()) {
            auto* card = dynamic_cast<CFichiersView*>(v);
            const unsigned char* record = card ? card->GetRecordBuffer() : nullptr;
            // A card without changes, or without a record, cannot hold anything back.
            if (card == nullptr || !card->IsModified() || record == nullptr)
                continue;
            // Zero means that the card does not concern this document. Each branch below sets a
            // message only for a card that has to be settled first.
            UINT message = 0;
            Chaine code, name;
            if (table == tx::rec::Client::kTable && IsVente()) {
                const tx::rec::Client c(const_cast<unsigned char*>(record));
                code = TexteChamp(c.sCliCode());
                name = TexteChamp(c.sCliRaisonSoc());
                // A customer card counts only when it is the one of this document; another
                // customer being edited does not matter. Suppliers follow the same rule.
                message = code == tiers ? ids::kFicheClientEnCours : 0;
            } else if (table == tx::rec::Fourn::kTable && !IsVente()) {
                const tx::rec::Fourn f(const_cast<unsigned char*>(record));
                code = TexteChamp(f.sFrnCode());
                name = TexteChamp(f.sFrnRaisonSoc());
                message = code == tiers ? ids::kFicheFournEnCours : 0;
            } else if (table == tx::rec::Article::kTable) {
                const tx::rec::Article a(const_cast<unsigned char*>(record));
                code = TexteChamp(a.Code());
                name = TexteChamp(a.Designation());
                // No comparison with the lines is made: a modified article card blocks the save
                // even if the document does not use that article.
                message = ids::kFicheArticleEnCours;
            } else if (table == tx::rec::Famille::kTable ||
                       (table == tx::rec::FamCli::kTable && IsVente()) ||
                       (table == tx::rec::FamilleFourn::kTable && !IsVente())) {
                // A family's code and label open its record.
                code = Chaine(reinterpret_cast<const char*>(record));
                // The name stays empty for a family, so the message has only the text at the head
                // of the record.
                message = ids::kFicheFamilleEnCours;
            }
            if (message == 0)
                continue;
            const Chaine text = Chaine().FormatRes(message, code.c_str(), name.c_str());
            TaskMessageBox(card, text, kTaskOk, nullptr, TaskIcon::Error, 0);
            if (auto* frame = dynamic_cast<CMDIChildWnd*>(card->GetParentFrame()))
                frame->MDIActivate();
            return false;
        }
    }
    return true;
}

// Zero when the due dates cover the net to pay plus the payments already made. With 70 to pay and
// 30 paid, due dates of 100 give 0 and due dates of 90 give -10. The rounding removes
// floating-point residue, so callers can compare with 0 exactly.
double CFactureDoc::Difference() const {
    const Piece p = m_copie->Rec();
    return tx::montants::Arrondi(p.TotalEcheances() - p.NetAPayer() - p.TotalPaiements());
}

BOOL CFactureDoc::SaveModified() {
    // The line being typed belongs to the document: it is written first, and one its checks
    // refuse keeps the window open rather than being dropped.
    if (m_modifiable && !m_prompt) {
        ValideGrilles();
        // A line still being typed after the grids were validated is one that was refused.
        if (LigneEnCours())
            return FALSE;
    }
    if (!IsModified())
        return TRUE;
    Host().DisableOwnerWindow();
    m_prompt = true;
    // Every way out gives the owner window back and ends the prompt.
    struct Fin {
        CFactureDoc& doc;
        // Runs on each return below, so neither a refused check nor a cancelled question can leave
        // the owner window disabled or m_prompt set.
        ~Fin() {
            Host().RestoreMainWindow();
            doc.m_prompt = false;
        }
    } fin{*this};
    ValideGrilles();
    // A document that may not be modified closes without a question, as its changes could not be
    // saved.
    if (!m_modifiable)
        return TRUE;
    int answer;
    if (m_stored) {
        std::string title = GetTitle();
        // The modified mark at the end of the title is cut for the question: "Devis 12 *" is asked
        // about as "Devis 12".
        if (title.size() >= 2 && title.compare(title.size() - 2, 2, " *") == 0)
            title.resize(title.size() - 2);
        const Chaine question =
            Chaine().FormatRes(ids::kEnregistrerModifications, title.c_str()) + " ?";
        answer = TaskMessageBox(nullptr, question, kTaskYes | kTaskNo | kTaskCancel, nullptr,
                                TaskIcon::Information, 0);
    } else {
        answer = Ask(ids::kEnregistrerPiece, Chaine(), kTaskYes | kTaskNo | kTaskCancel);
    }
    // No also returns TRUE, which means the caller may go on, not that something was written.
    // Valider relies on this and then reloads the stored document or starts a new one.
    if (answer == kResultNo) {
        m_saving = false;
        return TRUE;
    }
    // Cancel, or any result other than Yes and No, keeps the window open with its changes.
    if (answer != kResultYes)
        return FALSE;
    if (!SaveChecks())
        return FALSE;
    m_saving = true;
    const BOOL saved = DoFileSave();
    m_saving = false;
    return saved;
}

// Does more than check: it can set the validity date, create due dates again and carry header
// changes to the lines, all in the working copy. A false leaves those changes in place and the
// document unsaved.
bool CFactureDoc::SaveChecks() {
    Piece p = m_copie->Rec();
    const int kind = p.TypePiece();
    if (kind == kDevis && m_quoteValidity) {
        CSociete societe;
        societe.ReadSociete();
        EDate validite = p.DatePiece();
        validite.Add(societe.Rec().Option3372(), 0, 0);
        if (!(validite == p.DateValidite()) &&
            Ask(ids::kAppliquerValidite, validite.DateToString(1), kTaskYes | kTaskNo) ==
                kResultYes) {
            p.SetDateValidite(validite);
            UpdateAllViews(nullptr, tx::entry::kHintNumero);
        }
    }
    // Cleared whatever the kind and the answer, so the validity question does not come back at the
    // next attempt unless the flag is set again.
    m_quoteValidity = false;
    if (!CheckFichesOuvertes())
        return false;
    // An unreachable server is told apart from a missing party, so that a lost connection is not
    // reported to the user as a wrong code.
    if (const EtatTiers tiers = LitEtatTiers(*m_copie); tiers != EtatTiers::Present) {
        if (tiers == EtatTiers::Injoignable)
            Say(ids::kServerConnectionLost, TaskIcon::Error);
        else if (IsVente())
            Say(ids::kVerifiezCodeClient, TaskIcon::Error);
        else
            Say(ids::kVerifiezCodeFournisseur, TaskIcon::Information);
        ShowOngletEntete();
        return false;
    }
    // Cells still being edited are written first, so the checks of the due dates and totals below
    // see what the user typed.
    ValideGrilles();
    if (!m_reglements->Echeances().CheckDateEcheances(nullptr, *m_copie))
        return false;
    // Only a new document is checked here. For a stored one DoFileSave makes the check, and only
    // when its date has moved.
    if (!m_stored) {
        CSociete societe;
        societe.ReadSociete();
        sPieceChrono chrono;
        chrono.key = m_copie->Key();
        chrono.titre = m_copie->GetTitre(true);
        if (!societe.CheckChronologiePiece(nullptr, kind, p.DatePiece(), "NEW", &chrono, false))
            return false;
    }
    // Orders are exempt from the inventory date check. For the other kinds a failed check only
    // adds a warning and the save continues.
    if (kind != kCommandeClient && kind != kCommandeFournisseur &&
        !CDepot::CheckDateInventaire(nullptr, TexteChamp(p.CodeDepot()).c_str(), p.DatePiece(),
                                     true)) {
        const UINT second = kind == kFacture              ? ids::kInventaireFacture
                            : kind == kFactureFournisseur ? ids::kInventaireFactureFourn
                                                          : ids::kInventaireStock;
        Say(second, TaskIcon::Warning);
    }
    // Has to come before Difference, which reads the net to pay from the record.
    m_copie->Totaux().CalcNetAPayer();
    const bool facture = kind == kFacture || kind == kFactureFournisseur;
    // The gap is tested twice. Here the due dates of an invoice are generated again to close it;
    // the same test further down refuses the save if a gap remains and sends the user to the due
    // dates.
    if (facture && Difference() != 0) {
        EcheancesPiece().GenereEcheances(*m_copie, false);
    }
    ApplyDateLivraison();
    ApplyRepresentant();
    if (facture && Difference() != 0) {
        Say(ids::kVerifierTotalEcheances, TaskIcon::Information);
        PostToPied(kCmdEcheances, true);
        return false;
    }
    return true;
}

// Called twice for one save. With assign false, before the transaction, it may ask the user and
// writes no number. With assign true, inside the transaction, it never asks: it puts the number in
// the record to be written and moves the counter.
bool CFactureDoc::CheckNumeroReserve(bool assign) {
    const int kind = m_copie->Rec().TypePiece();
    CSociete societe;
    societe.ReadSociete();
    // A number left empty in the header takes the next number of the counter.
    if (!m_numeroSuivant && m_reserved.numero > 0) {
        CPiece probe;
        probe.SetReadLinks(false);
        sPieceKey key;
        key.type = int8_t(kind);
        std::memcpy(key.prefixe, m_reserved.prefixe, sizeof key.prefixe);
        key.numero = m_reserved.numero;
        // A negative result means no document has this number, so the reserved number is still
        // free.
        if (probe.GetEqualPiece(key) < 0) {
            if (!assign)
                return true;
            Piece p = m_piece.Rec();
            p.SetTypePiece(int8_t(kind));
            p.SetPrefixe(key.Prefixe());
            p.SetNumero(key.numero);
            return societe.SetCompteurPiece(kind, m_reserved);
        }
        // Used meanwhile by another workstation. The question is asked before the write, never
        // inside it: a number taken during the write refuses the save, which asks next time.
        if (assign)
            return false;
        const Chaine title = probe.GetTitre(false);
        if (Ask(ids::kNumeroPieceExiste, title, kTaskYes | kTaskNo) != kResultYes)
            return false;
        // Makes the second pass skip the reserved number and take the next one from the counter.
        // It stays set if the write fails, and DoFileSave clears it after a success.
        m_numeroSuivant = true;
    }
    if (!assign)
        return true;
    sNumeroPiece suivant;
    if (!societe.GetNextNumPiece(nullptr, kind, &suivant, true))
        return false;
    Piece p = m_piece.Rec();
    // The length is bounded at 4 because a prefix that fills its four characters has no closing
    // zero.
    p.SetPrefixe(std::string_view(suivant.prefixe, strnlen(suivant.prefixe, 4)));
    p.SetNumero(suivant.numero);
    return true;
}

// Settles every question and refusal first, writes in one transaction, then reloads the working
// copy from what was stored. It returns TRUE at once when nothing has changed, and does not run
// SaveChecks itself.
BOOL CFactureDoc::DoFileSave() {
    if (!IsModified())
        return TRUE;
    // A delivery date already handled by SaveChecks equals the kept one and passes here without a
    // second question.
    ApplyDateLivraison();
    ApplyRepresentant();
    const int kind = m_copie->Rec().TypePiece();
    // A stored document is written under its lock: when another workstation holds it the save
    // is refused (the user is told who holds it).
    if (m_stored && !HoldLock(true)) {
        PostToLignes(tx::entry::kMsgModifiable);
        return FALSE;
    }
    // The payments and due dates are completed in the working copy before its record is copied
    // below, so the header written takes them into account.
    ChargeReglements();
    CompleteEcheances(false);
    // Kept from before the numbering. The written document may have another key, while the working
    // copy is still found, and deleted, under this one.
    const sPieceKey copieKey = m_copie->Key();
    const bool avant = !m_stored && IsNumeroteALaCreation();
    // A stored document whose date moved is checked against the chronology of its kind (an
    // unchanged date was checked when the document was first written).
    const EDate date = m_copie->Rec().DatePiece();
    // The first call decides whether the new date is accepted. The second runs only after that,
    // with the key, title and former date of the stored document, and its result does not stop the
    // save.
    if (m_stored && !(date == m_piece.Rec().DatePiece())) {
        CSociete societe;
        societe.ReadSociete();
        sPieceChrono chrono;
        chrono.key = m_piece.Key();
        chrono.dateEnregistree = m_piece.Rec().DatePiece();
        chrono.titre = m_titre;
        if (!societe.CheckChronologiePiece(nullptr, kind, date, "MOD", nullptr, false))
            return FALSE;
        societe.CheckChronologiePiece(nullptr, kind, date, "MOD", &chrono, true);
    }
    // The questions come before the transaction, never inside it.
    if (avant && !CheckNumeroReserve(false)) {
        ShowOngletEntete();
        return FALSE;
    }
    DecisionsAcompte decisions;
    ChoixFacturesAcompteDlg question(nullptr);
    // The decisions on deposit invoices are collected here and handed to the write, so that the
    // transaction does not wait for an answer from the user.
    if (!PrepareFacturesAcompte(*m_copie, &question, decisions))
        return FALSE;
    m_piece.InitBuffer();
    // Replaces the whole record of m_piece with that of the working copy, which is why a failed
    // write has to restore m_piece afterwards.
    std::memcpy(m_piece.GetBuffer(), m_copie->GetBuffer(), size_t(m_piece.GetSizeBuffer()));
    // Reset so that, after a failure, it speaks of this attempt only; the choice of message below
    // depends on it.
    m_changedElsewhere = 0;
    if (!WriteFromCopy(avant, decisions)) {
        // Nothing was written: the stored document is as it was, the working copy keeps the
        // user's work, and the user is told.
        if (m_changedElsewhere != 0)
            TellChangedElsewhere();
        else if (m_piece.IsConnectionLost())
            Say(ids::kServerConnectionLost, TaskIcon::Error);
        else
            Say(ids::kEnregistrementEchoue, TaskIcon::Error);
        // m_piece still holds the refused record. A stored document is read again under its own
        // key; a new one has nothing stored, so its buffer is emptied.
        if (m_stored)
            m_piece.GetEqualPiece(copieKey);
        else
            m_piece.InitBuffer();
        PostToLignes(tx::entry::kMsgModifiable);
        return FALSE;
    }
    if (avant) {
        m_numeroSuivant = false;
        // Cleared before the copy, so a prefix shorter than the former one is not followed by its
        // old characters.
        m_reserved = sNumeroPiece();
        std::memcpy(m_reserved.prefixe, m_piece.Rec().Prefixe().data(),
                    m_piece.Rec().Prefixe().size());
        m_reserved.numero = m_piece.Rec().Numero();
        UpdateAllViews(nullptr, tx::entry::kHintNumero);
    }
    const sPieceKey key = m_piece.Key();
    // Read back rather than kept, so the working copy receives the record as it was stored. The
    // old copy is deleted first and a fresh one made under the key the document now has.
    m_piece.GetEqualPiece(key);
    tx::entry::SupprimeCopie(copieKey);
    m_piece.CopiePiece(*m_copie, nullptr, 0);
    m_copie->SetKeyRangeLignes(false);
    // From here the kept image is the one this save wrote; with the former image the next save
    // would take its own changes for someone else's.
    KeepStoredImage();
    if (!m_stored && !HoldLock(true)) {
        PostToLignes(tx::entry::kMsgModifiable);
        return FALSE;
    }
    UpdateAllViews(nullptr, tx::entry::kHintGrilles);
    m_stored = true;
    m_entered = sNumeroPiece();
    CDocument::SetModifiedFlag(FALSE);
    BuildTitle(false);
    Host().PieceSaved(key);
    AfterWrite();
    // Asked last, once the document is stored and the other windows have been told, so the answer
    // has no effect on the save.
    if (kind == kReception || kind == kFactureFournisseur)
        ProposeMajPrixAchat();
    return TRUE;
}

// Loads the document into a separate object by its key, leaving m_piece untouched. A document that
// cannot be read is passed over without a message.
void CFactureDoc::ProposeMajPrixAchat() {
    CPiece piece;
    if (piece.GetEqualPiece(m_piece.Key()) < 0 || !CMajTarifsAchatDlg::IsMiseAJourNecessaire(piece))
        return;
    CMajTarifsAchatDlg question(m_piece.Key());
    question.DoModal();
}

// The steps run in order and the first false ends the write. The number has to be assigned before
// the lines and the free text are written, because both use the key of m_piece.
bool CFactureDoc::WriteFromCopy(bool avant, const DecisionsAcompte& decisions) {
    return EnUneTransaction(m_piece, [&] {
        // First, before anything is numbered or posted: a refused save writes nothing.
        if (m_stored && !StoredAsRead())
            return false;
        if (avant && !CheckNumeroReserve(true))
            return false;
        if (!m_piece.EcritDepuisCopie(m_stored, *m_copie, decisions))
            return false;
        // The document's free text goes with it.
        if (m_textes.UpdateOrInsertPiece(m_piece.Key()) < 0)
            return false;
        const Chaine commentaire = TexteChamp(m_piece.Rec().CommentaireEtatDevis());
        if (m_kind != kDevis || commentaire.IsEmpty())
            return true;
        CDetailsEtatDevis commentaires;
        ChoiceList connus;
        commentaires.FillComboDetails(connus, Chaine());
        // A quote's comment joins the list of known ones only if no identical text is there. When
        // it cannot be added, the whole save fails with it.
        return connus.FindStringExact(commentaire) >= 0 || commentaires.AddDetail(commentaire) >= 0;
    });
}

// If the stored document cannot be read, the image is left empty instead of keeping one that no
// longer describes it.
void CFactureDoc::KeepStoredImage() {
    if (tx::documents::ImagePieceStockee(m_piece.Key(), m_storedImage) != tx::engine::kOk)
        m_storedImage.clear();
}

// Compares the stored document with the image kept when this window last read or wrote it. A false
// leaves the reason behind: m_changedElsewhere is set for a change or a deletion, and stays 0 when
// the connection is lost.
bool CFactureDoc::StoredAsRead() {
    std::string stored;
    const int read = tx::documents::ImagePieceStockee(m_piece.Key(), stored);
    if (read == tx::engine::kOk && stored == m_storedImage)
        return true;
    if (read != tx::engine::kOk && m_piece.IsConnectionLost())
        return false; // the lost connection is told, not a change
    // All bits set marks a stored document that could not be read although the connection holds,
    // which is reported as deleted. Otherwise the bits tell which parts differ.
    m_changedElsewhere =
        read != tx::engine::kOk ? ~0u : tx::documents::PartiesDifferentes(m_storedImage, stored);
    // Parts that only their order tells apart count as the lines.
    if (m_changedElsewhere == 0)
        m_changedElsewhere = tx::documents::kLignesModifiees;
    return false;
}

void CFactureDoc::TellChangedElsewhere() {
    using namespace tx::documents;
    Chaine parts;
    // Tested first, because a value with all its bits set would also pass the tests for header and
    // lines.
    if (m_changedElsewhere == ~0u)
        parts = ResourceText(ids::kPieceSupprimeeAilleurs);
    else if ((m_changedElsewhere & kEnteteModifie) && (m_changedElsewhere & kLignesModifiees))
        parts = ResourceText(ids::kPieceModifieeEnteteLignes);
    else if (m_changedElsewhere & kEnteteModifie)
        parts = ResourceText(ids::kPieceModifieeEntete);
    else
        parts = ResourceText(ids::kPieceModifieeLignes);
    const Chaine text = Chaine().FormatRes(ids::kPieceModifieeAilleurs, m_titre.c_str());
    TaskMessageBox(nullptr, text, kTaskOk, &parts, TaskIcon::Warning, 0);
    m_changedElsewhere = 0;
}

void CFactureDoc::AfterWrite() {
    // A quote that has left its initial state may have become closed to changes, so its right to
    // be modified is worked out again after the write.
    if (m_kind == kDevis && m_copie->Rec().EtatDevis() != 0)
        SetModifiable(m_copie->IsModifiable(), 0);
    if (!m_copie->VerifieEcheances())
        CompleteEcheances(false);
    PostToEcheances(tx::entry::kMsgEcheances);
}

bool CFactureDoc::Valider(bool nouvelle) {
    // Passes also when the user answered No, so the code below cannot assume that the changes were
    // stored.
    if (!SaveModified())
        return false;
    if (nouvelle && m_mayModify) {
        // Released while m_piece still designates the document just left, before the window turns
        // to a new one.
        ReleaseLock();
        Host().PendingCustomer().clear();
        Host().PendingSupplier().clear();
        // Printed before the working copy is deleted and the document reset, as the printer reads
        // its content from this object.
        if (tx::entry::PiecePrinter* printer = tx::entry::GetPiecePrinter();
            printer && printer->PrintAfterSave(m_kind, m_copie->Rec().ModeTTC() != 0))
            printer->Print(*this, tx::entry::PrintMode::Print);
        tx::entry::SupprimeCopie(m_copie->Key());
        m_stored = false;
        m_entered = sNumeroPiece();
        InitNouvellePiece();
        BuildTitle(true);
        CDocument::SetModifiedFlag(FALSE);
        UpdateAllViews(nullptr, tx::entry::kHintNouvelle);
        ShowOngletEntete();
        for (CView* view : GetViews())
            if (auto* entete = dynamic_cast<tx::entry::IEnteteTab*>(view))
                entete->DisableNumero();
        UpdateAllViews(nullptr, tx::entry::kHintGrilles);
        m_headerReady = false;
        // The new document starts closed to changes, with its header marked as not ready.
        SetModifiable(false, kCodeTiers);
        m_textes.InitBuffer();
        UpdateAllViews(nullptr, tx::entry::kHintTout);
        m_prompt = false;
    } else if (m_stored) {
        // The key is copied first, since the read refills the record it comes from. The working
        // copy is then rebuilt from the stored document, so after a No the typed changes disappear
        // from the window.
        const sPieceKey key = m_piece.Key();
        if (m_piece.GetEqualPiece(key) >= 0)
            m_piece.CopiePiece(*m_copie, nullptr, 0);
        // The document has just been read again, so its image is renewed too; a later save then
        // compares with what the window now shows.
        KeepStoredImage();
        m_copie->SetKeyRangeLignes(false);
        CDocument::SetModifiedFlag(FALSE);
        SetTitle(nullptr);
        for (CView* view : GetViews())
            if (auto* entete = dynamic_cast<tx::entry::IEnteteTab*>(view))
                entete->DisableNumero();
        UpdateAllViews(nullptr, tx::entry::kHintGrilles);
    }
    return true;
}
