// The handler of the lines grid of a document window: the key and defaults of an inserted
// line, the checks before a line is written (item validity, stock), the document's totals,
// subtotal lines and kit components after each write or deletion, which cells may be edited and
// what a changed cell does to the line (its prices come from the line calculator, its stock is
// shown by the document).
#pragma once

#include "windows/controls/EGridMsg.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CArticle;
class CFactureDoc;
class CFactureView;
class CLigne;

class CFactureMsg : public EGridMsg {
public:
    // The columns the hooks treat by themselves (dictionary variables of the lines table).
    enum Colonne : uint32_t {
        kColArticle = 18658,
        kColDesignation = 18659,
        kColQuantite = 18661,
        kColPrixHT = 18662,
        kColPrixTTC = 18663,
        kColRemise = 18664,
        kColCodeTVA = 18665,
        kColCodeTPF = 18666,
        kColRepresentant = 18668,
        kColPrixRevient = 18674,
        kColMontantHT = 18682,
        kColMontantTTC = 18683,
        kColPrixNetHT = 18944,
        kColPrixNetTTC = 18945,
        kColTexte2 = 18972,
        kColPromotion = 18707,
        kColDepot = 18669,
        kColVolumeUnitaire = 18675,
        kColPoidsBrutUnitaire = 18676,
        kColConditionnement = 18677,
        kColUnitePoids = 18695,
        kColPoidsNetUnitaire = 18696,
        kColQuantiteBase = 18700,
        kColUnite = 18703,
        kColFraisApproche = 18705,
        kColPrixAchat = 18706,
        kColRemiseUnitaireHT = 18952,
        kColRemiseUnitaireTTC = 18955,
        kColDuree = 18961,
        kColFormule = 19682,
        kColFormuleA = 19736,
        kColFormuleB = 19739,
        kColFormuleC = 19742,
        kColRefFournisseur = 19765,
        kColCommentaire = 19879,
        kColGamme1 = 21304,
        kColGamme2 = 21307,
        kColGamme3 = 21310,
        kColArticleMaster = 22348,
        kColDEEE = 22688,
        kColEcoMobilier = 27991,
        // The VAT code of a line under reverse charge.
        kColCodeTVAAutoliquidation = 28820,
    };
    static constexpr int kHauteurDefaut = 20;
    // Kinds of items whose lines carry components: composite, flat-price kit.
    static constexpr int kTypeCompose = 1, kTypeForfait = 2;
    // Images of the line selector.
    static constexpr int kImageSousTotal = 4089, kImageTexte = 4090;

    CFactureMsg();
    ~CFactureMsg() override;

    void SetDocument(CFactureDoc* doc) { m_doc = doc; }
    // After the grid is bound to the working copy's lines.
    void AttachView(CFactureView* view);
    // Set while the view inserts prepared lines: their values are kept as given and each one
    // enters the totals without an older line leaving them.
    void SetInsertionMultiple(bool on) { m_insertionMultiple = on; }
    bool IsInsertionMultiple() const { return m_insertionMultiple; }
    // Set while linked items are proposed and inserted: the lines inserted propose none.
    void SetArticlesLiesEnCours(bool on) { m_articlesLiesEnCours = on; }
    // Whether a bulk insertion was running when a write started the proposal (asked once).
    bool PrendInsertionMultipleSauvee() { return std::exchange(m_insertionMultipleSauvee, false); }
    // The current item: read by the checks, the item code and the focus.
    CArticle& Article() { return *m_articles; }
    // The status bar's stock follows grid row `row`, read into the lines' buffer: its item's,
    // none for a line without an item, the row after the last line or no row.
    void MontreStockLigne(int row);

