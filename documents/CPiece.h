// Commercial documents: one record of the document file per quote, order, delivery note,
// invoice, till receipt, purchase or stock document, named everywhere by its 9-byte key (kind,
// prefix, number). A document object owns the cursors on its lines (and its working copy's), so
// that one object is all a caller needs to read or work on one document. The working copy
// (CPieceTemp) lives in temporary files and never touches other documents or their links.
#pragma once

#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/TotauxPiece.h"
#include "dossier/GDataTable.h"
#include "dossier/PieceKinds.h"
#include "tables/company/PieceKey.h"
#include "tables/payments/CPaiement.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CArticle;
class CFraisPort;
class ChoiceList;
class CLiensPieces;
class CPieceID;
class CWnd;
class IProgressDlg;
namespace tx::stats {
struct SArticleStock;
class CKRtemp;
} // namespace tx::stats
namespace tx::documents {
struct DecisionsAcompte;
class CRuptureStock;
} // namespace tx::documents

// A validated inventory is closed (it moves the stock and changes no more); one validated by an
// earlier version carries the validated flag of invoices instead.
namespace tx::documents {
inline bool IsInventaireValide(const tx::rec::Piece& inventaire) {
    return inventaire.EtatTransfert() != 0 || inventaire.Validee() != 0;
}
} // namespace tx::documents

// How a document is carried over or copied.
struct sTransfert {
    int kind = 0;
    bool copie = false;          // a copy: the source is left as it is
    bool essai = false;          // a trial run: everything is rolled back, no number is taken
    bool supprimeSource = false; // the source is deleted once carried over
    bool rembobine = false;      // ... and its number given back to its counter
    bool negatif = false;        // quantities and amounts change sign (a credit document)
    bool garderZero = false;     // item lines left with no quantity are written all the same
    // ... only those of an item delivered before (`zerosLivres`), or never delivered
    // (`zerosNonLivres`)
    bool zerosLivres = false;
    bool zerosNonLivres = false;
    bool copierTextes = false;       // text lines are written too
    bool numeroter = true;           // the target takes the next number of its kind
    bool rechargerTiers = false;     // the target's customer or supplier is read again
    bool datesCible = false;         // movement dates from the target's date
    bool delaiFournisseur = false;   // ... plus the source's supplier delivery delay
    bool depotTiers = false;         // the warehouse of the target's customer or supplier
    bool effaceCommentaires = false; // the payments carried over lose their comment
    bool repriser = false;           // item lines priced again from their items
    bool promotions = false;         // item lines given the promotion of their item
    bool verifierStock = true;       // false: the caller asked about the stock before its run
    // The operation the new number is recorded under: "TRS" a transfer, "COP" a copy, "LIV"
    // a delivery of checked orders, "PER" periodic invoicing.
    const char* operation = "TRS";
    IProgressDlg* progress = nullptr; // a window following the source's lines, or none
    // Quantity to carry for an order line (by line number), even beyond what is left of it; 0
    // leaves the line out; lines not given carry what is left of them.
    std::map<int32_t, double> quantites;
    // The transfer mark of an order delivered in full by the quantities above (a delivery of
    // checked orders records the kind it generated).
    uint8_t marque = 1;
};

class CPieceTemp;

class CPiece : public GDataTable {
public:
    CPiece();
    ~CPiece() override;

    tx::rec::Piece Rec() const { return tx::rec::Piece(GetBuffer()); }
    sPieceKey Key() const;

    // Reads document (kind, prefix, number); `prefix` holds the prefix's 4 bytes. Bytes after
    // the prefix's terminating zero play no part.
    int32_t GetEqualPiece(char kind, int32_t prefix, int32_t number);
    int32_t GetEqualPiece(const sPieceKey& key);
    // Whether document (kind, prefix, number) is stored, by a count of its key: nothing is
    // read, and the table's range is left on that key.
    bool ExistePiece(char kind, int32_t prefix, int32_t number);
    // Reads the document of a line or component record (their keys open with the document's
    // key); without one the buffer is left initialised.
    void ChargePieceDeLigne(const void* lineRecord);
    int32_t GetEqualKey(const void* key, int keyNumber, int keyLength);
    bool IsPosValide(int32_t pos);
    bool IsEnDevise() const;
    // The rate a foreign document's lines are posted at: its own, or when it has none the
    // currency's rate at its date, then kept in the document (as its totals do).
    double TauxStock();
    // The prefix (4 bytes) then the number (4 bytes), as entry screens hold a reference.
    void CopyPrefixeNumero(void* area) const;

