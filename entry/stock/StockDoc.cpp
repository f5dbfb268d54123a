// The stock document: preparing a new document, opening a stored one, the save question, the
// number check and the save, the save command that goes on with a new document, and closing.
#include "entry/stock/StockDoc.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/DossierLock.h"
#include "documents/EcritureReglements.h"
#include "documents/ValidationInventaire.h"
#include "entry/CopieTravail.h"
#include "entry/EntryHost.h"
#include "entry/PiecePrint.h"
#include "entry/stock/ArticlesEnAttente.h"
#include "entry/stock/DlgValidInventaire.h"
#include "entry/stock/StockView.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Frame.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

// Runs one stock window over one of two records: the editable working copy m_copie, or m_lecteur,
// whose presence makes the window read-only. Copie() gives whichever is in use. A save passes
// through SaveModified, then DoFileSave, which copies the header into m_piece and writes it with
// the lines and the text in one transaction, in Ecrit or EcritInventaire. m_reserve carries the
// number proposed or typed, and m_reponse the last answer, which decides whether an inventory is
// validated or just saved. Lines still being typed sit in the grids until ValideGrilles writes
// them, so it runs before the lines are saved or printed.
IMPLEMENT_DYNCREATE(CStockDoc, CDocument)

BEGIN_MESSAGE_MAP(CStockDoc, CDocument)
ON_COMMAND(57603, OnEnregistrer)
ON_COMMAND(20242, OnEnregistrer)
ON_UPDATE_COMMAND_UI(57603, OnUpdateEnregistrer)
ON_UPDATE_COMMAND_UI(20242, OnUpdateEnregistrer)
ON_COMMAND(57607, OnImprimer)
ON_COMMAND(4599, OnEtiquettes)
END_MESSAGE_MAP()

namespace {
namespace ids = tx::res::ids;
using namespace tx::documents;
using tx::core::ResourceText;
using tx::entry::Host;
using tx::rec::Ligne;
using tx::rec::Piece;

// Transfers are the default case, so a kind not listed here would also be titled as a transfer.
uint32_t TitreDuType(int kind) {
    switch (kind) {
    case kEntreeStock:
        return ids::kTitreFenetreEntrees;
    case kSortieStock:
        return ids::kTitreFenetreSorties;
    case kOrdreFabrication:
        return ids::kKindOrdresFabrication;
    case kInventaire:
        return ids::kTitreFenetreInventaire;
    default:
        return ids::kKindTransferts;
    }
}

// The prefix is copied as a fixed-width field, so no terminator is counted on.
sPieceKey Cle(int kind, const sNumeroPiece& numero) {
    sPieceKey key;
    key.type = int8_t(kind);
    std::memcpy(key.prefixe, numero.prefixe, sizeof key.prefixe);
    key.numero = numero.numero;
    return key;
}

// A document without a view, or whose frame is not an MDI child, is left as it is.
void ActiveFenetre(CDocument& doc) {
    if (!doc.GetViews().empty())
        if (auto* frame = dynamic_cast<CMDIChildWnd*>(doc.GetViews()[0]->GetParentFrame()))
            frame->MDIActivate();
}

} // namespace

// The kind comes from the host at construction, so it must be set there before the document is
// created; OnOpenDocument then replaces it with the stored document's type.
CStockDoc::CStockDoc() : m_kind(Host().GetStockKind()), m_copie(std::make_unique<CPieceTemp>()) {}

CStockDoc::~CStockDoc() = default;

void CStockDoc::SetTitle(const char*) {
    CDocument::SetTitle(ResourceText(TitreDuType(m_kind)).c_str());
}

// The number plays no part: with the same prefix, documents 12 and 15 of one kind match, and
// OnOpenDocument keeps one window for both.
bool CStockDoc::IsSameKindPrefix(const sPieceKey& key) const {
    const sPieceKey mine = Copie().Key();
    return mine.type == key.type && mine.Prefixe() == key.Prefixe();
}

