/*
 * Assembles composed items from their components, or takes them apart, by writing one order with a
 * line per item and a component line for each part used or given back. OnOK settles the warehouse,
 * date and comment, asks for confirmation, runs the optional stock check and then has EcritOrdre
 * write everything in one transaction. EcritOrdre numbers the order through PrepareOrdre, then
 * calls AssembleArticle per item, which calls EcritComposants. These methods share m_articles as a
 * cursor and work on the record it stands on, so it must be positioned before they are called.
 */
#include "stock/assembly/CAssemblageDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/DocumentEffects.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "stock/assembly/CComposantsNonDispo.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/company/PieceKey.h"
#include "tables/items/CComposant.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/CStatArt.h"
#include "tables/stats/SArticleStock.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/ChoixSociete.h"
#include "windows/controls/ProgressDialogs.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CAssemblageDlg, GDialog)

BEGIN_MESSAGE_MAP(CAssemblageDlg, GDialog)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnFieldModified)
ON_BN_CLICKED(CAssemblageDlg::kAssemblage, OnAssemblage)
ON_BN_CLICKED(CAssemblageDlg::kDesassemblage, OnDesassemblage)
ON_BN_CLICKED(CAssemblageDlg::kControle, OnControle)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// "Voulez-vous imprimer la liste des articles composés non disponibles ?"
constexpr uint32_t kImprimerComposes = 5564;

// Not owned. While it is null, CheckDisponibilite takes no further step for shortages that are not
// printed.
SuiteManques* s_suiteManques = nullptr;

// A control the dialog does not have counts as unticked.
bool BoutonCoche(CWnd& dialog, UINT id) {
    CWnd* button = dialog.GetDlgItem(int(id));
    return button != nullptr && button->SendMessage(BM_GETCHECK) != 0;
}

void CocheBouton(CWnd& dialog, UINT id, bool on) {
    if (CWnd* button = dialog.GetDlgItem(int(id)))
        button->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

// Used for the quantities written and for the components' needs in the stock check, so both work
// with the same rounded figures.
double QuantiteArrondie(double quantite) {
    RoundDecimals(quantite, AppContext::Get().precisions.quantite);
    return quantite;
}

} // namespace

CAssemblageDlg::CAssemblageDlg() : GDialog(IDD) {
    m_articles.bSuspendCalc = true;
}

// Keeps a pointer to the caller's list, not a copy, so the list must outlive the dialog; OnOK and
// EcritOrdre walk through it.
CAssemblageDlg::CAssemblageDlg(const std::vector<int32_t>& positions, CWnd* parent)
    : GDialog(IDD, parent), m_positions(&positions),
      m_depot(AppTables::Get().DepotDefaut().c_str()), m_cle(kRegAppUser, "Assemblage") {
    m_articles.bSuspendCalc = true;
}