    CLigne* Lignes() const { return m_lignes.get(); }
    CLigneComp* LignesComp() const { return m_lignesComp.get(); }
    // Restricts the lines (and, unless `lignesSeules`, the component lines) to the current
    // document and hands them its buffer as header.
    unsigned char* SetKeyRangeLignes(bool lignesSeules);
    // Restricts `payments` (key 0: side byte, then the document key) to the current document;
    // nothing when none is given.
    void SetKeyRangePaiements(EDataTable* payments);
    // The same for the document whose record is `piece`.
    static void SetKeyRangePaiements(const unsigned char* piece, EDataTable& payments);
    // Restricts `dueDates` to the due dates of the document in the buffer.
    void SetKeyRangeEcheances(EDataTable& dueDates) const;
    bool GetExclusiveCursor(bool on = true);
    // Writes complete the record first: write time and versions, eco-contribution options of
    // a new document, movement date, first payment's method, link to the next document.
    int32_t Insert() override;
    int32_t Update(int32_t pos = -1) override;
    // Update of the current record, completed as Update completes it, that writes nothing when
    // the record stored holds the same values but for its write time and version (a document
    // computed again to the figures it had): its position, or -1.
    int32_t UpdateSiChange();
    void StampHeure();

    // True when the document at `pos` is held by another user; a free document becomes held by
    // this one (lock row and record lock, released by Unlock). With `report` the answer says
    // why, in a message box when `show` is set.
    bool IsPieceLocked(CWnd* parent, int32_t pos, bool report, bool show);
    // True when no batch operation on documents of this kind runs elsewhere. `own` is the
    // marker of the caller's own operation (not probed), 0 for none, -1 to skip the closing
    // and transfer checks of orders. A refusal shows why and unlocks the document.
    bool CheckOperationsDistantes(CWnd* parent, int own);
    // Releases the document's lock row, then the record lock.
    void Unlock() override;
    // Posts (apply) or takes off the current line of Lignes() into the item's stock and
    // statistics; with `marge` its margin also goes into the document's margin total. A line
    // is taken off with the costs it was posted with. False when the item does not exist.
    bool MajStockLigne(tx::stats::SArticleStock& stock, bool apply, bool marge);
    // Posts (or takes off) every item line of the current document, with their margins, and
    // rewrites the lines with the costs they were posted at; false when a rewrite fails. A
    // progress window, when given, names each line; with `count` (the number of lines) above 0
    // its bar advances a step a line, else it shows each line's item code.
    bool MajStockLignes(bool apply, IProgressDlg* progress = nullptr, int count = 0);
    // The stock posting tables MajStockLignes works with, kept by a pass that posts many
    // documents in a row so that they are made once (null, as made: each call makes its own).
    void SetStockPasse(tx::stats::SArticleStock* stock) { m_stockPasse = stock; }
    // Whether the lines of the document in the buffer move stock: a quote's never do (they
    // still take their costs and margins); those of a document carried over do not, except an
    // invoice's and a till receipt's with no next document; an inventory's only once it is
    // validated.
    bool PosteStock() const;
    // Takes every line of the document as stored (the buffer is read again) off the stock and
    // statistics, and out of the orders they came from; recomputes its payments total.
    void AnnuleStockPiece();
    // For an item line taken from an order line (its origin identifier): moves the line's
    // quantity into (apply) or out of the order line's delivered quantity, the order line's
    // stock posting taken off before and posted again after with what then remains of it.
    // `origine` is positioned on the order. False when the order line could not be rewritten.
    bool MajLigneOrigine(tx::stats::SArticleStock& stock, CPiece& origine, bool apply);
    // Before sales documents are copied, transferred or grouped: true when the items they take
    // out are in stock, or when the user chooses to go on although some are short. The current
    // document with `courante`, else every document of the range; `negation` turns the
    // quantities into returns; a progress window, when given, follows the lines. With the
    // company's availability-by-warehouse switch, the user may ask to adjust the quantities
    // to the warehouses' stock: the answer is then that dialog's. Nothing is written.
    bool CheckRuptureStock(bool courante, bool negation, IProgressDlg* progress = nullptr);
    // The same over the documents at `positions` (a list's selection).
    bool CheckRuptureStock(const std::vector<int32_t>& positions, IProgressDlg* progress);
    // True when nothing downstream stops the document's deletion (messages on `parent`).
    bool CheckSuppression(CWnd* parent);
    // Invoices and deposit invoices are deleted from the last number of their prefix back.
    bool CheckChronologieSuppression(CWnd* parent, bool report);
    // For an invoice or supplier invoice: false when a payment is matched to one of its due
    // dates, each reason shown once: a payment of a document remitted to the bank (or paid
    // out) as a refusal when deleting, else as a warning; a payment settled apart from any
    // document, which must first be released. `seulementRemis` (when given) is set to 1 when
    // remitted payments were the only reason. Other kinds answer true.
    bool CheckReglementsPointes(int* seulementRemis, bool suppression);
    // Deletes the document with its lines, their postings and links, its due dates and
    // payments, in one transaction: any failed write leaves everything as it was. The
    // documents it came from get back their quantities and are relinked.
    bool DeleteOne(int32_t pos = -1) override;
    // Deletes the document at `pos` with its lines and component lines alone: nothing it
    // posted or linked moves (a purge of documents whose effects are already gone).
    bool SupprimeSansEffets(int32_t pos);
    // Gives each listed document (positions) its remaining next document, its transfer flags
    // cleared (an order stays partly delivered while a line shows a delivered quantity);
    // false when one cannot be rewritten.
    bool MajLiensOrigines(CLiensPieces& links, const std::vector<int32_t>& positions);
    // With side effects: the origin document `record` names as next document the target of
    // its last remaining link, or none.
    void MajPieceLiee(CLiensPieces& links, unsigned char* record) const;
    // With side effects: this document's link to `other`, or without it the links that end at
    // this document, deleted (see CLiensPieces::DeleteLiens); false when that failed.
    bool SupprimeLienPiece(CLiensPieces& links, const sPieceKey* other);
    // Carries the current document over (or copies it) into a new document of another kind;
    // the target's position, or -1 with nothing written and no number taken.
    int32_t TransferePiece(CPiece& target, const sTransfert& how);
    // Puts the header of a new document of `kind` made from the current one into `target`, as
    // the callers of a transfer prepare it.
    void PrepareTransfert(CPiece& target, int kind) const;
    // True in the dossier's documents: saving and deleting maintain links to other documents.
    bool HasSideEffects() const { return m_sideEffects; }