BOOL CStockDoc::OnNewDocument() {
    if (GetDocTemplate() != nullptr)
        for (CDocument* other : GetDocTemplate()->GetDocuments())
            if (auto* doc = dynamic_cast<CStockDoc*>(other);
                doc != nullptr && doc != this && doc->Copie().Rec().TypePiece() == m_kind) {
                // FALSE here is not an error: the window already open comes forward and this new
                // document is given up before a number is proposed for it.
                ActiveFenetre(*doc);
                return FALSE;
            }
    // The base class goes first, before the working copy is filled and EcritArticlesEnAttente may
    // raise the modified flag.
    if (!CDocument::OnNewDocument())
        return FALSE;
    InitNouvellePiece();
    if (m_kind == kEntreeStock)
        EcritArticlesEnAttente();
    SetTitle(nullptr);
    return TRUE;
}

// In their order, items no longer on file left out; where the dossier works per warehouse, the
// assembly's warehouse becomes the entry's. The entry is then to be saved.
void CStockDoc::EcritArticlesEnAttente() {
    const std::vector<tx::entry::ArticleEnAttente> attente = tx::entry::PrendArticlesEnAttente();
    if (attente.empty())
        return;
    CArticle articles;
    CLigne& lignes = *m_copie->Lignes();
    Piece piece = m_copie->Rec();
    int32_t numero = 0;
    for (const tx::entry::ArticleEnAttente& a : attente) {
        if (articles.GetEqualCode(a.article) < 0)
            continue;
        // Set before the line is built, because the line copies its warehouse from the header; an
        // empty one leaves the header's in place.
        if (AppTables::Get().PlusieursDepots() && !a.depot.empty())
            piece.SetCodeDepot(a.depot);
        lignes.InitBuffer();
        // A line record begins with the key of its document, so these bytes attach the line to the
        // working copy.
        std::memcpy(lignes.GetBuffer(), m_copie->GetBuffer(), sizeof(sPieceKey));
        Ligne ligne = lignes.Rec();
        ligne.SetNumLigne(++numero);
        ligne.SetOrdre(CLigne::kOrdreMax);
        ligne.SetTypeLigne(CLigne::kArticle);
        ligne.SetCodeArticle(a.article);
        ligne.SetCodeDepot(piece.CodeDepot());
        ligne.SetCodeDevise(piece.CodeDevise());
        ligne.SetDateLigne(piece.DatePiece());
        lignes.SetHeader(m_copie->GetBuffer());
        lignes.InitFromArticleStock(articles, m_kind);
        // The quantity goes in after InitFromArticleStock, so nothing that call puts in the line
        // can replace the quantity handed over.
        ligne.SetQuantite(a.quantite);
        if (lignes.Insert() < 0)
            break;
    }
    SetModifiedFlag(TRUE);
}

void CStockDoc::InitNouvellePiece() {
    // The old working copy is removed while m_copie still holds its key. On the first call
    // m_reserve.numero is 0 and there is none to remove; a read-only window has none either.
    if (m_lecteur == nullptr && m_reserve.numero != 0)
        tx::entry::SupprimeCopie(m_copie->Key());
    m_lecteur.reset();
    m_stored = false;
    m_saisie = true;
    CSociete societe;
    societe.ReadSociete();
    m_reserve = sNumeroPiece();
    // The number is just proposed here: Ecrit records it in the company's counter within the
    // save's transaction.
    societe.GetNextNumPiece(nullptr, m_kind, &m_reserve, false);
    // A working copy left under that key by an earlier run goes first.
    tx::entry::SupprimeCopie(Cle(m_kind, m_reserve));
    m_copie->InitBuffer();
    Piece p = m_copie->Rec();
    p.SetTypePiece(int8_t(m_kind));
    // The prefix field is four bytes and may be full, with no terminator: "AB" followed by zeros
    // gives length 2, "ABCD" gives 4, and the limit stops the scan there.
    p.SetPrefixe(std::string_view(m_reserve.prefixe, strnlen(m_reserve.prefixe, 4)));
    p.SetNumero(m_reserve.numero);
    p.SetCodeDevise(societe.Rec().CodeDevise());
    const AppTables& app = AppTables::Get();
    // The warehouses kept by GardeDepots win over the default one, so entries made in a row stay
    // in the same warehouse.
    p.SetCodeDepot(m_depotReporte.empty() ? std::string(app.DepotDefaut().c_str())
                                          : m_depotReporte);
    if (!m_destinationReportee.empty())
        p.SetCodeDepotDestination(m_destinationReportee);
    // A transfer goes to another warehouse than the one it leaves.
    if (m_kind == kTransfert &&
        (p.CodeDepotDestination().empty() || p.CodeDepotDestination() == p.CodeDepot())) {
        // The extra zeroed byte keeps the code terminated, since strncpy adds no terminator when
        // the code fills kCodeLength.
        char autre[CDepot::kCodeLength + 1] = {};
        const std::string depart(p.CodeDepot());
        std::strncpy(autre, depart.c_str(), CDepot::kCodeLength);
        CDepot::ChoisirAutreDepot(autre, depart.c_str(), nullptr);
        p.SetCodeDepotDestination(autre);
    }
    // The range of lines follows the header's key, so it is set after the type, prefix and number.
    m_copie->SetKeyRangeLignes(false);
}