    bool IsEditCol(uint32_t column) override;
    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    bool BeforeWriteLine() override;
    void AfterWriteLine() override;
    void AfterDeleteLine() override;
    void OnSetFocusLine(int row, uint32_t column) override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    // The line's description is the column of its second text (18972), typed as plain text.
    bool IsTextCol(uint32_t column, Chaine& title) override;
    Chaine GetColText(uint32_t column, bool edited) override;
    bool SetColText(uint32_t column, const Chaine& text) override;
    // The promotion cell of a sales line drops down the promotions of its item, the warehouse
    // cell the dossier's warehouses.
    bool GetDropDownList(uint32_t column, ChoiceList& list) override;
    // The codes of other tables (items, representatives, units, supplier references, range
    // values, master items, eco-contributions) are looked up in their lists (F4 or the cell's
    // button).
    bool HasLookup(uint32_t column) override;
    // Codes are typed in capitals; a supplier's reference keeps the case it is typed in.
    bool IsUpperCaseCol(uint32_t column) override { return column != kColRefFournisseur; }
    // The items picked in the list: one is typed into the line's code; several become lines of
    // their own at the focused row. In the other lists the record picked gives the cell its
    // code, as if typed; a range's list holds only the values its master item's variants have.
    void OnOpenList(uint32_t column, const Chaine& text) override;
    // Ctrl+Page Up and Ctrl+Page Down go to the first and the last line.
    bool OnKeyDown(UINT key) override;
    void OnCancel(int row) override;
    int GetIDBitmapLine(int row) override;
    // Each line is shown with the height it was given, the others with the default height.
    int GetSizeLine(int row) override;
    // A line resized keeps its height (the line being edited with its next write, another one
    // at once); the empty row resized gives its height to the lines that have none yet.
    void SetSizeLine(int row, int height) override;
    int GetHauteurDefaut() const { return m_hauteurDefaut; }
    void OnMenu(int zone, CPoint point) override;

    // The current item applied to the line (read by the line's item code): prices, discount,
    // tax codes and texts from the line calculator. False when the code names no item.
    bool SetArticleLigne();
    // New item lines of the items at `positions` of the items table, each priced for the
    // document as a typed line.
    std::vector<std::vector<unsigned char>> LignesArticles(const std::vector<int32_t>& positions);
    // The totals take in `nouvelle` and give up `ancienne` (either null: nothing enters or
    // leaves).
    void MajTotaux(unsigned char* nouvelle, unsigned char* ancienne);
    // The totals under the lines as they will be with the line being typed, before it is
    // written: the document's own stay as they are until then (its shipping costs too).
    void AfficheTotauxEnSaisie();
    // The kit or composite line at `pos` recomputed, its furniture contribution added up again
    // over its components, written and taken into the totals in place of what it was; false
    // when it could not be written.
    bool RecalculeLigneComposee(int32_t pos);