    // The totals of the document in the buffer and the accumulators of its lines.
    TotauxPiece& Totaux() { return *m_totaux; }
    // The payments of the document's side (the working copy's own for a working copy), read
    // through their table class so that their computed parts (a down payment's HT and VAT) are
    // there.
    CPaiement& Paiements();
    // The registry of document identifiers, made at its first use and kept with this object:
    // a pass that writes many documents opens it once.
    CPieceID& Identifiants();

    // Walks the lines in key order, rewrites those that need it and adds each into the totals;
    // with a target, copies them (re-keyed to the target when asked) into the target's lines.
    // False when the user cancelled or a line could not be written.
    bool CalcLignes(CPiece* target, IProgressDlg* progress, bool refresh, bool keyFromTarget,
                    int count, bool forceCurrency);
    bool CalcLignesDefaut();
    // Recomputes every total of the document; `convertir` brings a foreign-currency document
    // into the dossier currency.
    void CalcTotaux(bool convertir);
    // The same totals for a document read to be shown or printed: computed in memory, its
    // lines left as stored (but a sub-total whose stored sums are not its lines').
    void CalcTotauxLecture(bool convertir);
    // Payments total, first payment's method and deducted down payments; with a target the
    // payments are copied into it. False when a copy could not be written.
    bool CalcReglements(CPiece* target, bool convertir);
    // The net excluding tax and the VAT that remain once the down payments taken with the
    // document (their sums as they stand) are deducted, shipping's VAT counted.
    void CalcHorsAcomptes();
    // For an invoice or supplier invoice: gives each due date the document's total due and
    // the document the due dates' total and common payment method; true while the amounts
    // paid on the due dates are explained by the document's payments. Otherwise the due dates
    // go, with their payment links (false). Other kinds answer true.
    bool VerifieEcheances();
    // The payments received with the document (3705) plus the payments attached to no
    // document that settle one of its due dates.
    double CalcReglementsEcheances();
    // Copies the document, its payments, due dates and lines into `target` (the working copy),
    // in one transaction undone when a step fails or the user cancels. True only for stock
    // documents once complete; false when cancelled, failed and for other kinds.
    bool CopiePiece(CPiece& target, IProgressDlg* progress, int count);
    // Recalculates and writes the document (insert or update) with its effects in one
    // transaction: the write's position, or -1 when any step failed, every step then undone
    // (when this call started the transaction; a caller's transaction is the caller's to end).
    int32_t CalcAndWrite(bool insert, bool chiffres, IProgressDlg* progress, int count);
    // Writes the document in the buffer (its working copy's record, copied in by the caller)
    // from its working copy `copie`, in one transaction: a new one is numbered; an existing
    // one (`existe`) first leaves the stock, its orders' delivered quantities and its party's
    // figures, and loses its lines, component lines, payments and due dates; then come the
    // working copy's component lines and lines (posted into stock), its payments and due dates
    // with the deposit invoices `decisions` asked for (PrepareFacturesAcompte, before), and the
    // totals that depend on them. False, with nothing written, when a step failed.
    bool EcritDepuisCopie(bool existe, CPieceTemp& copie,
                          const tx::documents::DecisionsAcompte& decisions);
    void InitBuffer() override;
    // After each read: display copies of the date and number, the status text, margins, net
    // amounts, the user's name and the summaries by rate.
    void CalcExtensions() override;

