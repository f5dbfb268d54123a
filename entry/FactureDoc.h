// The entry document: the document object behind one document window. It holds two copies of
// a commercial document, the stored one (the dossier's document table) and a working copy in
// the temporary tables into which every tab writes while the user edits; nothing reaches the
// stored document before the save, which writes the working copy back with its number, lines,
// payments, due dates, stock and statistics in one transaction. It decides whether the user may
// change the document, keeps the window's title, shows one document in one window only, and is
// the hub through which the tabs reach each other (messages and update hints of PieceTab.h).
//
// Its operations are spread by theme: FactureDoc.cpp (state, title, tabs), FactureDocOuverture
// (opening, new document, closing), FactureDocEnregistrement (prompt, save, numbering),
// FactureDocModifications (header and footer changes, currency), FactureDocReglements
// (payments and due dates), FactureDocCommandes (the document commands of every tab).
#pragma once

#include "core/Chaine.h"
#include "documents/CPiece.h"
#include "documents/CPieceTxt.h"
#include "entry/PiecePrint.h"
#include "entry/PieceTab.h"
#include "platform/engine/EDate.h"
#include "platform/ui/Document.h"
#include "tables/company/PieceKey.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class CDevises;
class CModeRegl;
namespace tx::documents {
class ReglementsCopie;
struct DecisionsAcompte;
} // namespace tx::documents

class CFactureDoc : public CDocument {
    DECLARE_DYNCREATE(CFactureDoc)
public:
    // Record bytes from the party block on that the header snapshot keeps.
    static constexpr size_t kSnapshotOffset = 13, kSnapshotLength = 711;

    CFactureDoc();
    ~CFactureDoc() override;

    // ---- framework ----
    // The title is rebuilt from the document's state; the argument is not used.
    void SetTitle(const char* ignored) override;
    // Changes only while the user may modify the document.
    void SetModifiedFlag(BOOL modified = TRUE) override;
    BOOL OnNewDocument() override;
    // `key` points to a 9-byte document key; false when this object must be discarded (not
    // found, shown by another window, a blocking operation elsewhere).
    BOOL OnOpenDocument(const char* key) override;
    void OnCloseDocument() override;
    // The close prompt: true when the window may close.
    BOOL SaveModified() override;
    // Writes the working copy as the stored document; true when written (or nothing to write).
    virtual BOOL DoFileSave();

    // ---- state ----
    bool IsStored() const { return m_stored; }
    bool IsModifiable() const { return m_modifiable; }
    bool IsHeaderReady() const { return m_headerReady; }
    void SetHeaderReady(bool ready) { m_headerReady = ready; }
    bool IsPartyRefused() const { return m_partyRefused; }
    bool IsPartyApplied() const { return m_partyApplied; }
    bool IsSaving() const { return m_saving; }
    bool IsPrompting() const { return m_prompt; }
    bool MayModify() const { return m_mayModify; }
    uint8_t GetKind() const { return m_kind; }
    bool IsVente() const { return tx::documents::IsCoteClient(m_kind); }
    // The out-byte of the payments check, set when that check only warned.
    uint8_t& CheckResult() { return m_checkResult; }
    void SetQuoteValidityChanged() { m_quoteValidity = true; }
    const sNumeroPiece& GetReservedNumber() const { return m_reserved; }
    // The number a new document is saved with, as the header's number field edits it.
    sNumeroPiece& ReservedNumber() { return m_reserved; }
    // Whether the dossier numbers the window's kind at its creation, the user being free to
    // type another number until the save (purchase kinds, and the sales kinds but the invoice,
    // each side by its own dossier option).
    bool IsNumeroteALaCreation() const;
    double GetCurrentStock() const { return m_stock; }
    double GetRemainingDue() const { return m_resteDu; }
    double GetTotalDue() const { return m_totalDu; }
    double GetNetToPay() const { return m_netAPayer; }

    CPieceTemp& Copie() const { return *m_copie; }
    CPiece& Stocke() { return m_piece; }
    CPieceTxt& Textes() { return m_textes; }
    CDevises& Devises() { return *m_devises; }
    // The working copy's payments and due dates.
    tx::documents::ReglementsCopie& Reglements() const { return *m_reglements; }