BOOL CStockDoc::OnOpenDocument(const char* key) {
    if (key == nullptr)
        return FALSE;
    sPieceKey cle;
    std::memcpy(&cle, key, sizeof cle);
    if (m_piece.GetEqualPiece(cle) < 0)
        return FALSE;
    // The key is taken again from the record found, and its type sets the kind before SetTitle and
    // the inventory test use it.
    cle = m_piece.Key();
    m_kind = uint8_t(cle.type);
    // One window per kind and prefix: the one that shows it comes forward.
    if (GetDocTemplate() != nullptr)
        for (CDocument* other : GetDocTemplate()->GetDocuments())
            if (auto* doc = dynamic_cast<CStockDoc*>(other);
                doc != nullptr && doc != this && doc->IsSameKindPrefix(cle)) {
                ActiveFenetre(*doc);
                return FALSE;
            }
    // The result is not tested: a document without text opens all the same.
    m_textes.GetEqualPiece(cle);
    m_reponse = kResultNo;
    m_supprimeAnterieurs = false;
    // An inventory is counted in a working copy until it is validated.
    if (m_kind == kInventaire && !IsInventaireValide(m_piece.Rec())) {
        // The working copy of an inventory bears the stored document's own key, so one left behind
        // under it has to go before the lines are copied.
        tx::entry::SupprimeCopie(cle);
        if (!m_piece.CopiePiece(*m_copie, nullptr, 0))
            return FALSE;
        m_copie->SetKeyRangeLignes(false);
        m_reserve = sNumeroPiece();
        std::memcpy(m_reserve.prefixe, cle.prefixe, sizeof cle.prefixe);
        m_reserve.numero = cle.numero;
        // EcritInventaire hands this flag to EcritDepuisCopie, so that the save replaces the
        // stored inventory instead of adding one.
        m_stored = true;
        m_saisie = true;
        CDocument::SetModifiedFlag(FALSE);
        SetTitle(nullptr);
        return TRUE;
    }
    // A stored stock document is shown as it was written: its lines are read where they are.
    m_lecteur = std::make_unique<CPiece>();
    // m_lecteur reads the document for itself, apart from m_piece. From here on its presence stops
    // DoFileSave and ChangeNumero from changing anything, and keeps OnCloseDocument from removing
    // a working copy.
    if (m_lecteur->GetEqualPiece(cle) < 0)
        return FALSE;
    m_lecteur->SetKeyRangeLignes(false);
    m_stored = true;
    m_saisie = false;
    CDocument::SetModifiedFlag(FALSE);
    SetTitle(nullptr);
    return TRUE;
}

void CStockDoc::OnCloseDocument() {
    // Done before the base call, which, as in MFC, can delete this object; no member may be used
    // after it.
    if (m_lecteur == nullptr)
        tx::entry::SupprimeCopie(m_copie->Key());
    CDocument::OnCloseDocument();
}

// The first lines view decides; without one the document counts as empty, and SaveModified then
// asks nothing.
bool CStockDoc::HasLignes() const {
    for (CView* view : GetViews())
        if (auto* lignes = dynamic_cast<CStockView*>(view))
            return lignes->GetGrille().GetRowCount() > 0;
    return false;
}