    // Shipping costs from the document's shipping-cost record (read into FraisPort()): the
    // amount, by the record's mode, when the reload flag of the totals is set.
    double CalcFraisPort();
    // As CalcFraisPort, then the record's code, and with the reload flag its VAT code and
    // VAT exemption.
    void ChargeFraisPort();
    void RecalcFraisPort();
    CFraisPort& FraisPort();
    // Adds the totals of document `source` (a record) into `destination` for journal prints;
    // CumulAcompte adds a down payment (a payment record).
    static void CumulTotaux(unsigned char* destination, const unsigned char* source);
    static void CumulAcompte(unsigned char* destination, const unsigned char* payment);

    // The dossier's VAT and TPF rates (codes 1 to 9) with their flags, all of them or only
    // where the document has none.
    void CopyTauxTVATPF();
    void CompleteTauxTVATPF();
    // Gives every VAT rate of the dossier a slot among the document's codes (its own code's
    // slot); false when that slot already holds another rate.
    bool CompleteTauxTVA();
    // The dossier's rate (with its flag) for a line's VAT and TPF code the document has no rate
    // for yet; codes 0 and beyond 9 are left alone.
    void CompleteTauxCodes(int codeTVA, int codeTPF);
    // The header of a sales document from its customer (a customer record), of a purchase
    // document from its supplier: identity and addresses, contacts, price list, payment method
    // and condition, shipping costs, exchange rate and the party's defaults. Nothing is written.
    void SetClient(const unsigned char* client);
    void SetFourn(const unsigned char* fourn);
    // Posts (add) or takes back the document `record` into its customer's (quotes to till
    // receipts) or supplier's (orders to invoices) running figures, the same kinds both ways;
    // `payes`: its down payments into the paid total. A sale makes its inactive
    // representative active again. False when a write failed.
    static bool MajTiers(const unsigned char* record, bool add, bool payes);
    // Whether a carried-over document of this kind leaves its party's figures (every kind but
    // invoices and till receipts, which stay in them): such a document counts there only while
    // it is not marked transferred.
    static bool QuitteTiersTransferee(int kind);
    // Quick save: stamps the user (outside batch work) and rewrites the stored document under
    // its lock, or inserts it with its identifier; the position, or -1.
    int32_t SavePiece();
    // What MajLignes does to the lines (bits): price again from the item; convert from the
    // line's former currency; only the second date into the movement dates; only the
    // representative; price grids applied again; amounts and subtotals only; till receipts'
    // prices into prices including tax; tax codes only.
    enum MajLignesFlags {
        kMajReprise = 1,
        kMajDevise = 2,
        kMajDateSeconde = 4,
        kMajRepresentant = 8,
        kMajGrilles = 16,
        kMajSansPrix = 32,
        kMajTicketTTC = 64,
        kMajCodes = 128
    };
    // Brings the lines in step with the header after a change; subtotals rebuilt. True when a
    // line was rewritten; false, every line as it was, when a rewrite failed.
    bool MajLignes(int flags);
    // Item lines take their item's purchase VAT code, then their amounts and subtotals.
    bool MajCodesTVALignes();
    // The lines take their items' VAT codes as they stand now (a sale's by its price list, a
    // purchase's the purchase code), then their amounts and subtotals: the VAT rate update.
    bool MajTVALignes();
    // The payment-method code of the own payment conditions of the document's customer or
    // supplier into `code`; false, with `code` zeroed, when the party does not exist.
    bool GetModeReglementTiers(char (&code)[7]) const;
    // Whether the document it was carried over to (2886) still exists; when it is gone, the
    // document (at `pos`) loses its link and, for a quote, its transfer status, rewritten
    // under its lock (`verrouille`: the caller holds it and keeps it).
    bool VerifiePieceLiee(int32_t pos, bool verrouille);
    // Whether the customer (orders, delivery notes, invoices, till receipts; quotes with
    // `devis`), the supplier (orders, receptions, invoices) or the representative (sales
    // documents) has a document: any, or with a valid `depuis`, one in the dossier currency
    // dated from then to today (the representative's in any currency).
    static bool ExistePiecesClient(std::string_view code, const EDate& depuis, bool devis);
    static bool ExistePiecesFournisseur(std::string_view code, const EDate& depuis);
    static bool ExistePiecesRepresentant(std::string_view code, const EDate& depuis);
    // True when a document of the key's kind and prefix has a number above the key's (compared
    // unsigned); the last such document is then in the buffer.
    bool ExistePieceSuivante(const sPieceKey& key);
    // Reads the last document of `kind` into this table; true when `autre` is another document
    // dated before it.
    bool IsAnterieurDernierePiece(int kind, const CPiece* autre);
    // False when a delivery note's, reception's or invoice's item line is delivered after
    // `date`; other kinds answer true.
    bool IsLivraisonApres(const EDate& date);
    // The document's title ("Facture N° FA  12"; "Nouvelle Facture" while it is being created),
    // also kept in the record.
    Chaine GetTitre(bool creation);
    // The title as it goes into a text or a file name sent out (an e-mail's subject and
    // attachment, a bank transfer's remittance text): "Facture N° FA 12", without the blanks
    // that pad a short prefix in the window's title.
    Chaine GetTitreTexte();
    // False for a validated invoice, a transferred document, an accepted or refused quote, and
    // a quote in progress unless the company keeps those modifiable.
    bool IsModifiable() const;
    // Quote statuses: in progress from new; accepted or refused from new or in progress.
    bool SetEtatDevis(uint8_t etat);
    bool SetEtatDevisCommentaire(uint8_t etat, std::string_view commentaire);
    void InitOptionsEco();
    // Prepares a duplicated document: no link, transfer, validation or copy states.
    void ResetEtatPiece();
    // Footer and line discounts, excluding and including tax.
    void CalcTotalRemises();
    // The document's VAT (mode 0) or TPF (mode 1) rates, entry 0 the exemption, each with its
    // code as item data; a window copies the list into its drop-down.
    void FillComboTaux(ChoiceList& list, int mode) const;
    void FillComboTauxTVA(ChoiceList& list) const { FillComboTaux(list, 0); }
    void FillComboTauxTPF(ChoiceList& list) const { FillComboTaux(list, 1); }
    // Adds the document's payments into the sales journal's accumulation table, per method
    // and per currency (`convertir`: in the payment's currency), with the change given back at
    // the till; payments that settle due dates are journaled with them unless `tous`. False
    // when a write failed.
    bool CumulReglements(tx::stats::CKRtemp& cumuls, bool convertir, bool tous);
    // Adds one payment record of the document into that table the same way.
    bool CumulReglement(tx::stats::CKRtemp& cumuls, const unsigned char* payment, bool convertir);

protected:
    CPiece(int table, const char* file, int placement, int openMode, bool flag);