BOOL CAssemblageDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    EDate today;
    today.Today();
    m_date = CDepot::GetDateMiniInventaire(today, nullptr);
    // The code and designation are shown for a single item only; with several there is no one item
    // to name.
    if (m_positions != nullptr && m_positions->size() == 1 &&
        m_articles.RePos(m_positions->front()) >= 0) {
        SetDlgItemText(int(kCode), std::string(TexteChampZ(m_articles.Rec().Code())).c_str());
        SetDlgItemDataText(int(kDesignation),
                           std::string(TexteChampZ(m_articles.Rec().Designation())).c_str());
    }
    tx::windows::CreateInPlaceOf(m_quantiteEdit, *this, kQuantite);
    m_quantiteEdit.SetFlag(EControl::kImmediateUpdate, true);
    m_quantiteEdit.Bind(kTypeFloat, &m_quantite, 4, 2);
    m_quantiteEdit.ValueInString();
    tx::windows::CreateInPlaceOf(m_dateEdit, *this, kDate);
    m_dateEdit.BindDate(&m_date);
    tx::windows::CreateInPlaceOf(m_commentaireEdit, *this, kCommentaire);
    m_commentaireEdit.SetFlag(EControl::kImmediateUpdate, true);
    m_commentaireEdit.Bind(kTypeZString, m_saisieCommentaire, int(sizeof m_saisieCommentaire));
    m_commentaireEdit.ValueInString();
    // The tick starts from the stored setting, off when there is none.
    m_controle = ERegValue(m_cle, "Controle").GetBool(false);
    CocheBouton(*this, kControle, m_controle);
    ChoisitOperation(true);
    if (m_depots.SubclassDlgItem(kDepots, this)) {
        ChoiceList depots;
        CDepot::FillComboDepots(depots, m_depot.c_str(), false, Chaine(), false);
        tx::windows::Remplit(m_depots, depots);
        // When the list proposes no selection the first entry is taken.
        m_depots.SetCurSel(depots.GetCurSel() >= 0 ? depots.GetCurSel() : 0);
    }
    // One warehouse: the default one, not offered.
    const bool plusieursDepots = AppTables::Get().PlusieursDepots();
    for (const UINT id : {kDepots, kDepotsLibelle})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(plusieursDepots ? SW_SHOW : SW_HIDE);
    // OK is available only for a quantity other than zero; OnFieldModified keeps this up as the
    // user types.
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(m_quantite != 0);
    return TRUE;
}

// The edit tells of its new value before it stores it: stored first, so OK follows it.
LRESULT CAssemblageDlg::OnFieldModified(WPARAM wParam, LPARAM) {
    // Only the quantity decides whether OK is available; the date and the comment are stored in
    // OnOK.
    if (wParam == kQuantite) {
        m_quantiteEdit.StoreValue();
        if (CWnd* ok = GetDlgItem(IDOK))
            ok->EnableWindow(m_quantite != 0);
    }
    return 0;
}

void CAssemblageDlg::OnAssemblage() {
    ChoisitOperation(true);
}

void CAssemblageDlg::OnDesassemblage() {
    ChoisitOperation(false);
}

// Keeps the two operation buttons opposite to each other and rewords the check box, since
// assembling needs stock of the components and taking apart needs stock of the composed items.
void CAssemblageDlg::ChoisitOperation(bool assemblage) {
    m_assemblage = assemblage;
    CocheBouton(*this, kAssemblage, assemblage);
    CocheBouton(*this, kDesassemblage, !assemblage);
    SetDlgItemText(
        int(kControle),
        ResourceText(m_assemblage ? ids::kControleComposants : ids::kControleComposes).c_str());
}

void CAssemblageDlg::OnControle() {
    m_controle = BoutonCoche(*this, kControle);
}

void CAssemblageDlg::OnOK() {
    // The combo's entries are the warehouse list's from its second entry on.
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    // Choice 0 stands for depots[1], choice 1 for depots[2]. Without a valid choice m_depot keeps
    // the default warehouse set by the constructor.
    if (const int choix = m_depots.GetCurSel(); choix >= 0 && size_t(choix) + 1 < depots.size())
        m_depot = depots[size_t(choix) + 1].code.c_str();
    m_dateEdit.StoreValue();
    m_commentaireEdit.StoreValue();
    // The edit writes into the fixed buffer; the order's lines take their label from this copy.
    m_commentaire = m_saisieCommentaire;
    // A refused date leaves the dialog open for another one.
    if (!CDepot::CheckDateInventaire(this, m_depot.c_str(), m_date, true))
        return;
    const Chaine caption(GetWindowText().c_str());
    if (::TaskMessageBox(this, ResourceText(ids::kConfirmezOperation), kTaskYes | kTaskNo, &caption,
                         TaskIcon::Information, 0) != kResultYes)
        return;
    // The check comes before any writing, so a shortage ends the dialog as cancelled with no order
    // and no number used.
    if (m_controle) {
        CProgressClientIcon progress(kIconeProgression);
        progress.Create(nullptr);
        // One step per position, matching the one StepIt that Manques makes for each.
        progress.ShowProgressBar(true, int(m_positions->size()));
        const bool disponible = CheckDisponibilite(m_assemblage, double(m_quantite), m_articles,
                                                   m_depot, &progress, m_positions);
        progress.DestroyWindow();
        if (!disponible) {
            EndDialog(IDCANCEL);
            return;
        }
    }
    if (!EcritOrdre())
        ::TaskMessageBox(this, ResourceText(ids::kAssemblageEchec), kTaskOk, nullptr,
                         TaskIcon::Error, 0);
    GDialog::OnOK();
}

