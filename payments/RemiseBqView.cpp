// The bank remittance window.
#include "payments/RemiseBqView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Fourn.h"
#include "documents/DossierLock.h"
#include "env/AppIdentity.h"
#include "lists/grid/ListItems.h"
#include "payments/BankFileFields.h"
#include "payments/ExportLcr.h"
#include "payments/ExportPrelevements.h"
#include "payments/ExportVirements.h"
#include "payments/ModifRIBDlg.h"
#include "payments/PaymentMenus.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "payments/RemiseDialogs.h"
#include "platform/engine/Status.h"
#include "platform/ui/FileDialog.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CInfos.h"
#include "tables/company/CSociete.h"
#include "tables/payments/ModelesSepa.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"
#include "windows/controls/LookupDialog.h"

#include <QTableWidget>

#include <algorithm>
#include <cstring>

namespace ids = tx::res::ids;
using namespace tx::payments;
using tx::core::ResourceText;

// Lists the payments of one side, customers or suppliers, that match a period, type, currency and
// method, lets the user tick them, then writes the bank's file if the kind has one and prints the
// slip. The filter lives in m_remise, which the grid's table, the totals and the file export
// share: each change of a control updates it, then Actualise computes the totals, applies the
// selection and redraws. Validation goes from OnValider through BanqueChoisie, which places
// m_banques on the chosen bank, to EcritFichier and ImprimeBordereau. The two window kinds share
// this code and differ by their sGenreFenetre; the template allows one window of each and hands
// its document the lock file.
IMPLEMENT_DYNCREATE(CRemiseBqDoc, CDocument)
IMPLEMENT_DYNCREATE(CRemiseBqMDIChildWnd, CMDIChildWnd)
IMPLEMENT_DYNCREATE(CRemiseBqView, EFormView)
IMPLEMENT_DYNCREATE(CRemiseVirementView, CRemiseBqView)

BEGIN_MESSAGE_MAP(CRemiseBqView, EFormView)
ON_COMMAND(CRemiseBqView::kToutPointer, OnToutPointer)
ON_COMMAND(CRemiseBqView::kToutDepointer, OnToutDepointer)
ON_UPDATE_COMMAND_UI(CRemiseBqView::kToutDepointer, OnUpdateSiTotal)
ON_COMMAND(CRemiseBqView::kValider, OnValider)
ON_UPDATE_COMMAND_UI(CRemiseBqView::kValider, OnUpdateSiTotal)
ON_COMMAND(CRemiseBqView::kEnregistrer, OnValider)
ON_UPDATE_COMMAND_UI(CRemiseBqView::kEnregistrer, OnUpdateSiTotal)
ON_COMMAND(CRemiseBqView::kImprimer, OnImprimer)
ON_UPDATE_COMMAND_UI(CRemiseBqView::kImprimer, OnUpdateSiTotal)
ON_COMMAND(CRemiseBqView::kImpression, OnImprimer)
ON_UPDATE_COMMAND_UI(CRemiseBqView::kImpression, OnUpdateSiTotal)
ON_COMMAND(CRemiseBqView::kModifierBanque, OnModifierBanque)
ON_UPDATE_COMMAND_UI(CRemiseBqView::kModifierBanque, OnUpdateModifierBanque)
ON_COMMAND(CRemiseBqView::kCommentaire, OnCommentaire)
ON_COMMAND(CRemiseBqView::kReferenceTire, OnReferenceTire)
ON_UPDATE_COMMAND_UI(CRemiseBqView::kReferenceTire, OnUpdateModifierBanque)
ON_COMMAND(CRemiseBqView::kProprietes, OnProprietes)
ON_BN_CLICKED(CRemiseBqView::kTriPieces, OnTriPieces)
ON_BN_CLICKED(CRemiseBqView::kTriDatesPieces, OnTriDatesPieces)
ON_WM_DESTROY()
ON_WM_CONTEXTMENU()
ON_CBN_SELCHANGE(CRemiseBqView::kType, OnChangeType)
ON_CBN_SELCHANGE(CRemiseBqView::kDevise, OnChangeDevise)
ON_EN_KILLFOCUS(CRemiseBqView::kMode, OnModeSaisi)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnModificationControle)
ON_MESSAGE(tx::windows::kMsgLookupValueSet, OnModificationControle)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOuvreListe)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CRemiseVirementView, CRemiseBqView)
ON_COMMAND(CRemiseVirementView::kValider, OnValider)
ON_UPDATE_COMMAND_UI(CRemiseVirementView::kValider, OnUpdateSiTotal)
ON_COMMAND(CRemiseVirementView::kImprimer, OnImprimer)
ON_UPDATE_COMMAND_UI(CRemiseVirementView::kImprimer, OnUpdateSiTotal)
ON_COMMAND(CRemiseVirementView::kLettreCheque, OnLettresCheques)
ON_UPDATE_COMMAND_UI(CRemiseVirementView::kLettreCheque, OnUpdateLettresCheques)
ON_COMMAND(CRemiseVirementView::kBoutonLettreCheque, OnLettresCheques)
ON_UPDATE_COMMAND_UI(CRemiseVirementView::kBoutonLettreCheque, OnUpdateLettresCheques)
END_MESSAGE_MAP()