// SaveCurrent stands before the && so that each grid is written even after another has refused its
// line; one refusal is enough to return false.
bool CStockDoc::ValideGrilles() {
    bool ecrites = true;
    for (CView* view : GetViews())
        if (auto* lignes = dynamic_cast<CStockView*>(view))
            ecrites = lignes->GetGrille().SaveCurrent() && ecrites;
    return ecrites;
}

// SaveCurrent has not yet run for such a line, so the modified flag alone may not show it;
// OnUpdateEnregistrer therefore tests both.
bool CStockDoc::LigneEnCours() const {
    for (CView* view : GetViews())
        if (auto* lignes = dynamic_cast<CStockView*>(view);
            lignes && lignes->GetGrille().IsLineModified())
            return true;
    return false;
}

// The message carries no state, so m_saisie has to be up to date before this call.
void CStockDoc::NotifieVues() {
    for (CView* view : GetViews())
        view->SendMessage(kMsgSaisie, 0, 0);
}

bool CStockDoc::ChangeNumero(const sNumeroPiece& numero, Chaine& titrePris) {
    // A stored document keeps its number.
    if (m_lecteur != nullptr)
        return true;
    const sPieceKey ancienne = m_copie->Key(), nouvelle = Cle(m_kind, numero);
    // Typing the current number again reopens the entry: with 12 reserved, typing 9, which is
    // held, closes it, and going back to 12 ends here with no line moved.
    if (nouvelle.Prefixe() == ancienne.Prefixe() && nouvelle.numero == ancienne.numero) {
        m_saisie = true;
        return true;
    }
    // A separate CPiece does the search, so neither m_piece nor the working copy loses its
    // contents.
    CPiece probe;
    probe.SetReadLinks(false);
    if (probe.GetEqualPiece(nouvelle) >= 0) {
        titrePris = probe.GetTitre(false);
        m_saisie = false;
        return false;
    }
    // Each line is written again under the new key; the range keeps the ones left to move.
    CLigne& lignes = *m_copie->Lignes();
    {
        EDeleteGuard guard(&lignes);
        std::vector<unsigned char> ligne(size_t(lignes.GetSizeBuffer()));
        for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetFirst()) {
            std::memcpy(ligne.data(), lignes.GetBuffer(), ligne.size());
            // The description is kept apart from the fixed record, so it is saved and put back
            // separately around the deletion.
            const std::string description = lignes.Description();
            if (!lignes.DeleteOne(pos))
                break;
            std::memcpy(lignes.GetBuffer(), ligne.data(), ligne.size());
            // The new key overwrites the start of the restored record, so it must come after the
            // copy above, which brings the old key back.
            std::memcpy(lignes.GetBuffer(), &nouvelle, sizeof nouvelle);
            lignes.SetDescription(description);
            if (lignes.InsertLigne(lignes.Rec().IdLigne()) < 0)
                break;
        }
    }
    // The header changes key after the lines, as the loop needs the range on the old key;
    // SetKeyRangeLignes then moves that range to the new one.
    Piece p = m_copie->Rec();
    p.SetPrefixe(nouvelle.Prefixe());
    p.SetNumero(nouvelle.numero);
    m_reserve = numero;
    m_copie->SetKeyRangeLignes(false);
    m_saisie = true;
    return true;
}

// The date is read from the header, which must already hold the new one.
void CStockDoc::ReporteDate() {
    CPiece& copie = Copie();
    const EDate date = copie.Rec().DatePiece();
    copie.SetKeyRangeLignes(false);
    CLigne& lignes = *copie.Lignes();
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        lignes.Rec().SetDateLigne(date);
        lignes.Update(pos);
    }
}

bool CStockDoc::DeplaceLignes(const std::string& code, bool destination) {
    CPiece& copie = Copie();
    copie.SetKeyRangeLignes(false);
    CLigne& lignes = *copie.Lignes();
    // The lines keep the warehouse the move leaves alone: two of one item would be one pair.
    std::set<std::pair<std::string, std::string>> paires;
    // This pass changes nothing, so a refusal cannot leave the lines half moved. With item A going
    // from D1 to D2 and from D4 to D2, moving the departure to D3 gives the pair (A, D2) twice and
    // is refused.
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const Ligne line = lignes.Rec();
        const std::string autre(destination ? line.CodeDepot() : line.CodeDepotDestination());
        if (!paires.emplace(std::string(line.CodeArticle()), autre).second)
            return false;
    }
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        Ligne line = lignes.Rec();
        // A line already in that warehouse is not written again.
        if (std::string(destination ? line.CodeDepotDestination() : line.CodeDepot()) == code)
            continue;
        if (destination)
            line.SetCodeDepotDestination(code);
        else
            line.SetCodeDepot(code);
        lignes.Update(pos);
    }
    return true;
}