// One transaction for the whole order: a failed write leaves nothing of it, the number
// included.
bool CAssemblageDlg::EcritOrdre() {
    CPiece ordre;
    TableTransaction transaction(ordre);
    bool ok = transaction.Started();
    bool numerote = false;
    int32_t numLigne = 1;
    for (const int32_t pos : *m_positions) {
        // Only composed items have something to assemble.
        if (!ok || m_articles.RePos(pos) < 0 || !Retenu(m_articles.Rec()))
            continue;
        // The number is drawn at the first item that qualifies, so a selection without any uses up
        // no number and writes no order, yet still counts as a success.
        if (!numerote)
            ok = numerote = PrepareOrdre(ordre, m_depot, this);
        ok = ok && AssembleArticle(m_assemblage, ordre, numLigne, m_depot);
    }
    // The order itself is saved last, once its lines are in; they already carry its key from the
    // buffer that PrepareOrdre filled.
    if (ok && numerote)
        ok = ordre.SavePiece() >= 0;
    return transaction.Finish(ok);
}

// Draws the next number and fills the order's buffer without saving it. It must succeed before
// AssembleArticle, which copies the key from that buffer. False when the company record cannot be
// read or no number is obtained.
bool CAssemblageDlg::PrepareOrdre(CPiece& ordre, const std::string& depot, CWnd* parent) {
    CSociete societe;
    sNumeroPiece numero;
    if (societe.ReadSociete() < 0 ||
        !societe.GetNextNumPiece(parent, tx::documents::kOrdreFabrication, &numero, true))
        return false;
    ordre.InitBuffer();
    tx::rec::Piece piece = ordre.Rec();
    piece.SetTypePiece(tx::documents::kOrdreFabrication);
    // The prefix may fill its whole array with no closing zero, so its length is bounded by the
    // array's size.
    piece.SetPrefixe(
        std::string_view(numero.prefixe, strnlen(numero.prefixe, sizeof numero.prefixe)));
    piece.SetNumero(numero.numero);
    piece.SetDatePiece(m_date);
    piece.SetCodeDevise(societe.Rec().CodeDevise());
    piece.SetCodeDepot(depot.c_str());
    return true;
}

// Writes the line of the item m_articles stands on, then its components. numLigne moves on only
// after success, so the lines are numbered 1, 2, 3 without gaps even when items in between are
// skipped.
bool CAssemblageDlg::AssembleArticle(bool assemblage, CPiece& ordre, int32_t& numLigne,
                                     const std::string& depot) {
    CLigne& lignes = *ordre.Lignes();
    lignes.InitBuffer();
    tx::rec::Ligne ligne = lignes.Rec();
    // Copies the order's key as raw bytes, which relies on both records beginning with the same
    // sPieceKey layout; a change to one must be made to the other.
    std::memcpy(ligne.Data(), ordre.GetBuffer(), sizeof(sPieceKey));
    ligne.SetNumLigne(numLigne);
    ligne.SetTypeLigne(CLigne::kArticle);
    ligne.SetCodeArticle(m_articles.Rec().Code());
    ligne.SetCodeDepot(depot.c_str());
    ligne.SetDateLigne(m_date);
    lignes.InitFromArticleStock(m_articles, tx::documents::kOrdreFabrication);
    ligne.SetLibelleMouvement(m_commentaire);
    const double quantite = QuantiteArrondie(m_quantite);
    // The composed item comes in when assembled and goes out when taken apart; EcritComposants
    // gives its lines the opposite sign.
    ligne.SetQuantite(assemblage ? quantite : -quantite);
    // Posted as the stock window posts its lines, which deleting the order takes back.
    if (!DocumentEffects::Get().PosteLigne(lignes.GetBuffer(), ordre.GetBuffer(), true) ||
        lignes.Insert() < 0 || !EcritComposants(assemblage, ordre, numLigne, depot))
        return false;
    ++numLigne;
    return true;
}