namespace {

// Both kinds of window use this one template id; the view class passed to the template, with its
// sGenreFenetre, makes the difference between them.
constexpr UINT kRemiseTemplate = 4480;
// The right to build an index the payments file lacks.
constexpr int kDroitCreerIndex = 192;
// The dossier's counters of the customers' remittances and of the transfers.
constexpr int kCompteurRemise = 255, kCompteurVirements = 2;
constexpr CRemiseBqView::sGenreFenetre kRemiseClients{
    CRemiseBqView::kTemplate, sRemiseBanque::kCoteClients, ids::kTitreRemiseBanque, kCompteurRemise,
    "P\xE9riode Remise"};
// The last text is cut in two because a hexadecimal escape takes every hexadecimal digit that
// follows it: joined, the letters "ca" would be read as part of \xE9. "P\xE9riode" above needs no
// cut, since "r" is not such a digit.
constexpr CRemiseBqView::sGenreFenetre kDecaissements{CRemiseVirementView::kTemplate,
                                                      sRemiseBanque::kCoteFournisseurs,
                                                      ids::kTitreDecaissements, kCompteurVirements,
                                                      "D\xE9"
                                                      "caissements"};

Chaine TexteRemise(std::string_view text) {
    // A string_view need not end with a zero, so the text goes through a std::string before its
    // c_str() is taken.
    return Chaine(std::string(text).c_str());
}

// The lock files of a kind (and the texts of their refusals): the entry of the side's payments,
// then the remittance itself.
struct sVerrous {
    uint32_t saisie, refusSaisie, remise, refusRemise;
};
constexpr sVerrous kVerrousRemise{ids::kLockCustomerPayments, ids::kQuitterSaisieReglements,
                                  ids::kLockRemittance, ids::kRemiseAutrePoste};
constexpr sVerrous kVerrousDecaissements{ids::kLockSupplierPayments,
                                         ids::kQuitterSaisieReglementsFourn,
                                         ids::kLockCreditTransfer, ids::kDecaissementsAutrePoste};

// One window of each kind: asking again shows the open one. None opens while the payments of
// its side are entered anywhere or another workstation remits: the refusal says why before any
// window is made, and the window opened keeps the kind's lock file.
class CRemiseBqTemplate : public CMultiDocTemplate {
public:
    CRemiseBqTemplate(const CRuntimeClass* view, const sVerrous& verrous)
        : CMultiDocTemplate(kRemiseTemplate, RUNTIME_CLASS(CRemiseBqDoc),
                            RUNTIME_CLASS(CRemiseBqMDIChildWnd), view),
          m_verrous(verrous) {}

    // Returns the open document, a new one, or null when a lock refuses. The order matters: an
    // open window already holds the remittance lock, so it must be looked for before the locks are
    // tried.
    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible) override {
        for (CDocument* ouvert : GetDocuments()) {
            // A document without a view has no window to bring forward, so it does not count as
            // open.
            if (ouvert->GetViews().empty())
                continue;
            if (auto* frame =
                    dynamic_cast<CMDIChildWnd*>(ouvert->GetViews().front()->GetParentFrame()))
                frame->MDIActivate();
            return ouvert;
        }
        // This lock is only tried: the temporary that holds it ends with the condition, so it is
        // free again before the window opens. The remittance lock below is kept.
        if (OpenLock(m_verrous.saisie) == nullptr) {
            // LockFileFailed separates a lock that could not be made from one held elsewhere; the
            // refusal text is shown for the second case only.
            if (!LockFileFailed())
                RefuseOperation(m_verrous.refusSaisie);
            return nullptr;
        }
        std::unique_ptr<MarkerFile> verrou = OpenLock(m_verrous.remise);
        if (verrou == nullptr) {
            if (!LockFileFailed())
                RefuseOperation(m_verrous.refusRemise);
            return nullptr;
        }
        CDocument* doc = CMultiDocTemplate::OpenDocumentFile(lpszPathName, bMakeVisible);
        // The local variable holds the lock while the window is built, then the document takes it
        // over. If no document comes back, the cast gives null and the lock goes when the function
        // returns.
        if (auto* remise = dynamic_cast<CRemiseBqDoc*>(doc))
            remise->GardeVerrou(std::move(verrou));
        return doc;
    }

private:
    sVerrous m_verrous;
};

// The kind of the payment method `code`; -1 when the table has none of that code.
int TypeDuMode(const std::string& code) {
    // The code is copied into a zeroed buffer of the field's full width because GetEqual is given
    // the whole key, padding included. Copying one byte less than that width keeps a final zero.
    CModeRegl modes;
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    std::strncpy(cle, code.c_str(), sizeof cle - 1);
    return modes.GetEqual(0, cle, int(sizeof cle)) >= 0 ? modes.Rec().TypeModeRegl() : -1;
}

} // namespace

// The template is allocated here and not kept, so it belongs to the caller.
CMultiDocTemplate* NewRemiseBqTemplate() {
    return new CRemiseBqTemplate(RUNTIME_CLASS(CRemiseBqView), kVerrousRemise);
}

CMultiDocTemplate* NewRemiseVirementTemplate() {
    return new CRemiseBqTemplate(RUNTIME_CLASS(CRemiseVirementView), kVerrousDecaissements);
}

BOOL CRemiseBqDoc::CanCloseFrame(CFrameWnd* pFrame) {
    // Validation opens dialogs and prints while OnValider is still on the stack. Closing the frame
    // then would destroy the view it returns to, so the close is refused with a message until the
    // validation ends.
    for (CView* view : GetViews())
        if (auto* remise = dynamic_cast<CRemiseBqView*>(view);
            remise && remise->ValidationEnCours()) {
            const Chaine texte = ResourceText(ids::kVeuillezPatienter);
            TaskMessageBox(nullptr, ResourceText(ids::kValidationRemiseEnCours), kTaskOk, &texte,
                           TaskIcon::Information, 0);
            return FALSE;
        }
    return CDocument::CanCloseFrame(pFrame);
}

CRemiseBqView::CRemiseBqView() : CRemiseBqView(kRemiseClients) {}