// The codes are copied into strings because InitNouvellePiece clears the working copy's buffer
// before it uses them.
void CStockDoc::GardeDepots() {
    const Piece p = Copie().Rec();
    m_depotReporte = std::string(p.CodeDepot());
    m_destinationReportee = std::string(p.CodeDepotDestination());
}

BOOL CStockDoc::SaveModified() {
    // The line being typed belongs to the document: it is written first, and one the checks
    // refuse keeps the window open rather than being dropped.
    if (m_saisie && !ValideGrilles())
        return FALSE;
    if (!IsModified() || !m_saisie || !HasLignes()) {
        // With nothing to ask, the window may go on, and the next new document still starts from
        // these warehouses.
        GardeDepots();
        return TRUE;
    }
    Host().DisableOwnerWindow();
    // The destructor restores the main window on each return below, whether the save is made,
    // refused or cancelled.
    struct Fin {
        ~Fin() { Host().RestoreMainWindow(); }
    } fin;
    Chaine question;
    if (m_kind == kInventaire) {
        question = ResourceText(ids::kEnregistrerPiece);
    } else {
        const Chaine sens = m_kind == kEntreeStock   ? ResourceText(ids::kMouvementsEntree)
                            : m_kind == kSortieStock ? ResourceText(ids::kMouvementsSortie)
                                                     : Chaine();
        question = Chaine().FormatRes(ids::kValidationMouvements, sens.c_str());
    }
    const int answer = TaskMessageBox(nullptr, question, kTaskYes | kTaskNo | kTaskCancel, nullptr,
                                      TaskIcon::Information, 0);
    // A box closed without a choice counts as Cancel, so the window stays open.
    m_reponse = answer == kResultYes || answer == kResultNo ? answer : kResultCancel;
    if (answer == kResultNo) {
        // The entry is given up: with the flag lowered, closing the window does not ask again.
        CDocument::SetModifiedFlag(FALSE);
        return TRUE;
    }
    if (answer != kResultYes)
        return FALSE;
    if (m_kind == kInventaire) {
        // No is the default: a validated inventory can no longer change.
        m_reponse = TaskMessageBox(nullptr, ResourceText(ids::kValiderInventaire),
                                   kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 4);
        // A refusal at either question turns the validation into a plain save of the counts;
        // PrepareValidation returning false is what stops the save altogether.
        if (m_reponse != kResultYes || !AccepteMouvementsDuJour())
            m_reponse = kResultNo;
        else if (!PrepareValidation())
            return FALSE;
    }
    const Piece p = m_copie->Rec();
    const std::string depot(p.CodeDepot());
    // Checked before anything is written: on a refusal the modified flag stays up and the entry
    // can be corrected.
    if (m_kind != kInventaire &&
        !CDepot::CheckDateInventaire(nullptr, depot.c_str(), p.DatePiece(), true))
        return FALSE;
    ValideGrilles();
    return DoFileSave();
}

// Without movements on that day no question is asked. Otherwise Yes alone returns true, and
// closing the box has the same effect as No.
bool CStockDoc::AccepteMouvementsDuJour() {
    const Piece p = m_copie->Rec();
    m_copie->SetKeyRangeLignes(false);
    const int count = MouvementsDuJourInventaire(p, *m_copie->Lignes());
    if (count == 0)
        return true;
    const Chaine text =
        Chaine().FormatRes(ids::kMouvementsJourInventaire, p.DatePiece().DateToString(1).c_str());
    const Chaine content = Chaine().FormatRes(ids::kMouvementsJourInventaireDetail, count);
    return TaskMessageBox(nullptr, text, kTaskYes | kTaskNo, &content, TaskIcon::Warning, 4) ==
           kResultYes;
}

