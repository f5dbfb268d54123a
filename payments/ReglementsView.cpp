// The customer and supplier payments windows.
#include "payments/ReglementsView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CPiece.h"
#include "dossier/DossierApp.h"
#include "lists/grid/ListItems.h"
#include "payments/AffectPaiementDlg.h"
#include "payments/AffectReglDlg.h"
#include "payments/PaymentMenus.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "payments/SolderEcheancierDlg.h"
#include "platform/ui/Frame.h"
#include "platform/ui/RestrictedAccess.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/company/AppTables.h"
#include "tables/parties/PartyKeys.h"
#include "tables/parties/PartyLock.h"
#include "tables/payments/IgnoreReglements.h"
#include "tables/payments/LignesReglements.h"
#include "tables/payments/PointageGlobal.h"
#include "windows/CardView.h"

#include <QBrush>
#include <QPalette>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ids = tx::res::ids;
using tx::montants::Exact;
using namespace tx::payments;

IMPLEMENT_DYNAMIC(CReglementsView, CFichiersView)
IMPLEMENT_DYNCREATE(CReglementsClientView, CReglementsView)
IMPLEMENT_DYNCREATE(CReglementsFournView, CReglementsView)

BEGIN_MESSAGE_MAP(CReglementsView, CFichiersView)
ON_WM_DESTROY()
ON_BN_CLICKED(CReglementsView::kValiderLigne, OnValiderLigne)
ON_COMMAND(CReglementsView::kInserer, OnInserer)
ON_COMMAND(CReglementsView::kSupprimer, OnSupprimer)
ON_COMMAND(CReglementsView::kEcheances, OnEcheances)
ON_UPDATE_COMMAND_UI(CReglementsView::kEcheances, OnUpdateEcheances)
ON_COMMAND(CReglementsView::kToutPointer, OnToutPointer)
ON_UPDATE_COMMAND_UI(CReglementsView::kToutPointer, OnUpdateToutPointer)
ON_COMMAND(CReglementsView::kToutDepointer, OnToutDepointer)
ON_UPDATE_COMMAND_UI(CReglementsView::kToutDepointer, OnUpdateToutDepointer)
ON_COMMAND(CReglementsView::kDepointageGlobal, OnDepointageGlobal)
ON_COMMAND(CReglementsView::kDepointageSelection, OnDepointageSelection)
ON_UPDATE_COMMAND_UI(CReglementsView::kDepointageSelection, OnUpdateDepointageSelection)
ON_COMMAND(CReglementsView::kTriParDate, OnTriParDate)
ON_UPDATE_COMMAND_UI(CReglementsView::kTriParDate, OnUpdateTriParDate)
ON_COMMAND(CReglementsView::kDebloquerRemise, OnDebloquerRemise)
ON_UPDATE_COMMAND_UI(CReglementsView::kDebloquerRemise, OnUpdateDebloquerRemise)
ON_COMMAND(CReglementsView::kRecalculSoc, OnRecalculSoc)
ON_COMMAND(CReglementsView::kIgnorerPeriode, OnIgnorerPeriode)
ON_COMMAND(CReglementsView::kRetablirPeriode, OnRetablirPeriode)
ON_COMMAND(CReglementsView::kIgnorerLigne, OnIgnorerLigne)
ON_COMMAND(CReglementsView::kRetablirLigne, OnRetablirLigne)
ON_COMMAND(CReglementsView::kRetablirTout, OnRetablirTout)
ON_UPDATE_COMMAND_UI(CReglementsView::kRecalculSoc, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kIgnorerPeriode, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kRetablirPeriode, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kIgnorerLigne, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kRetablirLigne, OnUpdateClientSeul)
ON_UPDATE_COMMAND_UI(CReglementsView::kRetablirTout, OnUpdateClientSeul)
ON_COMMAND(CReglementsView::kImprimerPaiements, OnImprimerPaiements)
ON_COMMAND(CReglementsView::kImprimerEcheancier, OnImprimerEcheancier)
ON_WM_CONTEXTMENU()
ON_CBN_SELCHANGE(CReglementsView::kDevise, OnChangeDevise)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnModificationControle)
// A payment is written and deleted by its line, never by the card's commands.
ON_UPDATE_COMMAND_UI(ID_CARD_NEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_SAVE_AND_NEW, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_RESTORE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateDisabled)
ON_UPDATE_COMMAND_UI(ID_CARD_DUPLICATE, OnUpdateDisabled)
END_MESSAGE_MAP()