// Sets the starting filter: the genre's side, today as both ends of the period and today for the
// four dates. PrendChoixGeneration may replace the period before any control shows it. The sort
// comes back from two registry flags written by OnDestroy; with neither set, m_tri keeps its
// initial value.
CRemiseBqView::CRemiseBqView(const sGenreFenetre& genre) : EFormView(genre.form), m_genre(genre) {
    m_remise.cote = genre.cote;
    const sDate aujourdhui = Aujourdhui();
    m_remise.du = m_remise.au = aujourdhui;
    m_dateRemise = m_datePrelevement = m_dateValeur = m_dateVirement = aujourdhui;
    const ERegKey cle = CleTri();
    if (ERegValue(cle, kValeurTriPieces).GetBool(false))
        m_tri = TriRemise::Pieces;
    else if (ERegValue(cle, Chaine(kValeurTriPieces) + "2").GetBool(false))
        m_tri = TriRemise::DatesPieces;
}

// The key is chosen by side, so customers and suppliers each keep their own sort.
ERegKey CRemiseBqView::CleTri() const {
    return ERegKey(kRegAppUser, ResourceText(m_genre.cote == sRemiseBanque::kCoteClients
                                                 ? ids::kCleReglementsClients
                                                 : ids::kCleReglementsFourn));
}

CRemiseBqView::~CRemiseBqView() = default;

CRemiseVirementView::CRemiseVirementView() : CRemiseBqView(kDecaissements) {}

// Builds the controls from m_remise, then loads the list. PrendChoixGeneration comes first because
// the period, type, method and currency controls all start from the values it may set. DemandeTri
// comes before Reconstruit because the first listing should already know which index to follow.
void CRemiseBqView::OnInitialUpdate() {
    EFormView::OnInitialUpdate();
    if (CDocument* doc = GetDocument())
        doc->SetTitle(ResourceText(m_genre.titre).c_str());
    const bool genere = PrendChoixGeneration();
    m_periode.Cree(*this, m_remise.du, m_remise.au, m_genre.comboPeriode);
    // The day of the payments just generated, not the period the combo kept.
    if (genere)
        m_periode.Personnalisee();
    tx::lists::CreateInPlaceOf(m_editDate, *this, kDateRemise);
    m_editDate.BindDate(&m_dateRemise);
    tx::lists::CreateInPlaceOf(m_total, *this, kTotal);
    m_total.Bind(kTypeDouble, &m_totalAffiche, sizeof m_totalAffiche, tx::montants::Decimales());
    // The remittance's date, today unless changed, is shown: the slip and the marks carry it.
    m_editDate.ValueInString();
    InitTypes();
    InitMode();
    InitDevises();
    InitBanques();
    AfficheNumero();
    // The table keeps a pointer to m_remise, not a copy made at this point: later changes of the
    // filter reach it through this address, and AppliqueSelection then applies them.
    m_paiements.SetRemise(&m_remise);
    if (!m_grille.IsWindow() && m_grille.CreateInPlace(this, kGrille)) {
        m_grille.AttachMsg(&m_gestion);
        m_grille.AttachData(&m_paiements);
        // The listed payments are the remittance's: none is typed here.
        m_grille.SetModeInsert(false);
    }
    m_triPieces.SubclassDlgItem(kTriPieces, this);
    m_triDatesPieces.SubclassDlgItem(kTriDatesPieces, this);
    m_triPieces.SetCheck(m_tri == TriRemise::Pieces ? 1 : 0);
    m_triDatesPieces.SetCheck(m_tri == TriRemise::DatesPieces ? 1 : 0);
    DemandeTri();
    Reconstruit();
}

void CRemiseBqView::InitTypes() {
    m_types.SubclassDlgItem(kType, this);
    ChoiceList liste;
    CModeRegl::FillComboModes(liste, false, false, false, true);
    liste.AddItem(ResourceText(ids::kTousLesDepots), sRemiseBanque::kTousTypes);
    for (const ChoiceList::Item& item : liste.Items()) {
        const int index = m_types.AddString(item.text.c_str());
        m_types.SetItemData(index, DWORD_PTR(item.data));
    }
    // The last entry is the fallback. The loop replaces it when the wanted type is in the list,
    // and the type is then read back from the combo, so m_remise.type is one of the entries even
    // if the wanted one was absent.
    m_types.SetCurSel(m_types.GetCount() - 1);
    for (int i = 0; i < m_types.GetCount(); ++i)
        if (m_types.GetItemData(i) == m_remise.type)
            m_types.SetCurSel(i);
    m_remise.type = uint8_t(m_types.GetItemData(m_types.GetCurSel()));
}

// m_codeMode is the buffer bound to the control, which looks codes up in its own CModeRegl table.
// The filter itself uses m_remise.mode, which OnModeSaisi takes from the control's text.
void CRemiseBqView::InitMode() {
    tx::lists::CreateInPlaceOf(m_editMode, *this, kMode);
    std::strncpy(m_codeMode, m_remise.mode.c_str(), sizeof m_codeMode - 1);
    if (m_editMode.IsWindow() &&
        m_editMode.Bind(kTypeZString, m_codeMode, tx::rec::ModeRegl::kCodeModeReglWidth - 1)) {
        m_editMode.AdoptTable(std::make_unique<CModeRegl>(), 0, -1);
        m_editMode.InitControl();
    }
    SetDlgItemText(kMode, m_remise.mode.c_str());
}

LRESULT CRemiseBqView::OnOuvreListe(WPARAM wParam, LPARAM) {
    if (UINT(wParam) != kMode)
        return 0;
    tx::windows::OpenLookupDialog(m_editMode, this);
    // The dialog may have put another code in the control, so it is read at once. If the code is
    // the same, OnModeSaisi returns without a new listing.
    OnModeSaisi();
    return -1;
}