// Writes a component line for each entry in the item's composition, numbered from 1 again for
// every item. The first failure returns false, and EcritOrdre then finishes the transaction as
// failed.
bool CAssemblageDlg::EcritComposants(bool assemblage, CPiece& ordre, int32_t numLigne,
                                     const std::string& depot) {
    CComposant composants;
    composants.SetReadLinks(false);
    composants.SetRangeArticle(TexteChampZ(m_articles.Rec().Code()));
    CLigneComp& lignes = *ordre.LignesComp();
    tx::stats::SArticleStock stock;
    int16_t rang = 0;
    for (int32_t pos = composants.GetFirst(); pos >= 0; pos = composants.GetNext()) {
        const tx::rec::Composant c = composants.Rec();
        // A component whose item cannot be read gets no line and takes no number, as rang is
        // raised further down.
        if (!stock.LitArticle(c.CodeArticle()))
            continue;
        lignes.InitBuffer();
        tx::rec::LigneComp comp = lignes.Rec();
        std::memcpy(comp.Data(), ordre.GetBuffer(), sizeof(sPieceKey));
        comp.SetNumLigne(numLigne);
        comp.SetNumComposant(++rang);
        comp.SetCodeArticle(c.CodeArticle());
        comp.SetDesignation(stock.articles.Rec().Designation());
        // Multiplied first, rounded after. For 2 items with 3 of a component each, assembling
        // writes -6 here beside the item's +2, and taking apart writes +6 beside -2.
        const double quantite = QuantiteArrondie(double(m_quantite) * c.Quantite());
        comp.SetQuantite(assemblage ? -quantite : quantite);
        comp.SetDateLigne(m_date);
        comp.SetCodeDepot(depot.c_str());
        comp.SetCodeDevise(ordre.Rec().CodeDevise());
        comp.SetPrixRevient(stock.articles.Rec().PxRevient());
        comp.SetLibelleMouvement(m_commentaire);
        // The posting writes the cost it used into the component, kept for taking it back.
        if (!stock.MajStatsLigneComp(comp, comp.Quantite(), 0, true) || lignes.Insert() < 0)
            return false;
    }
    return true;
}

// Type 1 is a composed item, and its supplier must pass the dialog's filter. EcritOrdre and
// Manques both ask this, so the check covers the same items as the order.
bool CAssemblageDlg::Retenu(const tx::rec::Article& article) const {
    return article.TypeArticle() == 1 && m_fournisseurs.Admet(TexteChampZ(article.CodeFourn()));
}

// With a single warehouse the stock on the item's record is enough; with several, the quantity is
// worked out from the statistics for the given warehouse.
double CAssemblageDlg::Stock(CArticle& article, const std::string& depot) {
    if (!AppTables::Get().PlusieursDepots())
        return article.Rec().StockReel();
    tx::stats::CStatArt stats(0, false);
    return tx::stats::CalculePeriode(stats, TexteChampZ(article.Rec().Code()), depot, EDate(),
                                     EDate())
        .stock.qte;
}