namespace {

// The grid's columns: date, method, amount and currency of the payment, amount in the
// documents currency, pointing number, label.
constexpr const char* kColonnes =
    "DatePaiement,CodeModeRegl,MontantDevise,CodeDevise,Montant,NumLettrage,Texte";
// The documents whose payments are assigned to due dates: customer and supplier invoices.
constexpr int8_t kFactureAffectableClient = 23, kFactureAffectableFourn = 12;
constexpr const char* kValeurFiltre = "Filtre";
constexpr const char* kValeurTriParDate = "Tri par Date";
// The restricted operation of unpointing, by side.
constexpr const char* kDepointageClient = "Tarlen.DepointageReglementsClient";
constexpr const char* kDepointageFournisseur = "Tarlen.DepointageReglementsFournisseur";
constexpr const char* kRemiseClient = "Tarlen.RemiseEnBanqueReglementClient";
constexpr const char* kRemiseFournisseur = "Tarlen.RemiseEnBanqueReglementFournisseur";

} // namespace

CReglementsView::CReglementsView(UINT templateId, uint8_t cote) : CFichiersView(templateId) {
    m_fenetre.cote = cote;
    m_baseTitle = tx::core::ResourceText(ids::kOngletReglements);
}

CReglementsView::~CReglementsView() = default;

CReglementsClientView::CReglementsClientView() : CReglementsView(kTemplate, 0) {}
CReglementsFournView::CReglementsFournView() : CReglementsView(kTemplate, 2) {}

void CReglementsView::OnInitialUpdate() {
    CFichiersView::OnInitialUpdate();
    // The window stays on its third party whatever the list's current row becomes.
    SetSynchronised(false);
    const unsigned char* tiers = GetRecordBuffer();
    if (tiers == nullptr)
        return;
    Chaine devise;
    if (m_fenetre.cote == tx::parties::kClient) {
        const tx::rec::Client c(const_cast<unsigned char*>(tiers));
        m_fenetre.code = std::string(c.sCliCode());
        m_titreTiers = TexteChampFixe(c.sCliCode()) + " - " + TexteChampFixe(c.sCliRaisonSoc());
        devise = TexteChampFixe(c.CodeDevise());
    } else {
        const tx::rec::Fourn f(const_cast<unsigned char*>(tiers));
        m_fenetre.code = std::string(f.sFrnCode());
        m_titreTiers = TexteChampFixe(f.sFrnCode()) + " - " + TexteChampFixe(f.sFrnRaisonSoc());
        devise = TexteChampFixe(f.CodeDevise());
    }
    m_fenetre.devise = (devise.IsEmpty() ? AppTables::Get().DeviseDossier() : devise).c_str();
    if (!VerrouilleTiers()) {
        m_refusee = true;
        if (CFrameWnd* cadre = GetParentFrame())
            cadre->PostMessage(WM_CLOSE);
        return;
    }
    m_cle.SetKey(kRegAppUser,
                 tx::core::ResourceText(m_fenetre.cote == 0 ? ids::kCleReglementsClients
                                                            : ids::kCleReglementsFourn));
    m_verrou = tx::payments::OpenLock(m_fenetre.cote == 0 ? ids::kLockCustomerPayments
                                                          : ids::kLockSupplierPayments);
    InitDevises();
    InitPeriode();
    InitOnglets();
    tx::lists::CreateInPlaceOf(m_dateLigne, *this, kDateLigne);
    m_dateLigne.BindDate(&m_dateSaisie);
    if (CWnd* place = GetDlgItem(kGrille); place && !m_lignes.IsWindow()) {
        m_lignes.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, kGrille + 1);
        // The grid fills its place, which follows the window's size.
        auto* layout = new QVBoxLayout(place->GetWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_lignes.GetWidget());
        m_lignes.SetColumns(&m_paiements, Chaine(kColonnes));
        if (auto* tree = qobject_cast<QTreeWidget*>(m_lignes.GetWidget())) {
            QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree,
                             [this] { ChargeLigne(); });
            // A double-click on a line opens its assignment, when the command is open.
            QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree, [this] {
                if (PeutAffecter())
                    OnEcheances();
            });
        }
    }
    UpdateTitle();
    OnInserer();
    Actualise();
}