// Takes over the choices left in the registry when payments were generated, and returns whether
// there were any. The date value serves as the marker: without it nothing is read and the
// constructor's defaults stand. With it, both ends of the period become that one day.
bool CRemiseBqView::PrendChoixGeneration() {
    ERegKey cle(kRegAppUser, m_genre.cote == sRemiseBanque::kCoteClients ? kCleGenererClients
                                                                         : kCleGenererFourn);
    if (!ERegValue(cle, kValeurDateGeneres).Exists())
        return false;
    m_remise.du = m_remise.au = DateLue(cle, kValeurDateGeneres);
    const int32_t type = ERegValue(cle, kValeurTypeMode).Get(sRemiseBanque::kTousTypes);
    // A stored number outside the range from kCheque to kEcart becomes kTousTypes, so a stray
    // value cannot be cut down to a uint8_t and pass for another type.
    m_remise.type = type >= CModeRegl::kCheque && type <= CModeRegl::kEcart
                        ? uint8_t(type)
                        : sRemiseBanque::kTousTypes;
    m_remise.devise = ERegValue(cle, kValeurDevise).Get("").c_str();
    m_remise.mode = ERegValue(cle, kValeurModeGeneres).Get("").c_str();
    // Read once: the next opening starts from the window's own choices.
    for (const char* valeur :
         {kValeurTypeMode, kValeurDevise, kValeurDateGeneres, kValeurModeGeneres})
        cle.DeleteValue(valeur);
    return true;
}

// Offers the dossier's currency first, then the others whose rate is not zero, the dossier's own
// being skipped so that it is not listed twice. An unknown or empty wanted currency falls back to
// entry 0, and m_remise.devise is read back from the combo to match what is shown.
void CRemiseBqView::InitDevises() {
    m_devises.SubclassDlgItem(kDevise, this);
    const Chaine dossier = AppTables::Get().DeviseDossier();
    m_devises.AddString(dossier.c_str());
    for (const InfoDevise& info : AppTables::Get().ListeDevises)
        if (info.taux != 0 && info.code != dossier)
            m_devises.AddString(info.code.c_str());
    // The currency of the payments just generated, else the dossier's.
    const int choisie =
        m_remise.devise.empty() ? -1 : m_devises.FindStringExact(-1, m_remise.devise.c_str());
    m_devises.SetCurSel(choisie >= 0 ? choisie : 0);
    m_remise.devise = m_devises.GetLBText(m_devises.GetCurSel()).c_str();
}

void CRemiseBqView::InitBanques() {
    m_listeBanques.SubclassDlgItem(kBanque, this);
    for (int32_t pos = m_banques.GetFirst(); pos >= 0; pos = m_banques.GetNext()) {
        const tx::rec::Banque b = m_banques.Rec();
        const Chaine nom = TexteRemise(b.NomBanque().empty() ? b.CodeBanque() : b.NomBanque());
        // Each entry carries its index in m_codesBanques, not its place in the combo, so the code
        // is still found if the combo orders the names differently. The index is the vector's size
        // before push_back: the third bank gets 2, then its code is stored at 2. Both statements
        // must stay in this order.
        m_listeBanques.SetItemData(m_listeBanques.AddString(nom.c_str()),
                                   DWORD_PTR(m_codesBanques.size()));
        m_codesBanques.push_back(TexteRemise(b.CodeBanque()));
    }
    // The dossier's default bank, else the first.
    m_listeBanques.SetCurSel(m_codesBanques.empty() ? -1 : 0);
    CSociete societe;
    if (societe.ReadSociete(this) < 0)
        return;
    const Chaine defaut = TexteRemise(societe.Rec().BanqueDefaut());
    for (int i = 0; i < m_listeBanques.GetCount(); ++i)
        if (!defaut.IsEmpty() && m_codesBanques[size_t(m_listeBanques.GetItemData(i))] == defaut)
            m_listeBanques.SetCurSel(i);
}

// Shows the number the next remittance will take from the kind's counter. m_numero is also what
// EcritFichier puts in the transfer and direct debit orders and DemandeChemin in the file name, so
// it is read again after each printed slip.
void CRemiseBqView::AfficheNumero() {
    CSociete societe;
    if (societe.ReadSociete(this) >= 0)
        societe.GetNextNumPiece(this, m_genre.compteur, &m_numero, false);
    // The prefix is read for four characters at most, so one that fills its field without a final
    // zero is still read correctly.
    SetDlgItemText(kPrefixe, std::string(m_numero.prefixe, strnlen(m_numero.prefixe, 4)).c_str());
    SetDlgItemText(kNumero, std::to_string(m_numero.numero).c_str());
}

// Used when the type changes, since the columns depend on it; a change of currency, method or
// period needs Actualise alone. m_colonnesBanque must be set first: ChargeColonnes puts it in the
// layout's name and OnUpdateModifierBanque reads it.
void CRemiseBqView::Reconstruit() {
    m_colonnesBanque = CGridRemiseMsg::BanqueVisible(m_remise.cote, m_remise.type);
    if (m_grille.IsWindow())
        ChargeColonnes();
    Actualise();
}

