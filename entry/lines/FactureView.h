// The lines tab ("Corps") of a document window: the editable grid of the working copy's lines,
// with its handler (CFactureMsg) that prices, checks and totals each written line, the side
// buttons and the commands of the lines (insert, delete, text line, subtotal lines, moves, item
// card), the document's date and party, and its three totals.
#pragma once

#include "entry/PieceTabView.h"
#include "entry/lines/FactureMsg.h"
#include "entry/tabs/ChampsPiece.h"
#include "entry/tabs/DevisePiece.h"
#include "lists/grid/EGridLayout.h"
#include "tables/base/ChoiceList.h"
#include "windows/bound/EButton.h"
#include "windows/controls/EGrid.h"
#include "windows/frames/ERichEditFormView.h"

#include <vector>

class CFactureView : public tx::entry::PieceTabView<ERichEditFormView> {
    DECLARE_DYNCREATE(CFactureView)
public:
    // Controls of the form.
    enum : UINT {
        kNomTiers = 26311,
        kFicheArticle = 26161,
        kDetailCompose = 26166,
        kTexte = 26154,
        kSousTotal = 26150,
        kAjouter = 26140,
        kSupprimer = 26145,
        kDescendre = 26138,
        kMonter = 26136,
        kGrille = 26742,
        kTotalHT = 27148,
        kTotalTaxes = 27150,
        kTotalTTC = 27149,
        kDate = 25234,
        kTTC = 25064,
        kModeGrossiste = 27578,
        kDepot = 26241,
        kCadreDepot = 28073,
    };
    // Commands of the lines menus.
    enum : UINT {
        kCmdInserer = 20009,
        kCmdSupprimer = 5651,
        kCmdMontants = 6203,
        kCmdMontantsQuantites = 6204,
        kCmdMontantsNombres = 6283,
        kCmdMontantsQuantitesNombres = 6282,
        kCmdTexte = 5618,
        kCmdFicheArticle = 5619,
        kCmdArticlesLies = 20562,
        kCmdProprietes = 5584,
        kCmdMajTVA = 20778,
        kCmdDetailCompose = 6309,
        kCmdAffaire = tx::entry::kCmdAffecteAffaire,
    };
    // The context menus of the lines: sales, purchase and stock documents; the grid heading.
    static constexpr UINT kMenuVente = 4494, kMenuAchat = 4504, kMenuEntete = 4466;
    // The due dates and payments commands an invoice's lines menu takes besides.
    static constexpr UINT kMenuEcheances = 4110;
    // Proposes the linked items of a line: wParam 0 when the line's item was just entered
    // (the line itself comes first among the lines proposed, and replaces the edited one),
    // 1 when asked on a line (which stays); lParam a copy of the line, which the view frees.
    static constexpr UINT kMsgArticlesLies = 1145;
    // Proposes the variants of a master item whose code was typed on a line: by quantity on a
    // purchase or stock document or in wholesale mode (wParam 0), else by the values of its
    // ranges, asked one after the other (wParam 1); lParam a copy of the master's code, which
    // the view frees.
    static constexpr UINT kMsgVariantes = 1144;

    CFactureView();

    // The status bar's pane where the lines show the stock of the focused line's item.
    static constexpr UINT kPaneStock = 6113;

    void OnInitialUpdate() override;
    void OnActivateView(BOOL activate, CView* activated, CView* deactivated) override;
    void ValideGrille() override { m_grille.SaveCurrent(); }
    bool LigneEnCours() const override { return m_grille.IsLineModified(); }
    void SelectDevise(const char* code) override;

    EGrid& GetGrille() { return m_grille; }
    CFactureMsg& GetMsg() { return m_msg; }
    // The kind of the next new line: item, text or subtotal.
    uint8_t& TypeNouvelleLigne() { return m_typeNouvelleLigne; }
    bool MayModifyDescriptions() const { return m_modifDescriptions; }
    // In wholesale mode a master item's code entered on a sales line opens the choice of its
    // variants, as on purchase documents.
    bool IsModeGrossiste() const { return m_modeGrossiste; }