bool CReglementsView::VerrouilleTiers() {
    m_tiers = LockPartyOrSay(m_fenetre.cote, m_fenetre.code, this);
    return m_tiers != nullptr;
}

void CReglementsView::OnUpdate(CView*, LPARAM, CObject*) {
    // The window shows the third party it was opened on.
}

void CReglementsView::UpdateTitle() {
    m_keyText = m_titreTiers.IsEmpty() ? nullptr : m_titreTiers.c_str();
    CFichiersView::UpdateTitle();
}

void CReglementsView::InitDevises() {
    if (!m_devises.SubclassDlgItem(kDevise, this))
        return;
    std::vector<Chaine> codes;
    for (const InfoDevise& info : AppTables::Get().ListeDevises)
        if (info.taux != 0)
            codes.push_back(info.code);
    if (std::find(codes.begin(), codes.end(), Chaine(m_fenetre.devise.c_str())) == codes.end())
        codes.insert(codes.begin(), Chaine(m_fenetre.devise.c_str()));
    for (const Chaine& code : codes) {
        const int index = m_devises.AddString(code.c_str());
        if (code == Chaine(m_fenetre.devise.c_str()))
            m_devises.SetCurSel(index);
    }
}

void CReglementsView::InitPeriode() {
    if (!AvecPeriode()) {
        // Supplier payments are listed whatever their date.
        m_fenetre.du = EDate(1, 1, 1900);
        m_fenetre.au = EDate(31, 12, 9999);
        return;
    }
    m_periode.Cree(*this, m_cle, tx::core::ResourceText(ids::kCleReglementsClients).c_str());
    m_fenetre.du = m_periode.Du();
    m_fenetre.au = m_periode.Au();
    m_triParDate = ERegValue(m_cle, kValeurTriParDate).GetBool(false);
}

void CReglementsView::InitOnglets() {
    tx::lists::CreateInPlaceOf(m_onglets, *this, kOnglets);
    const uint32_t textes[] = {ids::kTousLesDepots, ids::kOngletPointes, ids::kOngletNonPointes,
                               m_fenetre.cote == 0 ? ids::kOngletRemisEnBanque
                                                   : ids::kOngletDecaisses,
                               m_fenetre.cote == 0 ? ids::kOngletADeposer : ids::kOngletADecaisser};
    for (uint32_t texte : textes)
        m_onglets.InsertItem(m_onglets.GetItemCount(), tx::core::ResourceText(texte).c_str());
    int32_t onglet = ERegValue(m_cle, kValeurFiltre).Get(int32_t(kOngletTous));
    if (onglet < kOngletTous || onglet > kOngletADeposer)
        onglet = kOngletTous;
    m_onglet = uint8_t(onglet);
    m_onglets.SetCurSel(onglet - 1);
}

void CReglementsView::Actualise() {
    m_paiements.SetFenetre(&m_fenetre, m_onglet);
    AppliqueOnglet(m_paiements, m_fenetre, m_onglet, m_triParDate);
    if (m_lignes.IsWindow()) {
        m_lignes.Fill();
        GriseLignesIgnorees();
    }
    m_totaux = CalcTotauxReglements(m_fenetre, m_triParDate);
    AfficheTotaux();
}