void CRemiseBqView::ChargeColonnes() {
    // The columns of the kind left are kept before those of the new kind show.
    if (!m_nomDisposition.IsEmpty())
        m_disposition.Save(m_grille);
    const Chaine titre = ResourceText(m_genre.titre);
    if (m_remise.cote == sRemiseBanque::kCoteClients)
        m_nomDisposition.Format("%s%d%d%d", titre.c_str(), int(m_remise.type),
                                m_colonnesBanque ? 1 : 0, 0);
    else
        m_nomDisposition.Format("%s%d", titre.c_str(), m_colonnesBanque ? 1 : 0);
    if (!m_disposition.Load(m_grille, m_nomDisposition)) {
        m_grille.RemoveAllCols();
        for (const uint32_t colonne :
             CGridRemiseMsg::ColonnesParDefaut(m_remise.cote, m_remise.type))
            m_grille.AddCol(colonne);
    }
    // The tick box and the list of sequences belong to the grid's columns, not to the choice of
    // columns just loaded, so they are set after every load and again after the properties dialog.
    m_grille.SetColFlags(CGridRemiseMsg::kCoche, EGrid::kColCheck);
    m_grille.SetColChoices(CGridRemiseMsg::kMandatSequence, ChoixSequencesMandat());
}

// Reads everything again from the file. The line being typed is saved first so that the totals and
// the list both include it.
void CRemiseBqView::Actualise() {
    m_grille.SaveCurrent();
    // The totals' walk completes the payments' bank data before the list shows them.
    m_totaux = CalcTotauxRemise(m_remise);
    m_paiements.AppliqueSelection();
    m_grille.Reset();
    AfficheTotal();
}

void CRemiseBqView::AfficheTotal() {
    // m_total is bound to m_totalAffiche, so the value is stored there and ValueInString puts it
    // on screen.
    m_totalAffiche = m_totaux.devise.ToDouble();
    m_symboleTotal = CDevises::Affichage(m_remise.devise);
    // The control receives a pointer into m_symboleTotal, not a copy of the text. The string is
    // therefore a member, and the pointer must be set again each time the string is assigned.
    m_total.currencySymbol = m_symboleTotal.empty() ? nullptr : m_symboleTotal.c_str();
    m_total.ValueInString();
    // Nothing ticked, nothing to validate or print: the buttons follow the total.
    UpdateButtons(*this);
}

// Ticks or unticks one payment and lets CochePaiement adjust m_totaux, which spares the full
// recomputation Actualise would do. The line being typed is saved first, as the grid is read again
// afterwards.
void CRemiseBqView::Coche(int32_t pos, bool coche) {
    m_grille.SaveCurrent();
    CochePaiement(pos, coche, m_totaux);
    // The grid shows the mark the payment keeps.
    m_grille.Reset();
    AfficheTotal();
}

// Keeps the totals in step with an edited line without walking the list: the old version is taken
// out if it was ticked, the new one added if it is. A ticked line going from 100 to 120 gives -100
// then +120; one unticked by the edit is only taken out.
void CRemiseBqView::LigneEcrite(const tx::rec::Paiement& avant, const tx::rec::Paiement& apres) {
    if (avant.Coche() != 0)
        m_totaux.Ajoute(avant, -1);
    if (apres.Coche() != 0)
        m_totaux.Ajoute(apres, 1);
    AfficheTotal();
}

// The pending line is saved before the marks are written. Left to the save inside Actualise, it
// would be written after them and could put the old mark back.
void CRemiseBqView::OnToutPointer() {
    m_grille.SaveCurrent();
    CocheTout(m_remise, true, m_totaux);
    Actualise();
}

void CRemiseBqView::OnToutDepointer() {
    m_grille.SaveCurrent();
    CocheTout(m_remise, false, m_totaux);
    Actualise();
}

void CRemiseBqView::OnUpdateSiTotal(CCmdUI* pCmdUI) {
    // The test reads the absolute total, not the currency total on display, so a displayed zero
    // does not by itself disable the commands. OnValider applies the same test.
    pCmdUI->Enable(m_totaux.absolu.Raw() != 0);
}

void CRemiseBqView::OnContextMenu(CWnd*, CPoint point) {
    if (m_grille.GetRowCount() > 0)
        ShowPaymentMenu(kMenuLignes, *this, point);
}

// Zone 1 is the heading, whose menu takes the point in the grid's coordinates. Elsewhere the point
// is converted to screen coordinates first, as OnContextMenu expects.
void CRemiseBqView::AfficheMenuGrille(int zone, CPoint point) {
    if (zone == 1) {
        EGridLayout::ShowHeadingMenu(m_grille, point, this);
        return;
    }
    m_grille.ClientToScreen(&point);
    OnContextMenu(this, point);
}

void CRemiseBqView::OnUpdateModifierBanque(CCmdUI* pCmdUI) {
    // The bank account matters to the kinds whose files carry it; the suppliers' window lets
    // any payment's account change.
    pCmdUI->Enable(m_colonnesBanque || m_remise.cote != sRemiseBanque::kCoteClients);
}

void CRemiseBqView::OnModifierBanque() {
    MontreColonnes({CGridRemiseMsg::kBanqueNom, CGridRemiseMsg::kBIC, CGridRemiseMsg::kIBAN});
    const int ligne = m_grille.GetFocusRow();
    if (ligne < 0)
        return;
    CPaiement paiements;
    // The position is taken after MontreColonnes, which may have saved a line and read the grid
    // again. The record is reached through a separate table object, so the grid's own cursor stays
    // where it is.
    const int32_t pos = m_grille.GetRowPosition(ligne);
    // The payment is read with a lock held while the dialog is open. OK writes it back with
    // Update; cancelling must call Unlock, or the record would stay locked for the others.
    if (paiements.RePos(pos, true) < 0)
        return;
    CModifRIBDlg dialogue(paiements, this);
    if (dialogue.DoModal() == IDOK)
        paiements.Update(pos);
    else
        paiements.Unlock();
    Actualise();
}