    // ---- the window ----
    // The window's title built again from the working copy (an invoice whose total turned
    // negative is titled as a credit note, and back).
    void RebuildTitle() { BuildTitle(false); }
    // True when the working copy holds document `key` (kind, prefix and number).
    bool IsSamePiece(const sPieceKey& key) const;
    // The user's right to modify the working copy's kind.
    void CheckDroitModification();
    // Stores the modifiable state and asks every tab to apply it; `keepEnabled` is the header
    // control left enabled.
    void SetModifiable(bool modifiable, UINT keepEnabled);
    // Commits the rows being edited in the document's grids.
    void ValideGrilles();
    // A grid of the document holds a row typed and not yet written.
    bool LigneEnCours() const;
    CView* FindView(const CRuntimeClass* viewClass) const;
    // The tab at that position number, or null.
    CView* FindTab(tx::entry::TabPosition position) const;
    void PostToLignes(UINT message);
    void PostToReglements(UINT message);
    void PostToEcheances(UINT message);
    void ShowOngletEntete();
    void ShowOngletReglements();
    void ShowOngletEcheances();
    // Sends a command to the sales footer: through the due-dates tab (selected first) as a
    // menu command, or as a plain message.
    void PostToPied(UINT command, bool throughTab);
    // Switches off the tabs at positions 3, 4 and 5.
    void DisableOnglets();
    // The stock of the item being entered (in the warehouse when stock is kept by warehouse).
    void SetStockArticle(const Chaine& item, const Chaine& warehouse);
    // Makes the working copy a new document of the window's kind.
    void InitNouvellePiece();

    // ---- tab positions (context menu "Onglets") ----
    void SetOngletsGauche() { SetOnglets(1); }
    void SetOngletsDroite() { SetOnglets(3); }
    void SetOngletsHaut() { SetOnglets(0); }
    void SetOngletsBas() { SetOnglets(2); }
    bool IsOngletsGauche() const { return GetOnglets() == 1; }
    bool IsOngletsDroite() const { return GetOnglets() == 3; }
    bool IsOngletsHaut() const { return GetOnglets() == 0; }
    bool IsOngletsBas() const { return GetOnglets() == 2; }
    // The document's context menu (sales 4474, purchase 4508) at `point` (screen).
    void ShowMenuContextuel(CPoint point, CWnd* parent);

    // ---- saving ----
    // The "Valider" commands: the close prompt's save; with `nouvelle`, a new document of the
    // same kind follows in the same window.
    bool Valider(bool nouvelle);
    // Whether the number reserved at creation is still free; with `assign`, the stored buffer
    // takes it (or the next number, when the user chooses it).
    bool CheckNumeroReserve(bool assign);
    // False when an open card concerning the document has unsaved changes.
    bool CheckFichesOuvertes();
    void ApplyDateLivraison();
    void ApplyRepresentant();

    // ---- header and footer changes ----
    // A header control `control` changed; `lookup` is the code or name field for the party and
    // contact controls.
    void OnModifEntete(UINT control, CWnd* lookup);
    void OnChangeDevise();
    void OnModifPied(UINT control);
    // A value chosen in a footer lookup: `record` is the chosen record's buffer.
    void OnChoixListe(UINT control, const unsigned char* record);
    bool CheckClientInactif(const unsigned char* customer);
    bool CheckFournInactif(const unsigned char* supplier);
    bool CheckRepresentantInactif(const unsigned char* representative);
    void SetContactsClient(const unsigned char* customer);
    void SetContactsFourn(const unsigned char* supplier);
    void SelectDevise(const Chaine& code);
    // The document follows the dossier's VAT rates: its shipping costs' VAT again, then either
    // its items' whole tariff (`tarifComplet`) or only their VAT codes, the document first
    // taking the dossier's rates it lacks. False, the document as it was, when a rate of the
    // dossier finds no free code among the document's.
    bool MajTVA(bool tarifComplet);