    bool m_sideEffects = true;
    bool m_temporaire = false;
    tx::stats::SArticleStock* m_stockPasse = nullptr;
    std::unique_ptr<CLigne> m_lignes;
    std::unique_ptr<TotauxPiece> m_totaux;
    std::unique_ptr<CFraisPort> m_fraisPort;
    std::unique_ptr<CLigneComp> m_lignesComp;

private:
    // A deposit invoice made from a down payment invoices that payment, which belongs to the
    // document it was paid on: its totals and payments total are that payment's, in the
    // dossier currency with `convertir`. Without it (typed in by hand, or the payment gone),
    // it keeps its figures and counts its own payments; CalcReglementAcompte is then false.
    bool LitPaiementAcompte(GDataTable& paiements) const;
    void CalcTotauxAcompte(bool convertir);
    bool CalcReglementAcompte(bool convertir);
    // The running subtotal of a computation of the lines, made at the first one and kept for
    // the next (a pass computes thousands of documents through one object).
    std::unique_ptr<CLigne> m_sousTotal;
    // CalcTotauxLecture is computing: CalcLigne writes no line.
    bool m_calculEnLecture = false;
    // The unit cost of the item `articles` holds, in the document's currency (`taux`).
    double CoutArticle(CArticle& articles, double taux) const;
    // The unit cost a purchase-side line takes from its own prices (its net unit price); the
    // current line of Lignes() is otherwise left as it was.
    double CoutDepuisPrix();
    // A line of a kind below `limite` that costs at its net price (CoutDuPrixNet) takes its
    // unit cost from its prices again, and every line of such a kind its average cost from the
    // item (read into `stock`, which it must hold).
    void RafraichitCouts(tx::stats::SArticleStock& stock, int limite, double taux);
    void AjouteMarge(double part, bool apply);
    // Posts (or takes off) the component lines of the current line, whose item has type
    // `typeArticle`; a kit line's costs are rebuilt from its components' on the way. False when
    // the line has none (no other item was read into `stock`).
    bool MajStockComposants(tx::stats::SArticleStock& stock, int typeArticle, bool apply,
                            bool marge);
    void CompleteDateSeconde();
    // What Update completes in the record before writing it.
    void CompleteUpdate();
    // Whether the record stored at the current position holds the buffer's values, its write
    // time and version aside.
    bool CommeStocke();
    void CopyModeReglPremier();
    void AjouteLienPiece();
    void StatutTexte();
    // The two address blocks cut into three display lines each.
    void LignesAdresses();
    // One line of CalcLignes (tax codes refreshed from `items` when given); false when it
    // could not be written.
    bool CalcLigne(CLigne& sousTotal, CPiece* target, CArticle* items, bool keyFromTarget,
                   bool forceCurrency);
    // The current line's VAT and TPF codes and eco-contribution scales from its item, as the
    // document's side and tax regime allow (cleared where they allow none; a line whose item
    // is gone keeps them); true when the line was changed.
    bool RafraichitCodesLigne(CArticle& items, const CPiece* target);
    // The check of the documents `ajoute` hands to it, then the question when items are short.
    bool CheckRuptureStock(bool courante, IProgressDlg* progress,
                           const std::function<void(tx::documents::CRuptureStock&)>& ajoute);
    static void InitSousTotal(CLigne& sousTotal);
    void RemplitSousTotal(CLigne& sousTotal);
    // What a walk of MajLignesAvec does next with the line: rewrite it as it stands, or
    // recompute its amounts, add it to the subtotal and bring its components along too.
    enum class Parcours { kSeule, kMontants };
    bool MajLignesAvec(const std::function<Parcours(CArticle&, const std::string&)>& ligne,
                       int flags);
    void ReprixLigne(CArticle& items, int flags, const std::string& ancienneDevise);
    bool MajComposantsLigne(const unsigned char* avant);
    bool CopieLigne(CPiece& target, bool keyFromTarget);
    // Copies every component line of the document into the target's, replacing those with
    // the same key; false when one could not be written.
    bool CopieComposants(CPiece& target, bool keyFromTarget);
    // The steps of CopiePiece; `complete` tells whether every one of them succeeded.
    bool Copie(CPiece& target, IProgressDlg* progress, int count, bool& complete);

    // The document's payments, created on first need.
    std::unique_ptr<CPaiement> m_paiements;
    // The payments' table read for the first one's mode only: it works out none of a payment's
    // computed fields, which every update of the document would otherwise pay.
    std::unique_ptr<EDataTable> m_premierPaiement;
    // The first payment's method as CalcReglements last found it walking the payments of the
    // document at `pos` (none when it has no payment), for the rewrite of UpdateSiChange that
    // follows it: that rewrite copies it without reading the payments again.
    struct PremierReglement {
        int32_t pos = -1;
        bool aucun = false;
        std::array<unsigned char, tx::rec::Piece::kCodeModeReglPremierWidth> code{};
    };
    PremierReglement m_premierReglement;
    // Set while UpdateSiChange completes the record.
    bool m_premierDuCalcul = false;
    // The records as stored, read by CommeStocke (made at its first use).
    std::unique_ptr<EDataTable> m_stocke;
    std::unique_ptr<CPieceID> m_identifiants;
};

class CPieceTemp : public CPiece {
public:
    CPieceTemp();

protected:
    // Over `placement`: -1 the working copies' table, -2 a file of its own.
    explicit CPieceTemp(int placement);
};