// Lists what the operation would lack, without writing anything. Null positions mean every item of
// the table. The walk moves `articles`, so a caller must position it again before relying on its
// current record.
std::vector<ManqueAssemblage> CAssemblageDlg::Manques(bool assemblage, double quantite,
                                                      CArticle& articles, const std::string& depot,
                                                      IProgressDlg* progress,
                                                      const std::vector<int32_t>* positions) {
    std::vector<ManqueAssemblage> manques;
    // An item is listed once, at the first operation it cannot serve.
    const auto manque = [&](CArticle& article, double besoin) {
        // Items already listed are looked for first, which spares them another stock calculation.
        const std::string_view code = TexteChampZ(article.Rec().Code());
        for (const ManqueAssemblage& m : manques)
            if (m.article == code)
                return;
        const double stock = Stock(article, depot);
        // A stock equal to the need is enough: with 6 needed, 6 passes and 5 is listed.
        if (stock < besoin)
            manques.push_back({std::string(TexteChampZ(article.Rec().Code())),
                               std::string(TexteChampZ(article.Rec().Designation())), stock,
                               besoin});
    };
    // A second cursor for the components, so that `articles` stays on the composed item while its
    // composition is read.
    CArticle composant;
    composant.bSuspendCalc = true;
    const auto examine = [&] {
        const tx::rec::Article a = articles.Rec();
        if (!Retenu(a))
            return;
        if (progress != nullptr)
            progress->SetTexts(std::string(TexteChampZ(a.Code())).c_str(),
                               std::string(TexteChampZ(a.Designation())).c_str());
        // Taking apart uses up the composed item itself, so its own stock must cover the quantity
        // and the components are not looked at.
        if (!assemblage) {
            manque(articles, quantite);
            return;
        }
        CComposant composants;
        composants.SetReadLinks(false);
        composants.SetRangeArticle(TexteChampZ(a.Code()));
        // Components whose item is not found are passed over. Those that IsNonStocke reports are
        // left out only when positions are given; a walk of the whole table counts them too.
        for (int32_t c = composants.GetFirst(); c >= 0; c = composants.GetNext())
            if (composant.GetEqualCode(TexteChampZ(composants.Rec().CodeArticle())) >= 0 &&
                (positions == nullptr || !composant.IsNonStocke(false)))
                manque(composant, QuantiteArrondie(quantite * composants.Rec().Quantite()));
    };
    if (positions == nullptr)
        for (int32_t pos = articles.GetFirst(); pos >= 0; pos = articles.GetNext())
            examine();
    else
        for (const int32_t pos : *positions) {
            // The bar moves on even for a position that cannot be read, so it still reaches its
            // total.
            if (articles.RePos(pos) >= 0)
                examine();
            if (progress != nullptr)
                progress->StepIt();
        }
    return manques;
}

// The object is not taken over: it must live until another one, or null, is set in its place.
void CAssemblageDlg::SetSuiteManques(SuiteManques* suite) {
    s_suiteManques = suite;
}

// True only when nothing is missing. Otherwise the user is offered what to do about the shortages,
// and the result is false whatever the answer, so OnOK never goes on to write the order.
bool CAssemblageDlg::CheckDisponibilite(bool assemblage, double quantite, CArticle& articles,
                                        const std::string& depot, IProgressDlg* progress,
                                        const std::vector<int32_t>* positions) {
    const std::vector<ManqueAssemblage> manques =
        Manques(assemblage, quantite, articles, depot, progress, positions);
    if (manques.empty())
        return true;
    std::vector<tx::stock::ComposantIndisponible> liste;
    for (const ManqueAssemblage& m : manques)
        liste.push_back({m.article, quantite, m.besoin, depot});
    // Missing composed items can only be printed; the dialog with the other choices is for missing
    // components.
    if (!assemblage) {
        if (::TaskMessageBox(nullptr, tx::core::ResourceText(kImprimerComposes), kTaskYes | kTaskNo,
                             nullptr, TaskIcon::Information, 0) == kResultYes)
            tx::stock::ImprimeComposants(std::move(liste), true);
        return false;
    }
    CComposantsNonDispo choix;
    if (choix.DoModal() != IDOK)
        return false;
    // Printing comes before the other choices and takes the list over; the other branch still has
    // it whole and passes it to Reappro or BonEntree.
    if (choix.Imprimer())
        tx::stock::ImprimeComposants(std::move(liste), false);
    else if (s_suiteManques != nullptr)
        choix.Reappro() ? s_suiteManques->Reappro(liste) : s_suiteManques->BonEntree(liste);
    return false;
}