    // The grid's columns: a stored layout of the document kind and price basis, else the
    // default ones.
    void InitColonnes();
    // The column of the reverse-charge VAT code shows while the document is under reverse
    // charge.
    void MajColonneAutoliquidation();
    // A text line at the focused row, its designation to be typed.
    void InsereTexte();
    // A subtotal line at the focused row over the item lines since the previous subtotal;
    // with quantities and counts as asked.
    void InsereSousTotal(bool quantites, bool nombres);
    // Prepared lines inserted at the focused row (after it when it is a written line), each
    // one checked, priced for its quantity and totalled as a typed line. The focused written
    // line then goes, unless `garderLigne`; a new line being typed is given up.
    void InsereLignes(const std::vector<std::vector<unsigned char>>& lignes, bool garderLigne);
    // Moves the focused line up or down among the lines.
    void DeplaceLigne(bool haut);
    // The kit line on which `lignes` is positioned priced at its components' `total` (its unit
    // price of its price basis) and `cout` (its unit cost), when they differ from its own by
    // more than half a cent; the line rewritten and the document's totals following. False
    // when nothing changed.
    bool AjusteLigneForfait(CLigne& lignes, double total, double cout);
    void ShowMenuLignes(int zone, CPoint point);
    // The focused line is a written line with component lines.
    bool AComposants() const;
    // The document's current stock in the status bar, while the pane is this view's; an empty
    // pane for a current line without an item.
    void AfficheStock(bool article = true);
    // The totals under the lines as the document record `piece` holds them.
    void AfficheTotaux(const tx::rec::Piece& piece);

protected:
    void Refresh(LPARAM hint) override;
    void ApplyModifiable(UINT keepEnabled) override;
    void OnInserer();
    void OnAjouter();
    void OnSupprimer();
    void OnMontants() { InsereSousTotal(false, false); }
    void OnMontantsQuantites() { InsereSousTotal(true, false); }
    void OnMontantsNombres() { InsereSousTotal(false, true); }
    void OnMontantsQuantitesNombres() { InsereSousTotal(true, true); }
    void OnSousTotalBouton();
    void OnTexteBouton();
    void OnMonter() { DeplaceLigne(true); }
    void OnDescendre() { DeplaceLigne(false); }
    void OnFicheArticle();
    void OnArticlesLies();
    // The components of the focused line: a kit's edited, a composite's weights.
    void OnDetailCompose();
    void OnDetailComposeBouton();
    // The wholesale mode follows its check box, and is kept for the next sales documents.
    void OnModeGrossiste();
    void OnUpdateDetailCompose(CCmdUI* ui);
    // The VAT update: the method asked, then the document follows the dossier's rates.
    void OnMajTVA();
    // The grid's display properties: its columns, among the fields of the lines.
    void OnProprietes();
    // The deal code of the focused line, stored at once.
    void OnAffecteAffaire();
    void OnUpdateAffecteAffaire(CCmdUI* ui);
    void OnDestroy();
    LRESULT OnMsgArticlesLies(WPARAM wParam, LPARAM lParam);
    LRESULT OnMsgVariantes(WPARAM wParam, LPARAM lParam);
    // The document's price basis or currency changed: a new price basis brings its own columns
    // (its prices are the ones typed), the layout of the former one kept for it.
    LRESULT OnChangementBase(WPARAM wParam, LPARAM lParam);
    void OnUpdateArticlesLies(CCmdUI* ui);
    void OnUpdateModifiable(CCmdUI* ui);
    // A bound control changed (the price basis), or the line's deal: the grid's line is
    // written first, then the document takes the change as from its header.
    LRESULT OnChampModifie(WPARAM control, LPARAM lookup);
    // The currency chosen on the lines becomes the document's, as in its header.
    void OnDevise();
    // The warehouse chosen becomes the document's, when it has one.
    void OnDepot();
    DECLARE_MESSAGE_MAP()

private:
    bool IsVente() const;
    bool PeutModifier() const;
    bool PeutAffecterAffaire() const;
    // A document that may not be changed: the lines menu greys what would change it.
    static void GriseCommandesModification(CMenu& popup);
    // The commands of the due dates and payments, before the sixth item from the menu's end.
    static void AjouteEcheancesReglements(CMenu& popup);
    // The drop-downs of the columns of codes: the document's VAT and parafiscal rates, the
    // weight units.
    void ChoixColonnes();
    // The name of the grid's saved layout: the document kind's and its price basis.
    Chaine CleDisposition() const;
    // The document's subtotal lines and totals computed again over its lines, the grid read
    // again with the line at record `position` focused.
    void RecalculeLignes(int32_t position);

    // The price basis, the currency and, in a dossier of several warehouses, the warehouse of
    // the document, as its header has them.
    void LieBaseDeCalcul(CFactureDoc& doc);
    // The side buttons and the party's name say what they do.
    void SetTips(const CFactureDoc& doc);
    // The warehouse combo shows the document's.
    void SelectDepot();
    // The wholesale mode's check box on a sales document, as last left.
    void InitModeGrossiste(bool vente);
    // Its tooltip says what a click would do.
    void MontreModeGrossiste();
    // The pane of the stock is shown by the lines view last activated, and goes with it.
    void RetirePaneStock();

    // The handler outlives the grid that calls it.
    CFactureMsg m_msg;
    EGrid m_grille;
    // The saved layout of the grid, under the name the document kind and price basis give.
    EGridLayout m_disposition;
    // The name the columns shown were laid out under.
    Chaine m_cleColonnes;
    tx::entry::ChampsPiece m_champs;
    EButton m_modeTTC;
    DevisePiece m_devise;
    CComboBox m_depot;
    // The application's warehouses, each by its index in the application's list.
    ChoiceList m_depots;
    uint8_t m_typeNouvelleLigne = CLigne::kArticle;
    bool m_modifDescriptions = true;
    bool m_modeGrossiste = false;
};