void CRemiseBqView::MontreColonnes(std::initializer_list<uint32_t> colonnes) {
    // The line being typed is kept before the grid is read again.
    m_grille.SaveCurrent();
    bool ajoutee = false;
    // AddCol stands on the left of the || on purpose: the other way round, the first column added
    // would stop the calls for those that follow.
    for (const uint32_t colonne : colonnes)
        ajoutee = m_grille.AddCol(colonne) || ajoutee;
    if (ajoutee)
        m_grille.Reset();
    // The list must hold at least one column, as its first one becomes the active column.
    m_grille.SetActiveCol(*colonnes.begin());
}

// Opens the cell of `colonne` for typing on the focused line, or on the first line when none has
// the focus (-1 becomes 0). An empty grid ends it there. The column must already be shown, which
// the callers ensure with MontreColonnes; its place among the shown columns gives the cell's
// index.
void CRemiseBqView::SaisitColonne(uint32_t colonne) {
    auto* table = qobject_cast<QTableWidget*>(m_grille.GetWidget());
    if (table == nullptr)
        return;
    table->setFocus();
    const int ligne = std::max(m_grille.GetFocusRow(), 0);
    if (ligne >= m_grille.GetRowCount() || !m_grille.SetFocusLine(ligne))
        return;
    const std::vector<uint32_t> montrees = m_grille.GetColumns();
    const auto trouvee = std::find(montrees.begin(), montrees.end(), colonne);
    table->setCurrentCell(ligne, int(trouvee - montrees.begin()));
    table->editItem(table->currentItem());
}

void CRemiseBqView::OnCommentaire() {
    MontreColonnes({CGridRemiseMsg::kCommentaire});
    SaisitColonne(CGridRemiseMsg::kCommentaire);
}

void CRemiseBqView::OnReferenceTire() {
    MontreColonnes({CGridRemiseMsg::kRefTire, CGridRemiseMsg::kNomTireur});
    SaisitColonne(CGridRemiseMsg::kRefTire);
}

void CRemiseBqView::OnProprietes() {
    // The customers' remittance offers no supplier's field to link.
    std::vector<uint32_t> tables;
    if (m_remise.cote == sRemiseBanque::kCoteClients)
        tables.push_back(tx::rec::Fourn::kTable);
    m_disposition.ShowProperties(m_grille, this, {}, tables);
    m_grille.SetColFlags(CGridRemiseMsg::kCoche, EGrid::kColCheck);
    m_grille.SetColChoices(CGridRemiseMsg::kMandatSequence, ChoixSequencesMandat());
    m_grille.Reset();
}

// The two boxes exclude each other, but both may be off. Ticking one clears the other; unticking
// it leaves both clear, and the order is then by dates.
void CRemiseBqView::ChoisitTri(CButton& boite, CButton& autre) {
    if (boite.GetCheck() != 0)
        autre.SetCheck(0);
    m_tri = m_triPieces.GetCheck() != 0        ? TriRemise::Pieces
            : m_triDatesPieces.GetCheck() != 0 ? TriRemise::DatesPieces
                                               : TriRemise::Dates;
    DemandeTri();
    Actualise();
}

// Asks for the index the chosen sort needs. It leaves m_remise.cleTri at -1, the dates' order, and
// OnDone sets it when a suitable index is delivered. The index depends on m_remise as well as on
// the sort, so OnModeSaisi calls this too when the method changes.
void CRemiseBqView::DemandeTri() {
    // An index led by another method than the one chosen would list other payments: the dates'
    // order until the answer.
    m_remise.cleTri = -1;
    m_triDemande = IndexTriRemise(*m_paiements.GetRubric(), m_remise, m_tri);
    if (m_triDemande.Count() == 0)
        return;
    EIxIndexSet presents;
    // An index at least as strong as the one asked for will do. The right is required only to
    // build a missing one; an existing one is used without it.
    const bool present = EIxBtrvFile(m_paiements).Read(presents) &&
                         presents.ExistsStrongerThan(m_triDemande) != nullptr;
    if (!present && !HasPaymentRight(kDroitCreerIndex))
        return;
    if (m_indexeur == nullptr)
        m_indexeur = std::make_unique<EIxIndexer>(static_cast<EIxINotify*>(this), m_paiements);
    m_indexeur->Get(m_triDemande);
    m_indexeur->Deliver();
}

void CRemiseBqView::OnDone(const EIxIndex& built) {
    // The index is compared with the request as it stands now. One that has no key number, or does
    // not cover that request, leaves the dates' order in place.
    if (built.KeyNumber() >= 0 && built.IsStrongerThan(m_triDemande))
        m_remise.cleTri = built.KeyNumber();
}

void CRemiseBqView::OnError(const EIxIndex&, int status) {
    // The list keeps the dates' order; the user learns why unless he stopped the build himself.
    m_remise.cleTri = -1;
    if (status == tx::engine::kStopped)
        return;
    Chaine texte;
    texte.FormatRes(ids::kTriRemiseImpossible, status);
    TaskMessageBox(this, texte, kTaskOk, nullptr, TaskIcon::Error, 0);
}

// Saves the grid's columns and the sort before the base class handles the destruction. At most one
// of the two flags is true; both false stand for the dates' order, and the constructor reads them
// back the same way.
void CRemiseBqView::OnDestroy() {
    if (!m_nomDisposition.IsEmpty())
        m_disposition.Save(m_grille);
    const ERegKey cle = CleTri();
    ERegValue(cle, kValeurTriPieces).SetBool(m_tri == TriRemise::Pieces);
    ERegValue(cle, Chaine(kValeurTriPieces) + "2").SetBool(m_tri == TriRemise::DatesPieces);
    // The disbursements keep their last period under the window's title.
    if (m_genre.cote != sRemiseBanque::kCoteClients)
        m_periode.Garde(ERegKey(kRegAppUser, ResourceText(m_genre.titre)));
    EFormView::OnDestroy();
}