void CReglementsView::AfficheTotaux() {
    const std::pair<UINT, const ECurrency*> totaux[] = {{kTotalDu, &m_totaux.du},
                                                        {kTotalPaye, &m_totaux.paye},
                                                        {kEcart, &m_totaux.ecart},
                                                        {kPointeDu, &m_totaux.pointeDu},
                                                        {kPointePaye, &m_totaux.pointePaye},
                                                        {kEcartPointe, &m_totaux.ecartPointe}};
    for (const auto& [id, montant] : totaux)
        SetDlgItemText(id, TexteMontant(*montant).c_str());
    // The balance as the third party's record keeps it, read again after the writes.
    // The party's table class computes the balance when it reads the record.
    const std::unique_ptr<EDataTable> tiers =
        DossierApp::AllocTable(uint32_t(tx::parties::PartyTable(m_fenetre.cote)));
    const auto code = tx::parties::CodeKey(m_fenetre.code);
    ECurrency solde;
    if (tiers && tiers->GetEqual(0, code.data(), int(code.size())) >= 0)
        solde = Exact(m_fenetre.cote == 0 ? tx::rec::Client(tiers->GetBuffer()).Encours()
                                          : tx::rec::Fourn(tiers->GetBuffer()).Solde());
    SetDlgItemText(kSoc, TexteMontant(solde).c_str());
}

void CReglementsView::GriseLignesIgnorees() {
    auto* tree = qobject_cast<QTreeWidget*>(m_lignes.GetWidget());
    if (tree == nullptr || m_fenetre.cote != 0)
        return;
    const QBrush fond = tree->palette().brush(QPalette::Inactive, QPalette::Mid);
    CPaiement paiements;
    for (int i = 0; i < m_lignes.GetItemCount(); ++i) {
        QTreeWidgetItem* ligne = tree->topLevelItem(i);
        if (ligne == nullptr || paiements.RePos(m_lignes.GetItemPosition(i)) < 0 ||
            paiements.Rec().Ignoree() == 0)
            continue;
        for (int colonne = 0; colonne < ligne->columnCount(); ++colonne)
            ligne->setBackground(colonne, fond);
    }
}

int32_t CReglementsView::LigneSelectionnee() {
    const PUniqueT<int> selection = m_lignes.GetSelected();
    return selection.GetSize() > 0 ? int32_t(selection[0]) : -1;
}

void CReglementsView::OnInserer() {
    m_ligneEditee = -1;
    m_dateSaisie = Aujourdhui();
    m_dateLigne.SendMessage(tx::windows::kMsgRedisplay);
    SetDlgItemText(kModeLigne, "");
    SetDlgItemText(kMontantLigne, "");
    SetDlgItemText(kLibelleLigne, "");
}

void CReglementsView::ChargeLigne() {
    const int32_t pos = LigneSelectionnee();
    CPaiement paiements;
    if (pos < 0 || paiements.RePos(pos) < 0)
        return;
    const tx::rec::Paiement p = paiements.Rec();
    m_ligneEditee = pos;
    m_dateSaisie = p.DatePaiement();
    m_dateLigne.SendMessage(tx::windows::kMsgRedisplay);
    SetDlgItemText(kModeLigne, TexteChampFixe(p.CodeModeRegl()).c_str());
    SetDlgItemText(kMontantLigne, TexteMontant(Exact(p.MontantDevise())).c_str());
    SetDlgItemText(kLibelleLigne, TexteChampFixe(p.Texte()).c_str());
}

void CReglementsView::OnValiderLigne() {
    if (!EcrireLigneSaisie())
        return;
    Actualise();
    OnInserer();
}