bool CStockDoc::PrepareValidation() {
    // The lock is kept in a member, not a local, because it must still be held when
    // EcritInventaire writes, after this method has returned.
    m_verrouValidation = Host().OpenLockFile(0, ids::kMarqueValidIn);
    if (m_verrouValidation == nullptr) {
        const Chaine content = ResourceText(ids::kValidationInventaireEnCours);
        if (!LockFileFailed())
            TaskMessageBox(nullptr, ResourceText(ids::kOperationImpossible), kTaskOk, &content,
                           TaskIcon::Error, 0);
        return false;
    }
    // A non-zero value here skips the dialog, so the validation goes on with m_supprimeAnterieurs
    // unchanged.
    if (m_copie->Rec().InventaireTournant() != 0)
        return true;
    bool supprime = false;
    CDlgValidInventaire dialog(*m_copie, supprime);
    // Declining is not a failure: true lets the save go on with the counts alone, and the lock, no
    // longer needed, is released.
    if (dialog.DoModal() != IDOK) {
        m_reponse = kResultNo;
        m_verrouValidation.reset();
        return true;
    }
    m_supprimeAnterieurs = supprime;
    return true;
}

bool CStockDoc::CheckNumeroPiece() {
    CPiece probe;
    probe.SetReadLinks(false);
    if (probe.GetEqualPiece(Cle(m_kind, m_reserve)) < 0)
        return true;
    const Chaine question =
        Chaine().FormatRes(ids::kNumeroPieceExiste, probe.GetTitre(false).c_str());
    if (TaskMessageBox(nullptr, question, kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) !=
        kResultYes)
        return false;
    CSociete societe;
    societe.ReadSociete();
    // The new number goes into m_reserve alone. If 12 is held and 13 is given, the working copy
    // and its lines stay under 12, and DoFileSave puts 13 in m_piece.
    return societe.GetNextNumPiece(nullptr, m_kind, &m_reserve, true);
}

bool CStockDoc::Ecrit() {
    return EnUneTransaction(m_piece, [&] {
        // A number taken by another station since the check refuses the write; the next save
        // asks again.
        CPiece probe;
        probe.SetReadLinks(false);
        if (probe.GetEqualPiece(Cle(m_kind, m_reserve)) >= 0)
            return false;
        CSociete societe;
        // The counter is set inside the transaction, so a later failure undoes it along with the
        // document.
        if (societe.ReadSociete() < 0 || !societe.SetCompteurPiece(m_kind, m_reserve))
            return false;
        if (!m_piece.EcritDepuisCopie(false, *m_copie, DecisionsAcompte()))
            return false;
        // The text is filed under m_piece's key, the number finally saved, which may differ from
        // the working copy's.
        return m_textes.UpdateOrInsertPiece(m_piece.Key()) >= 0;
    });
}

bool CStockDoc::EcritInventaire() {
    m_piece.InitBuffer();
    std::memcpy(m_piece.GetBuffer(), m_copie->GetBuffer(), size_t(m_piece.GetSizeBuffer()));
    const bool valide = m_reponse == kResultYes;
    // Validated, the inventory is closed: it moves the stock, and reads only from now on.
    if (valide)
        m_piece.Rec().SetEtatTransfert(1);
    return EnUneTransaction(m_piece, [&] {
        CLigne& comptes = *m_copie->Lignes();
        ValidationInventaire validation(m_piece.Rec());
        // The lines are merged before their counts are applied, and the first step to fail skips
        // the rest and refuses the whole write.
        if (valide && (!FusionneLignesInventaire(comptes) || !validation.AppliqueComptes(comptes) ||
                       (m_supprimeAnterieurs && !validation.SupprimeAnterieurs())))
            return false;
        if (!m_piece.EcritDepuisCopie(m_stored, *m_copie, DecisionsAcompte()))
            return false;
        // Termine comes after the document is written but within the same transaction, so its
        // failure undoes the document too.
        if (valide && !validation.Termine())
            return false;
        return m_textes.UpdateOrInsertPiece(m_piece.Key()) >= 0;
    });
}