void CRemiseBqView::OnChangeType() {
    const int index = m_types.GetCurSel();
    if (index < 0)
        return;
    m_remise.type = uint8_t(m_types.GetItemData(index));
    Reconstruit();
}

void CRemiseBqView::OnChangeDevise() {
    const int index = m_devises.GetCurSel();
    if (index < 0)
        return;
    m_remise.devise = m_devises.GetLBText(index).c_str();
    Actualise();
}

// Called when the field loses the focus, when it reports a change and after its list closes, so
// the same code often arrives twice: the comparison with m_remise.mode stops the repeats. Spaces
// and case are evened out first. An empty code is accepted and removes the filter by method.
void CRemiseBqView::OnModeSaisi() {
    Chaine code(GetDlgItemText(kMode).c_str());
    code.TrimLeft(" ").TrimRight(" ");
    code.MakeUpper();
    // An unknown method changes nothing.
    if (code == Chaine(m_remise.mode.c_str()) || (!code.IsEmpty() && TypeDuMode(code.c_str()) < 0))
        return;
    m_remise.mode = code.c_str();
    DemandeTri();
    Actualise();
}

LRESULT CRemiseBqView::OnModificationControle(WPARAM wParam, LPARAM) {
    switch (UINT(wParam)) {
    case kMode:
        OnModeSaisi();
        return 0;
    case PeriodeSaisie::kDu:
    case PeriodeSaisie::kAu: {
        const EDate du = m_periode.Du(), au = m_periode.Au();
        // A period half changed is left alone: with a start on the 10th and an end still on the
        // 5th, the list keeps the former period until the dates are in order. An unchanged period
        // does not reload either.
        if (!du.IsValid() || !au.IsValid() || au < du || (du == m_remise.du && au == m_remise.au))
            return 0;
        m_remise.du = du;
        m_remise.au = au;
        Actualise();
        return 0;
    }
    default:
        return 0;
    }
}

// Besides answering whether a bank is chosen and still on file, this leaves m_banques on its
// record. DemandeChemin and EcritFichier read m_banques.Rec() without searching again, so it must
// have succeeded before them.
bool CRemiseBqView::BanqueChoisie() {
    const Chaine code = CodeBanqueChoisie();
    if (code.IsEmpty())
        return false;
    char cle[tx::rec::Banque::kCodeBanqueWidth] = {};
    std::strncpy(cle, code.c_str(), sizeof cle - 1);
    return m_banques.GetEqual(0, cle, int(sizeof cle)) >= 0;
}