bool CReglementsView::EcrireLigneSaisie() {
    CPaiement paiements;
    const bool nouvelle = m_ligneEditee < 0;
    if (nouvelle)
        PrepareNouvelleLigne(paiements, m_fenetre);
    else if (paiements.RePos(m_ligneEditee) < 0)
        return false;
    tx::rec::Paiement p = paiements.Rec();
    Chaine mode(GetDlgItemText(kModeLigne).c_str());
    Chaine texteMontant(GetDlgItemText(kMontantLigne).c_str());
    Chaine libelle(GetDlgItemText(kLibelleLigne).c_str());
    ECurrency montant;
    montant.Parse(texteMontant.c_str());
    montant.Round(tx::montants::Decimales());
    // A remitted line changes no more; a pointed one, or one the accounting holds, keeps its
    // amount.
    if (p.RemisEnBanque() != 0 ||
        ((p.NumLettrage() != 0 || TransfereeCompta(p)) && montant != Exact(p.MontantDevise())))
        return false;
    if (!m_dateSaisie.IsValid())
        m_dateSaisie = Aujourdhui();
    p.SetDatePaiement(m_dateSaisie);
    mode.MakeUpper();
    p.SetCodeModeRegl(mode.c_str());
    p.SetMontantDevise(montant.ToDouble());
    p.SetTexte(libelle.c_str());
    if (p.CodeDeviseRef().empty())
        p.SetCodeDeviseRef(m_fenetre.devise);
    CalculeMontantPiece(paiements);
    // A zero amount or an unknown method leaves the line in the entry row, unwritten.
    const int32_t pos = EcrireLigne(paiements, m_ligneEditee);
    if (pos < 0)
        return false;
    if (nouvelle)
        ProposePointage(pos);
    return true;
}

void CReglementsView::ProposePointage(int32_t pos) {
    CPaiement paiements;
    if (paiements.RePos(pos) < 0)
        return;
    const std::vector<int32_t> candidates =
        EcheancesDuMontant(m_fenetre, Exact(paiements.Rec().Montant()));
    int32_t choisie = -1;
    if (candidates.size() == 1) {
        CGEcheance echeances;
        if (echeances.RePos(candidates[0]) < 0)
            return;
        const tx::rec::GEcheance e = echeances.Rec();
        Chaine question;
        question.FormatRes(ids::kProposePointage, TexteChampFixe(e.Prefixe()).c_str(),
                           long(e.Numero()), TexteDate(e.DatePiece()).c_str());
        const Chaine titre = tx::core::ResourceText(ids::kPointageReglement);
        if (TaskMessageBox(this, titre, kTaskYes | kTaskNo, &question, TaskIcon::Information, 0) ==
            kResultYes)
            choisie = candidates[0];
    } else if (candidates.size() > 1) {
        CAffectReglDlg choix(paiements.GetBuffer(), candidates, m_cle, this);
        if (choix.DoModal() == IDOK)
            choisie = choix.GetPosition();
    }
    if (choisie < 0)
        return;
    const bool copie = ERegValue(m_cle, kValeurCopie).GetBool(false);
    PointeLigne(paiements, pos, choisie, copie);
}