    // ---- payments and due dates ----
    void ChargeReglements();
    void CalcReglements(bool convertir);
    void AjouteReglement(const unsigned char* payment, bool ajoute);
    // Net to pay, amount paid and total due recomputed; the payments tab shows them.
    void MajTotauxReglements();
    // The working copy's net to pay and what its down payments leave of its net excluding tax
    // and of its VAT, after a change of its lines or payments.
    void Recalcule();
    void AjouteTotalEcheances(double montant, bool ajoute);
    void CompleteEcheances(bool unique);
    void RegenereEcheances(bool force);
    void SolderEcheances(bool force);
    // `nombre` equal due dates `jours` days apart with method `mode`.
    void NouvellesEcheances(int nombre, int jours, const Chaine& mode);
    // Recomputes the remaining due amount; true when something is left to spread.
    bool MajSoldeEcheances();
    // What the due dates must cover (net to pay plus the amount paid), and what is left to
    // spread over them, as the working copy stands.
    double ACouvrir() const;
    double ResteARepartir() const { return -Difference(); }
    // A due date of `montant` on `date` (`jours` after the document date) with method `mode`,
    // added to the working copy and to its due-date total; its position, or -1.
    int32_t AjouteEcheance(const EDate& date, uint16_t jours, double montant, const Chaine& mode);
    // The user typed a due date of `ancien` (0 for a new one) into one of `nouveau` (0 when
    // deleted): the due-date total follows, and the due dates stay as typed.
    void EcheanceSaisie(double ancien, double nouveau);

    // ---- the document commands of every tab ----
    void OuvreFicheTiers();
    void OuvreFicheRepresentant();
    void OuvreFicheModeRegl(bool paiements);
    void OuvreFicheFraisPort();
    void OuvreFichePays();
    void OuvreFicheGrille();
    // The card of the customer's (supplier's) contact at `pos`; -1 a new contact of the
    // document's party.
    void OuvreFicheContactClient(int32_t pos) { OuvreFicheContact(pos, true); }
    void OuvreFicheContactFourn(int32_t pos) { OuvreFicheContact(pos, false); }
    // The card of the party's billing (`facturation`) or delivery address that the document
    // shows; a new address of the party, starting with it, when the party has none such.
    void OuvreFicheAdresse(bool facturation);
    void ConsulterHistorique();
    void ConsulterEcritures();
    void LettreType();
    void Geolocaliser();
    void Imprimer() { Imprime(tx::entry::PrintMode::Print); }
    void Telecopier() { Imprime(tx::entry::PrintMode::Fax); }
    void Apercu() { Imprime(tx::entry::PrintMode::Preview); }
    void Etiquettes();
    // Asks the deal code and subject of the line record `line`, or of the document itself
    // when `line` is null; true when they were given (the caller then stores the record).
    bool AffecteAffaire(unsigned char* line);
    // The header and footer tabs offer the deal code on a quote or a later sales kind that
    // may be changed or whose header is ready.
    bool PeutAffecterAffaire() const {
        return (m_modifiable || m_headerReady) && m_kind >= tx::documents::kDevis;
    }

protected:
    // The commands of the tabs' menus and buttons, which every tab passes on to the document.
    void OnValider();
    void OnValiderNouvelle();
    void OnUpdateValider(CCmdUI* ui);
    // The accounting entries are consulted in the linked accounting dossier: none, no command.
    void OnUpdateConsulterEcritures(CCmdUI* ui);
    void OnFicheModeRegl() { OuvreFicheModeRegl(false); }
    // The footers' payment links: the method of the payment.
    void OnFicheModeReglPaiement() { OuvreFicheModeRegl(true); }
    void OnOngletsGauche() { SetOngletsGauche(); }
    void OnOngletsDroite() { SetOngletsDroite(); }
    void OnOngletsHaut() { SetOngletsHaut(); }
    void OnOngletsBas() { SetOngletsBas(); }
    void OnUpdateOnglets(CCmdUI* ui);
    DECLARE_MESSAGE_MAP()

private:
    void SetOnglets(int position);
    int GetOnglets() const;
    void SelectTab(tx::entry::TabPosition position);
    void PostToTab(tx::entry::TabPosition position, UINT message);
    // The header snapshot and the price list of the last pricing, from the working copy.
    void TakeSnapshot();
    std::array<unsigned char, kSnapshotLength> m_snapshot{};
    const unsigned char* SnapshotField(uint32_t recordOffset) const {
        return m_snapshot.data() + (recordOffset - kSnapshotOffset);
    }
    void BuildTitle(bool nouvelle);
    // The payment method of the document's terms, checked against the dossier.
    void CheckModeReglCondition();
    // The first payment's method into the document.
    void CopyModeReglPremier();
    // The lock of the stored document for this window; true when held.
    bool HoldLock(bool report);
    void ReleaseLock();
    // What the window read of the stored document (ImagePieceStockee), kept each time its
    // working copy is made from it: a save never writes over a change made since.
    void KeepStoredImage();
    // Inside the save's transaction: whether the stored document is still as the window read
    // it; when not, m_changedElsewhere holds its parts that changed (ImagePiece.h).
    bool StoredAsRead();
    // The user told that the save was refused over another's change, the work kept.
    void TellChangedElsewhere();
    // Prompt steps of SaveModified once the user answered Yes.
    bool SaveChecks();
    // The stored document written from the working copy with its text, numbered when new (`avant`:
    // with the number reserved at its creation), in one transaction.
    bool WriteFromCopy(bool avant, const tx::documents::DecisionsAcompte& decisions);
    void AfterWrite();
    // After a goods reception or a supplier invoice is saved: offers to have the items'
    // purchase prices follow it, when one of its lines differs from its item.
    void ProposeMajPrixAchat();
    void Imprime(tx::entry::PrintMode mode);
    bool HasRightOrSay(int right) const;
    void OpenCard(uint32_t table, int32_t pos);
    void OuvreFicheContact(int32_t pos, bool vente);
    // A card's new record of the document's party: the party's record pending for it.
    void TiersEnAttente(bool vente);
    // The remaining due amount: net to pay + amount paid - total of the due dates.
    double Difference() const;
    // Deletes the due dates of the working copy that nothing settled yet and takes them out of
    // its due-date total; the amount they covered.
    double RetireEcheancesOuvertes();
    // The customer or supplier of code `code` chosen in the header: checked, then applied to the
    // working copy; true when the lines were repriced.
    bool ChoisitTiers(const Chaine& code);
    bool RepriceLignes(int flags);
    // The lines' amounts and the totals computed again; with `codes` the lines first take their
    // items' tax codes again, as the document's tax settings give them (none under reverse
    // charge).
    void RecalcLignes(bool codes = false);