void CRemiseBqView::OnValider() {
    // The line being typed goes into the file and the slip; nothing ticked, nothing is remitted.
    m_grille.SaveCurrent();
    if (m_totaux.absolu.Raw() == 0)
        return;
    // The flag goes up before the first dialog and must come down on every way out. Bordereau
    // copies it into the slip's data, which is how printing tells a validation from a plain print.
    m_validation = true;
    if (!BanqueChoisie()) {
        TaskMessageBox(this, ResourceText(ids::kBanqueRequise), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
        m_validation = false;
        m_listeBanques.SetFocus();
        return;
    }
    // An empty or unknown method gives 0, and the file's kind then rests on the type chosen in the
    // window.
    const int typeMode = m_remise.mode.empty() ? 0 : std::max(0, TypeDuMode(m_remise.mode));
    // A disbursement writes the transfers' file only.
    const uint8_t genre =
        m_remise.cote == sRemiseBanque::kCoteClients ? GenreFichierRemise(typeMode, m_remise.type)
        : typeMode == CModeRegl::kVirement || m_remise.type == CModeRegl::kVirement
            ? uint8_t(CModeRegl::kVirement)
            : uint8_t(0);
    // Kind 0 has no file, so the slip is printed directly: a suppliers' list of cheques with no
    // method chosen goes this way. Otherwise a file cancelled or failed stops here, before
    // anything is printed or recorded.
    if (genre == 0 || EcritFichier(genre))
        ImprimeBordereau();
    m_validation = false;
}

void CRemiseBqView::OnImprimer() {
    m_grille.SaveCurrent();
    ImprimeBordereau();
}

void CRemiseBqView::OnLettresCheques() {
    PrintRemittance(RemittancePrint::ChequeLetters, Bordereau());
}

void CRemiseBqView::OnUpdateLettresCheques(CCmdUI* pCmdUI) {
    // Letters go with cheques: the list must show the cheques alone.
    pCmdUI->Enable(m_totaux.absolu.Raw() != 0 && m_remise.type == CModeRegl::kCheque);
}

// Proposes a file name and returns the path chosen, or an empty text when the user cancels or the
// company record cannot be read. m_banques must be on the chosen bank, since the SEPA name
// template comes from its record.
Chaine CRemiseBqView::DemandeChemin(bool sepa) {
    const tx::rec::Banque b = m_banques.Rec();
    const std::string_view modele = b.bOptionsSepa() != 0 ? b.OptionSepa(0) : b.OptionSepa(2);
    Chaine nom;
    CSociete societe;
    if (societe.ReadSociete(this) < 0)
        return {};
    if (sepa && !modele.empty()) {
        nom = ExpandSepaTemplate(modele, societe, Aujourdhui());
    } else {
        // The number of the remittance being validated, the one the window shows.
        nom.Format("%s%ld%s", std::string(m_numero.prefixe, strnlen(m_numero.prefixe, 4)).c_str(),
                   long(m_numero.numero), sepa ? ".xml" : ".txt");
    }
    const Chaine filtre = ResourceText(sepa ? ids::kFiltreFichiersXml : ids::kFiltreFichiersTexte);
    CFileDialog dialogue(FALSE, sepa ? "xml" : "txt", nom.c_str(),
                         OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filtre.c_str(), this);
    if (dialogue.DoModal() != IDOK)
        return {};
    return Chaine(dialogue.GetPathName().c_str());
}

// Asks for the details of the kind, then for the path, then writes the file; false at any step
// keeps the slip from being printed. Any kind other than bill of exchange or direct debit is
// handled as a transfer, so the caller must not pass 0.
bool CRemiseBqView::EcritFichier(uint8_t genre) {
    const tx::rec::Banque b = m_banques.Rec();
    // The export walks the same selection through a table object of its own, so the grid's cursor
    // is not moved by it.
    CPaiementRemise paiements;
    paiements.SetRemise(&m_remise);
    paiements.AppliqueSelection();
    if (genre == CModeRegl::kLettreDeChange) {
        CLCRDlg dialogue(b, this);
        dialogue.m_dateValeur = m_dateValeur;
        dialogue.m_codeEntree = m_codeEntree;
        dialogue.m_codeAcceptation = m_codeAcceptation;
        if (dialogue.DoModal() != IDOK)
            return false;
        // Each dialog starts from these members and they are updated only on OK, before the path
        // is asked. A second attempt in the same window therefore finds the last accepted values,
        // even if the file dialog was cancelled.
        m_dateValeur = dialogue.m_dateValeur;
        m_codeEntree = dialogue.m_codeEntree;
        m_codeAcceptation = dialogue.m_codeAcceptation;
        const Chaine chemin = DemandeChemin(false);
        if (chemin.IsEmpty())
            return false;
        const sRemiseLcr remise{m_dateRemise, m_dateValeur, m_codeEntree, m_codeAcceptation,
                                GetCompanyName()};
        Chaine refus;
        if (EcritFichierLcr(paiements, m_banques, remise, chemin, refus))
            return true;
        TaskMessageBox(this, ResourceText(ids::kRemiseAnnulee), kTaskOk, &refus, TaskIcon::Error,
                       0);
        return false;
    }
    if (genre == CModeRegl::kPrelevement) {
        CPrelevementDlg dialogue(b, this);
        dialogue.m_date = m_datePrelevement;
        dialogue.m_typeCfonb = m_typePrelevement;
        if (dialogue.DoModal() != IDOK)
            return false;
        m_datePrelevement = dialogue.m_date;
        m_typePrelevement = dialogue.m_typeCfonb;
        const Chaine chemin = DemandeChemin(dialogue.m_sepa);
        if (chemin.IsEmpty())
            return false;
        sOrdrePrelevement ordre;
        ordre.sepa = dialogue.m_sepa;
        ordre.b2b = dialogue.m_schemaSepa == 1;
        ordre.accelere = m_typePrelevement == 1;
        ordre.date = m_datePrelevement;
        ordre.numero = m_numero;
        ordre.societe = GetCompanyName();
        ordre.siret = LitIdentiteDossier().Text(infos::kSiret);
        ordre.logiciel = GetAppShortName();
        CSociete societe;
        if (societe.ReadSociete(this) < 0)
            return false;
        tx::banking::ExportMessages messages;
        return AnnonceExport(
            this, EcritFichierPrelevements(paiements, m_banques, ordre, societe, chemin, messages),
            messages);
    }
    CRemiseVirDlg dialogue(b, this);
    dialogue.m_date = m_dateVirement;
    dialogue.m_operation = m_operationVirement;
    if (dialogue.DoModal() != IDOK)
        return false;
    m_dateVirement = dialogue.m_date;
    m_operationVirement = dialogue.m_operation;
    const Chaine chemin = DemandeChemin(dialogue.m_sepa);
    CSociete societe;
    if (chemin.IsEmpty() || societe.ReadSociete(this) < 0)
        return false;
    const sOrdreVirement ordre{dialogue.m_sepa,  m_operationVirement,
                               m_dateVirement,   m_numero,
                               GetCompanyName(), LitIdentiteDossier().Text(infos::kSiret),
                               GetAppShortName()};
    return ExporterFichierVirements(this, paiements, m_banques, ordre, societe, chemin);
}

// The combo's selection leads to the code through the item data set by InitBanques. With no
// selection the code is empty, which BanqueChoisie takes as no bank.
Chaine CRemiseBqView::CodeBanqueChoisie() const {
    const int index = m_listeBanques.GetCurSel();
    return index >= 0 ? m_codesBanques[size_t(m_listeBanques.GetItemData(index))] : Chaine();
}

// Gathers the state of the window at the moment of the call, including m_validation. The copy of
// the filter keeps the printing apart from later changes in the window.
sBordereauRemise CRemiseBqView::Bordereau() const {
    sBordereauRemise bordereau;
    bordereau.remise = m_remise;
    bordereau.banque = CodeBanqueChoisie().c_str();
    bordereau.libelle = GetDlgItemText(kLibelle);
    bordereau.date = m_dateRemise;
    bordereau.validation = m_validation;
    return bordereau;
}

void CRemiseBqView::ImprimeBordereau() {
    // Bordereau() must be built while m_validation still has its value; the flag is cleared as
    // soon as printing returns, so the window can close again. A slip that was not printed leaves
    // the number and the list as they were.
    const bool imprime = PrintRemittance(RemittancePrint::Slip, Bordereau());
    m_validation = false;
    if (!imprime)
        return;
    // The recorded payments have left the list; the number shown is the next one.
    AfficheNumero();
    Actualise();
}