void CReglementsView::OnSupprimer() {
    const int32_t pos = LigneSelectionnee();
    CPaiement paiements;
    if (pos < 0 || paiements.RePos(pos) < 0)
        return;
    switch (VerifieSuppression(paiements)) {
    case RefusSuppression::Transferee:
        TaskMessageBox(this, tx::core::ResourceText(ids::kLigneTransferee), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    case RefusSuppression::Remise:
        TaskMessageBox(
            this,
            tx::core::ResourceText(m_fenetre.cote == 0 ? ids::kLigneDeposee : ids::kLigneDecaissee),
            kTaskOk, nullptr, TaskIcon::Error, 0);
        return;
    case RefusSuppression::LieePiece: {
        CPiece pieces;
        sPieceKey cle;
        std::memcpy(&cle, paiements.GetBuffer() + tx::rec::Paiement::kTypePieceOffset, sizeof cle);
        Chaine contenu;
        contenu.FormatRes(ids::kReglementLiePiece,
                          pieces.GetEqualPiece(cle) >= 0 ? pieces.GetTitre(false).c_str() : "");
        TaskMessageBox(this, tx::core::ResourceText(ids::kSuppressionImpossible), kTaskOk, &contenu,
                       TaskIcon::Error, 0);
        return;
    }
    case RefusSuppression::Pointee:
        return;
    case RefusSuppression::Aucun:
        break;
    }
    if (SupprimeLigne(paiements, pos)) {
        Actualise();
        OnInserer();
    }
}

void CReglementsView::OnEcheances() {
    ValideLigneCourante();
    const int32_t pos = LigneSelectionnee();
    CPaiement paiements;
    if (pos >= 0 && paiements.RePos(pos) >= 0) {
        // A payment entered on another document than an invoice is not assigned from here.
        const int8_t piece = paiements.Rec().TypePiece();
        if (piece != 0 &&
            piece != (m_fenetre.cote == 0 ? kFactureAffectableClient : kFactureAffectableFourn))
            return;
    }
    CAffectPaiementDlg dialogue(m_fenetre, pos, this);
    dialogue.DoModal();
    Actualise();
}

bool CReglementsView::PeutAffecter() const {
    return m_totaux.du != ECurrency() && !m_totaux.pointageGlobal;
}

void CReglementsView::OnUpdateEcheances(CCmdUI* pCmdUI) {
    pCmdUI->Enable(PeutAffecter());
}

void CReglementsView::ValideLigneCourante() {
    if (!GetDlgItemText(kMontantLigne).empty() && EcrireLigneSaisie())
        OnInserer();
}

void CReglementsView::OnToutPointer() {
    ValideLigneCourante();
    PointageGlobal(m_fenetre).ToutPointer();
    Actualise();
}

void CReglementsView::OnUpdateToutPointer(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_totaux.ToutPointable());
}

void CReglementsView::OnToutDepointer() {
    ValideLigneCourante();
    PointageGlobal(m_fenetre).ToutDepointer(m_totaux.pointageGlobal);
    Actualise();
}

void CReglementsView::OnUpdateToutDepointer(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_totaux.pointeDu != ECurrency() || m_totaux.pointePaye != ECurrency());
}

void CReglementsView::OnDepointageGlobal() {
    if (!tx::ui::CanEnterRestrictedAccess(m_fenetre.cote == 0 ? kDepointageClient
                                                              : kDepointageFournisseur))
        return;
    ValideLigneCourante();
    PointageGlobal(m_fenetre).DepointageGlobal();
    Actualise();
}

void CReglementsView::OnDepointageSelection() {
    const int32_t pos = LigneSelectionnee();
    if (m_fenetre.cote != 0 || pos < 0 || !tx::ui::CanEnterRestrictedAccess(kDepointageClient))
        return;
    PointageGlobal(m_fenetre).DepointerSelection(pos);
    Actualise();
}

void CReglementsView::OnUpdateDepointageSelection(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_fenetre.cote == 0 && LigneSelectionnee() >= 0);
}

void CReglementsView::OnTriParDate() {
    if (!AvecPeriode())
        return;
    m_triParDate = !m_triParDate;
    Actualise();
}

void CReglementsView::OnUpdateTriParDate(CCmdUI* pCmdUI) {
    pCmdUI->Enable(AvecPeriode());
    pCmdUI->SetCheck(m_triParDate ? 1 : 0);
}

void CReglementsView::OnDebloquerRemise() {
    const int32_t pos = LigneSelectionnee();
    if (tx::ui::CanEnterRestrictedAccess(m_fenetre.cote == 0 ? kRemiseClient
                                                             : kRemiseFournisseur) &&
        pos >= 0)
        IgnoreReglements(m_fenetre).DebloquerRemise(pos);
    Actualise();
}