    bool m_stored = false;
    bool m_modifiable = true;
    bool m_headerReady = false;
    bool m_partyRefused = false;
    double m_resteDu = 0, m_totalDu = 0, m_netAPayer = 0;
    Chaine m_titre;
    EDate m_dateLivraison;
    int m_tarifPrecedent = 0;
    bool m_saving = false;
    std::unique_ptr<CDevises> m_devises;
    sNumeroPiece m_reserved;
    sNumeroPiece m_entered;
    bool m_partyApplied = true;
    uint8_t m_checkResult = 0;
    double m_stock = 0;
    bool m_quoteValidity = false;
    bool m_prompt = false;
    CPiece m_piece;
    CPieceTxt m_textes;
    uint8_t m_kind = 0;
    std::unique_ptr<CPieceTemp> m_copie;
    std::unique_ptr<tx::documents::ReglementsCopie> m_reglements;
    bool m_mayModify = true;
    std::unique_ptr<CModeRegl> m_modesRegl;
    // This window holds the stored document's lock.
    bool m_locked = false;
    std::string m_storedImage;
    // The parts of the stored document found changed by the last refused save, or ~0u when it
    // was deleted meanwhile; 0 when none.
    unsigned m_changedElsewhere = 0;
    // The user chose the next number in place of the one reserved, which was taken meanwhile.
    bool m_numeroSuivant = false;
    // The user added or removed due dates since they were last made from the terms: completing
    // them then adds what is left rather than spreading the open ones again.
    bool m_echeancesSaisies = false;
};