    // The value of each range of `master` asked in its order, each list holding the values its
    // variants have with those chosen before; the variant of those values then typed into the
    // line's item code. False when a list was cancelled or no variant has those values.
    bool ChoisitGammesMaster(const std::string& master);

private:
    CLigne& Lignes() const;
    bool IsVente() const;
    // The items list opened from the item-code cell, `text` typed in it so far.
    void OuvreListeArticles(const Chaine& text);
    // The item-supplier link picked: its item on the line, with its supplier reference.
    void ChoisitReferenceFournisseur(int32_t position);
    // The values of range `gamme` (1 to 3) the line's master item still has among its variants
    // whose other ranges (all of them, or only the lower ones with `inferieures`) are the line's.
    std::vector<std::string> ValeursGamme(int gamme, bool inferieures);
    // A range cell can be changed: the line's master item has that range and leaves it more
    // than one value, or the line has none yet.
    bool IsGammeEditable(int gamme);
    // The value of range `gamme` picked in its list among `valeurs`; false when cancelled.
    bool ChoisitValeurGamme(int gamme, const std::vector<std::string>& valeurs,
                            std::string& choisie);
    // The variant of the line's master item and range values, when there is one, becomes the
    // line's item.
    void OnGammeChange();
    // The eco-contribution code typed or picked gives the line its amount (cleared for a code
    // that names none).
    void AppliqueDEEE();
    void AppliqueEcoMobilier();
    // Reads the current item by the line's item code; false when there is none.
    bool LitArticle();
    // The line's amounts, then its price and discount resolved again for the current item.
    void RecalculeLigne(bool resoudPrix);
    // The unit price of a purchase line made again of its landed cost and purchase price.
    void ComposePrixAchat();
    // The line in `lignes`' buffer filled from `article` for the document: prices, discount,
    // tax codes and texts from the line calculator; a sales line takes its item's promotion,
    // and is priced by the item only without one. A quantity already in the line stays.
    void InitLigneArticle(CLigne& lignes, CArticle& article);
    // The checks of an item line before its write (the line is in the lines buffer).
    bool CheckArticle();
    // What the stock checks made of a line: refused, accepted, or settled by the substitute
    // offered for it (the line then skips the checks that follow).
    enum class ResultatStock { Refuse, Accepte, Substitution };
    // The stock warnings of the current item (a kit's: of its components) for the line's
    // quantity; where none applies, the composite price check.
    ResultatStock CheckStock();
    // The stock of the line's item in its warehouse, as the document and the view show it.
    void MontreStock();
    // Grid row `row` is a written item line (read into the lines' buffer).
    bool SurLigneArticle(int row);
    // A representative the dossier does not have is taken off the line.
    void OublieRepresentantInconnu();
    // On a sales line priced below the item's cost (in the document's currency), the user
    // confirms the sale at a loss when the company asks for it. False refuses the line.
    bool CheckVentePerte();
    // The promotion a sales line names must exist and apply to its item.
    bool CheckPromo();
    // With `controle`, a composite item whose components sell for less than itself is refused.
    bool CheckComposition(bool controle);
    // The stock of item `code` left in `depot` once `sortie` is taken out.
    double StockRestant(const std::string& code, const std::string& depot, double sortie);
    // What became of a line short of stock in its warehouse once the stock of the others was
    // shown.
    enum class ResultatDepots { Annule, Inseres, Transferes };
    // The linked items of a sales line whose item was just entered, handed to the view, which
    // inserts them in the edited line's place; false when there are none to propose.
    bool ProposeArticlesLies(const std::string& code);
    // A code that is a master item's rather than an item's (as typed, or as the master keeps
    // it) proposes its variants: by quantity on a purchase or stock document or in wholesale
    // mode, else by the values of its ranges; true when it did.
    bool ProposeVariantes(const std::string& code);
    ResultatDepots ProposeDepots(const Chaine& article, const Chaine& depot, double quantite);
    // What became of a line short of stock whose item names a substitute: none offered (no
    // substitute, or one without the stock), kept as entered, or taken by the substitute.
    enum class Substitution { Aucune, Refusee, Acceptee };
    // The substitute of the current item, when it has the stock of the line's `quantite` in
    // `depot`, is offered; on Yes the line is made again for it with the quantity and unit
    // price entered, and it becomes the current item.
    Substitution ProposeSubstitut(const std::string& depot, double quantite);
    // The first subtotal line after the edited one takes `nouvelle` in place of `ancienne`.
    void MajSousTotalSuivant(const unsigned char* nouvelle, const unsigned char* ancienne);
    // The components of a kit or composite line just written, generated again; a kit line is
    // then priced at its components' totals.
    void GenereComposants(const std::vector<unsigned char>& avant);
    void Refuse(uint32_t column);
    // The description typed for the line being edited becomes the one the write stores.
    void PrendDescriptionSaisie();

    std::unique_ptr<CArticle> m_articles;
    CFactureDoc* m_doc = nullptr;
    CFactureView* m_view = nullptr;
    bool m_lignePricee = false;
    int m_hauteurDefaut = kHauteurDefaut;
    bool m_insertionMultiple = false;
    // Set while the lines split between warehouses are inserted: they open no second split.
    bool m_insertionDepots = false;
    // Set from the write of a line whose item brings linked items until the view has proposed
    // them, with the bulk-insertion flag of that moment.
    bool m_articlesLiesEnCours = false;
    bool m_insertionMultipleSauvee = false;
    // The description typed for the line being edited, until it is written or given up.
    std::optional<std::string> m_descriptionSaisie;
};