void CReglementsView::OnUpdateDebloquerRemise(CCmdUI* pCmdUI) {
    CPaiement paiements;
    const int32_t pos = LigneSelectionnee();
    pCmdUI->Enable(pos >= 0 && paiements.RePos(pos) >= 0 && paiements.Rec().RemisEnBanque() != 0);
}

void CReglementsView::RecalculeSoc() {
    IgnoreReglements(m_fenetre).RecalculSOC();
    Actualise();
}

void CReglementsView::OnRecalculSoc() {
    if (m_fenetre.cote == 0)
        RecalculeSoc();
}

void CReglementsView::IgnorerLigne(uint8_t valeur) {
    const int32_t pos = LigneSelectionnee();
    if (m_fenetre.cote != 0 || pos < 0)
        return;
    IgnoreReglements(m_fenetre).IgnorerLigne(pos, valeur);
    RecalculeSoc();
}

void CReglementsView::OnIgnorerLigne() {
    IgnorerLigne(1);
}

void CReglementsView::OnRetablirLigne() {
    IgnorerLigne(0);
}

void CReglementsView::SolderEcheancier(uint8_t valeur) {
    if (m_fenetre.cote != 0)
        return;
    CSolderEcheancierDlg dialogue(m_fenetre, valeur, this);
    dialogue.DoModal();
    RecalculeSoc();
}

void CReglementsView::OnIgnorerPeriode() {
    SolderEcheancier(1);
}

void CReglementsView::OnRetablirPeriode() {
    SolderEcheancier(0);
}

void CReglementsView::OnRetablirTout() {
    if (m_fenetre.cote != 0)
        return;
    IgnoreReglements(m_fenetre).RetablirTout();
    RecalculeSoc();
}

void CReglementsView::OnUpdateClientSeul(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_fenetre.cote == 0);
}

void CReglementsView::OnImprimerPaiements() {
    ValideLigneCourante();
    if (m_tiers && m_tiers->GetCurrent() >= 0)
        PrintForParty(PartyPrint::Payments, m_fenetre.cote, m_tiers->GetCurrent());
}

void CReglementsView::OnImprimerEcheancier() {
    ValideLigneCourante();
    if (m_tiers && m_tiers->GetCurrent() >= 0)
        PrintForParty(PartyPrint::Schedule, m_fenetre.cote, m_tiers->GetCurrent());
}

void CReglementsView::OnContextMenu(CWnd*, CPoint point) {
    const bool interne = m_fenetre.cote == 0 && tx::payments::IsInternalAccounting();
    tx::payments::ShowPaymentMenu(interne ? kMenuGrilleInterne : kMenuGrille, *this, point);
}

void CReglementsView::OnChangeDevise() {
    const int index = m_devises.GetCurSel();
    if (index < 0)
        return;
    m_fenetre.devise = m_devises.GetLBText(index);
    Actualise();
}

LRESULT CReglementsView::OnModificationControle(WPARAM wParam, LPARAM lParam) {
    switch (UINT(wParam)) {
    case PeriodeSaisie::kDu:
    case PeriodeSaisie::kAu:
        m_fenetre.du = m_periode.Du();
        m_fenetre.au = m_periode.Au();
        Actualise();
        break;
    case kOnglets:
        m_onglet = uint8_t(lParam + 1);
        Actualise();
        break;
    default:
        break;
    }
    return 0;
}

void CReglementsView::OnDestroy() {
    m_verrou.reset();
    if (m_tiers)
        m_tiers->Unlock();
    m_tiers.reset();
    if (!m_refusee) {
        ERegValue(m_cle, kValeurFiltre).Set(int32_t(m_onglet));
        if (AvecPeriode()) {
            m_periode.Garde(m_cle);
            ERegValue(m_cle, kValeurTriParDate).SetBool(m_triParDate);
        }
    }
    tx::payments::NoticeClosed(m_fenetre.cote);
    CFichiersView::OnDestroy();
}