BOOL CStockDoc::DoFileSave() {
    if (!IsModified() || m_lecteur != nullptr)
        return TRUE;
    Piece p = m_copie->Rec();
    // An inventory without warehouse covers every warehouse; anything else moves in one.
    if (p.CodeDepot().empty() && !(m_kind == kInventaire && AppTables::Get().PlusieursDepots()))
        p.SetCodeDepot(AppTables::Get().DepotDefaut().c_str());
    // An inventory is written under its working copy's key, without CheckNumeroPiece.
    if (m_kind == kInventaire) {
        if (!EcritInventaire()) {
            TaskMessageBox(nullptr, ResourceText(ids::kEnregistrementEchoue), kTaskOk, nullptr,
                           TaskIcon::Error, 0);
            m_piece.InitBuffer();
            return FALSE;
        }
        CDocument::SetModifiedFlag(FALSE);
        Host().PieceSaved(m_piece.Key());
        return TRUE;
    }
    if (!CheckNumeroPiece())
        return FALSE;
    m_piece.InitBuffer();
    std::memcpy(m_piece.GetBuffer(), m_copie->GetBuffer(), size_t(m_piece.GetSizeBuffer()));
    Piece stored = m_piece.Rec();
    // The number comes from m_reserve, since CheckNumeroPiece may have replaced the one in the
    // header just copied.
    stored.SetPrefixe(std::string_view(m_reserve.prefixe, strnlen(m_reserve.prefixe, 4)));
    stored.SetNumero(m_reserve.numero);
    if (!Ecrit()) {
        // Nothing was written; the working copy keeps the user's work.
        TaskMessageBox(nullptr, ResourceText(ids::kEnregistrementEchoue), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        // m_piece is cleared so that it does not go on holding a document that was not written.
        m_piece.InitBuffer();
        return FALSE;
    }
    CDocument::SetModifiedFlag(FALSE);
    GardeDepots();
    Host().PieceSaved(m_piece.Key());
    return TRUE;
}

void CStockDoc::OnEnregistrer() {
    // SaveModified fills these again when it saves a movement or finds nothing to save. After a No
    // they stay empty, and the next document starts in the default warehouse.
    m_depotReporte.clear();
    m_destinationReportee.clear();
    if (!SaveModified())
        return;
    // An inventory is saved as it is counted, whole: its window closes.
    if (m_kind == kInventaire) {
        if (!GetViews().empty())
            if (CFrameWnd* frame = GetViews()[0]->GetParentFrame())
                frame->PostMessage(WM_CLOSE);
        return;
    }
    InitNouvellePiece();
    // InitNouvellePiece does not touch the text, which would otherwise pass to the next document.
    m_textes.InitBuffer();
    CDocument::SetModifiedFlag(FALSE);
    UpdateAllViews(nullptr, kHintEnregistree);
}

void CStockDoc::OnImprimer() {
    ImprimeAvec([](tx::entry::PiecePrinter& printer, CStockDoc& doc) { printer.PrintStock(doc); });
}

void CStockDoc::OnEtiquettes() {
    ImprimeAvec(
        [](tx::entry::PiecePrinter& printer, CStockDoc& doc) { printer.PrintStockLabels(doc); });
}

void CStockDoc::ImprimeAvec(void (*print)(tx::entry::PiecePrinter&, CStockDoc&)) {
    tx::entry::PiecePrinter* printer = tx::entry::GetPiecePrinter();
    if (printer == nullptr) {
        Host().SayCommandWaits(ids::kWaitsPrints);
        return;
    }
    // The line being typed is written first, so that it counts in the tests below and appears in
    // the print.
    ValideGrilles();
    const bool nouvelle = !m_stored;
    if (!HasLignes() || (nouvelle && !IsModified())) {
        TaskMessageBox(nullptr, ResourceText(ids::kRienAImprimer), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        return;
    }
    print(*printer, *this);
    // A new document saved for the print: the window goes on with a new one.
    if (nouvelle && !IsModified()) {
        InitNouvellePiece();
        m_textes.InitBuffer();
        CDocument::SetModifiedFlag(FALSE);
        UpdateAllViews(nullptr, kHintEnregistree);
    }
}

void CStockDoc::OnUpdateEnregistrer(CCmdUI* ui) {
    ui->Enable(m_saisie && (IsModified() || LigneEnCours()));
}
