/*
 * Runs the advanced dunning window. Edits in its controls go straight into one criteria record; a
 * generation checks that record, copies it and refills the grid through the customers' filter. The
 * commands on the selected rows then work from the copy, so an edit reaches printing, mail and the
 * due-date viewer only with the next generation. A display flag keeps the code's own writes to the
 * controls from being taken for user edits. Printing, mail, payments and lists go through
 * callbacks set from outside, and a command whose callback is empty does nothing.
 */
#include "crm/dunning/RelanceView.h"

#include "core/AppServices.h"
#include "core/NumberText.h"
#include "core/ResourceText.h"
#include "crm/dunning/GrilleRelance.h"
#include "crm/dunning/VisuEcheancesDlg.h"
#include "dossier/AppContext.h"
#include "lists/browse/BrowseFilters.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/grid/EGridSettings.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Frame.h"
#include "platform/ui/TabNotify.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CStatut.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/RadioGroups.h"
#include "windows/controls/ChoixSociete.h"
#include "windows/controls/CompositeKeyEdits.h"
#include "windows/controls/LookupEdits.h"
#include "windows/controls/NiveauRelanceRadios.h"
#include "windows/controls/ProgressDialogs.h"
#include "windows/frames/OtherWindowForward.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

// The template below creates the document and the view from their runtime classes, which needs
// these macros and a constructor without arguments in both.
IMPLEMENT_DYNCREATE(CRelanceDoc, CDocument)
IMPLEMENT_DYNCREATE(CRelanceView, EFormView)

BEGIN_MESSAGE_MAP(CRelanceView, EFormView)
ON_COMMAND(CRelanceView::kGenerer, OnGenerer)
ON_COMMAND(CRelanceView::kVisualiser, OnVisualiser)
ON_COMMAND(CRelanceView::kProprietes, OnProprietes)
ON_COMMAND(CRelanceView::kEditeFiltres, OnEditeFiltres)
ON_CBN_SELCHANGE(CRelanceView::kFiltres, OnChangeFiltre)
ON_COMMAND(CRelanceView::kEcheancier, OnEcheancier)
ON_COMMAND(CRelanceView::kImprimer, OnImprimer)
ON_COMMAND(CRelanceView::kTelephone, OnTelephone)
ON_COMMAND(CRelanceView::kReglements, OnReglements)
ON_COMMAND(CRelanceView::kEmail, OnEmail)
ON_UPDATE_COMMAND_UI(CRelanceView::kTelecopie, OnUpdateTelecopie)
ON_UPDATE_COMMAND_UI_RANGE(CRelanceView::kVisualiser, CRelanceView::kReglements, OnUpdateSelection)
ON_NOTIFY(TCN_SELCHANGE, CRelanceView::kOnglets, OnChangeOnglet)
ON_MESSAGE(WM_GRID_CONTEXTMENU, OnMenuGrille)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOuvreListe)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;

constexpr UINT kRelanceTemplate = 4480;
constexpr UINT kIconeProgression = 4010;
// Registry value that OnValueChanged writes at each click on the local currency box and
// OnInitialUpdate reads back; under another name the saved choice would no longer be found.
constexpr const char* kValeurDeviseLocale = "DeviseLocale";

// The controls of each tab; the filter of the list, the generation button and the grid are
// on every tab.
const std::initializer_list<UINT> kOngletGeneral = {25782,
                                                    28196,
                                                    CRelanceView::kDateReference,
                                                    28197,
                                                    CRelanceView::kJoursMin,
                                                    CRelanceView::kJoursMinSpin,
                                                    CRelanceView::kRenvoi,
                                                    27343,
                                                    28172,
                                                    CRelanceView::kSeuilAuto,
                                                    CRelanceView::kSeuilFixe,
                                                    CRelanceView::kMontantFixe,
                                                    28198,
                                                    CRelanceView::kModeIncremente,
                                                    CRelanceView::kModeFiche,
                                                    CRelanceView::kModeFixe,
                                                    CRelanceView::kNiveauFixe,
                                                    CRelanceView::kNiveauFixeSpin,
                                                    CRelanceView::kModeJours,
                                                    27041,
                                                    CRelanceView::kJours1,
                                                    CRelanceView::kJours1Spin,
                                                    27042,
                                                    CRelanceView::kJours2,
                                                    CRelanceView::kJours2Spin,
                                                    27043,
                                                    CRelanceView::kJours3,
                                                    CRelanceView::kJours3Spin};
// An id belongs in one tab's list only: AfficheOnglet walks the three lists in order, so a later
// list would undo what an earlier one showed. 26461 is also the label that InitClassement
// disables.
const std::initializer_list<UINT> kOngletClients = {
    25271, CRelanceView::kCodeDe,         CRelanceView::kCodeA,
    25275, CRelanceView::kNomDe,          CRelanceView::kNomA,
    25557, CRelanceView::kFamilleDe,      CRelanceView::kFamilleA,
    25277, CRelanceView::kCodePostalDe,   CRelanceView::kCodePostalA,
    25558, CRelanceView::kRepresentantDe, CRelanceView::kRepresentantA,
    26461, CRelanceView::kClassement,     25245,
    20001};
const std::initializer_list<UINT> kOngletDevises = {26820,
                                                    7446,
                                                    CRelanceView::kDeviseDe,
                                                    7447,
                                                    CRelanceView::kDeviseA,
                                                    CRelanceView::kDeviseLocale};

// The customers' grid by default: code, name, credit limit, amount and due dates to dun,
// dunning level.
const std::vector<uint32_t> kColonnesRelance = {1196, 1197,  1293,  25693, 25694,
                                                9776, 16780, 16785, 16783, 16782};

// The range edits of the customers tab: the edit's class, the table and key it looks up, and
// the criteria text it edits. An upper bound starts on the last record of its table (a postcode
// on none).
struct PlageRelance {
    UINT id;
    // A factory, so that the one loop in InitPlages can build edits of different classes.
    std::unique_ptr<GEditCombo> (*cree)();
    LookupRef table;
    bool borneHaute;
    // Returns the field inside whichever criteria record it is given; largeur is that field's full
    // size, terminator included.
    char* (*texte)(SRelanceAvancee&);
    size_t largeur;
};
template <class Edit> std::unique_ptr<GEditCombo> Cree() {
    return std::make_unique<Edit>();
}
// The field is named once for both its address and its size, so the two cannot drift apart. It
// must be a char array: for a pointer, sizeof would give the size of the pointer.
#define TX_PLAGE(id, Edit, table, haute, champ)                                                    \
    PlageRelance {                                                                                 \
        id, &Cree<Edit>, LookupRef::table, haute,                                                  \
            [](SRelanceAvancee& c) { return static_cast<char*>(c.champ); },                        \
            sizeof(SRelanceAvancee::champ)                                                         \
    }
const PlageRelance kPlagesRelance[] = {
    TX_PLAGE(CRelanceView::kCodeDe, GEditCombo, Client, false, codeDe),
    TX_PLAGE(CRelanceView::kCodeA, GEditCombo, Client, true, codeA),
    TX_PLAGE(CRelanceView::kNomDe, GEditCombo, LibClient, false, nomDe),
    TX_PLAGE(CRelanceView::kNomA, GEditCombo, LibClient, true, nomA),
    TX_PLAGE(CRelanceView::kFamilleDe, EEditFamCliCode, FamilleClient, false, familleDe),
    TX_PLAGE(CRelanceView::kFamilleA, EEditFamCliCode, FamilleClient, true, familleA),
    TX_PLAGE(CRelanceView::kCodePostalDe, EEditComboCP, CodePostal, false, codePostalDe),
    TX_PLAGE(CRelanceView::kCodePostalA, EEditComboCP, CodePostal, true, codePostalA),
    TX_PLAGE(CRelanceView::kRepresentantDe, EEditCodeRepr, Representant, false, representantDe),
    TX_PLAGE(CRelanceView::kRepresentantA, EEditCodeRepr, Representant, true, representantA),
};
#undef TX_PLAGE

// Clears the whole field before copying, so no end of a longer old text stays behind the new one,
// and keeps the last byte for the terminator: with a width of 4, "ABCDE" is stored as "ABC". The
// width must be at least 1, as 0 - 1 would wrap to a huge length.
void CopieTexte(char* cible, size_t largeur, std::string_view texte) {
    std::memset(cible, 0, largeur);
    std::memcpy(cible, texte.data(), std::min(texte.size(), largeur - 1));
}

// Reads the leading number and ignores what follows: "12x" gives 12, while an empty or non-numeric
// text gives 0.
int32_t NombreDe(const CEdit& edit) {
    return int32_t(std::strtol(edit.GetWindowText().c_str(), nullptr, 10));
}

// An edit that already shows the number is left alone, so that it gets no needless change message
// while the user types in it. The comparison is on the text: "07" is rewritten as "7".
void AfficheNombre(CEdit& edit, int32_t value) {
    const std::string text = std::to_string(value);
    if (edit.GetWindowText() != text)
        edit.SetWindowText(text);
}

void RefuseGeneration(uint32_t message) {
    ::TaskMessageBox(nullptr, tx::core::ResourceText(message), kTaskOk, nullptr, TaskIcon::Error,
                     0);
}

// Built at the first call, so it does not depend on the order in which static objects start. The
// reference lets SetRelanceServices replace the content that every command reads.
RelanceServices& Services() {
    static RelanceServices services;
    return services;
}

// One window at a time: asking again shows the open one.
class CRelanceTemplate : public CMultiDocTemplate {
public:
    CRelanceTemplate()
        : CMultiDocTemplate(kRelanceTemplate, RUNTIME_CLASS(CRelanceDoc),
                            RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CRelanceView)) {}
};

} // namespace

// Replaces the whole set: a callback left empty in the new one is not kept from an earlier call.
void SetRelanceServices(RelanceServices services) {
    Services() = std::move(services);
}

// Nothing here keeps the pointer; the caller takes the template over.
CMultiDocTemplate* NewRelanceTemplate() {
    return new CRelanceTemplate();
}

BOOL CRelanceDoc::OnNewDocument() {
    // FALSE makes the framework give up the document being created, so no second window opens. The
    // test comes before the base call, which would otherwise prepare a document for nothing.
    if (tx::windows::BringOtherWindowForward(*this))
        return FALSE;
    return CDocument::OnNewDocument();
}

// m_applique is copied from m_criteres, and members are initialised in the order of their
// declaration, so m_criteres must be declared first.
CRelanceView::CRelanceView()
    : EFormView(kForm), m_criteres(SRelanceAvancee::ParDefaut()), m_applique(m_criteres) {
    // The customers get the address of the record being edited, not of the copy. OnGenerer makes
    // the two equal just before it refills the grid.
    m_clients.SetCriteres(&m_criteres);
    m_clients.SetKeyRange(0, nullptr, 0, nullptr, 0);
}

CRelanceView::~CRelanceView() = default;

void CRelanceView::OnInitialUpdate() {
    EFormView::OnInitialUpdate();
    // The controls are filled from the criteria, not the reverse.
    m_affichage = true;
    const Chaine titre = tx::core::ResourceText(ids::kRelancesAvancees);
    if (CDocument* doc = GetDocument())
        doc->SetTitle(titre.c_str());
    InitControles();
    InitPlages();
    InitClassement();
    InitDevises();
    const Chaine nomDevise = AppTables::Get().DeviseDossier();
    // The caption of the box is itself the format that receives the name of the dossier's
    // currency, so this can be done only once for a window: afterwards the caption holds the
    // finished text.
    m_deviseLocale.SetWindowText(
        Chaine().FormatChecked(m_deviseLocale.GetWindowText().c_str(), nomDevise.c_str()).c_str());
    m_criteres.deviseLocale =
        ERegValue(ERegKey(kRegAppUser, titre.c_str()), kValeurDeviseLocale).GetBool(false);
    m_deviseLocale.SetCheck(m_criteres.deviseLocale);
    CDevises devises;
    // The tabs are inserted in the order of the groups in AfficheOnglet, which matches them by
    // index: general, customers, currencies.
    for (const Chaine& onglet :
         {tx::core::ResourceText(ids::kOngletGeneralRelances), m_clients.GetRubric()->GetHeader(),
          devises.GetRubric()->GetHeader()})
        m_onglets.InsertItem(m_onglets.GetItemCount(), onglet.c_str());
    m_affichage = false;
    AfficheCriteres();
    AfficheOnglet(0);
    // The start-up steps have changed the record since the constructor copied it (bounds,
    // classification, currencies, local currency box). Copying it again gives the commands these
    // values even before a first generation.
    m_applique = m_criteres;
    InitGrille();
    if (CWnd* frame = GetParentFrame())
        EGridSettings(titre.c_str()).RestoreWindowPlacement(frame, titre.c_str());
}

void CRelanceView::InitControles() {
    m_onglets.SubclassDlgItem(kOnglets, this);
    tx::windows::CreateInPlaceOf(m_dateReference, *this, kDateReference);
    // The date edit works directly on the field, which is why OnValueChanged has no case for it.
    m_dateReference.BindDate(&m_criteres.dateReference);
    const std::pair<CButton*, UINT> boutons[] = {
        {&m_masquerRecents, kMasquerRecents}, {&m_seuilAuto, kSeuilAuto},
        {&m_seuilFixe, kSeuilFixe},           {&m_modeIncremente, kModeIncremente},
        {&m_modeFiche, kModeFiche},           {&m_modeFixe, kModeFixe},
        {&m_modeJours, kModeJours},           {&m_renvoi, kRenvoi},
        {&m_deviseLocale, kDeviseLocale}};
    for (const auto& [bouton, id] : boutons)
        bouton->SubclassDlgItem(id, this);
    const std::pair<CEdit*, UINT> edits[] = {{&m_joursDepuis, kJoursDepuis},
                                             {&m_joursMin, kJoursMin},
                                             {&m_montantFixe, kMontantFixe},
                                             {&m_niveauFixe, kNiveauFixe},
                                             {&m_jours1, kJours1},
                                             {&m_jours2, kJours2},
                                             {&m_jours3, kJours3}};
    for (const auto& [edit, id] : edits)
        edit->SubclassDlgItem(id, this);
    const struct {
        CSpinButtonCtrl* spin;
        UINT id;
        // The low ends 0, 1 and 2 of the three day thresholds leave room for the strictly rising
        // order that OnGenerer demands: 0, 1, 2 is the lowest set it accepts within these ranges.
        int bas, haut;
    } spins[] = {{&m_joursDepuisSpin, kJoursDepuisSpin, 0, 999},
                 {&m_joursMinSpin, kJoursMinSpin, 0, 99},
                 {&m_niveauFixeSpin, kNiveauFixeSpin, 1, 3},
                 {&m_jours1Spin, kJours1Spin, 0, 99},
                 {&m_jours2Spin, kJours2Spin, 1, 99},
                 {&m_jours3Spin, kJours3Spin, 2, 99}};
    for (const auto& s : spins) {
        s.spin->SubclassDlgItem(s.id, this);
        s.spin->SetRange(s.bas, s.haut);
    }
    // Two separate groups, because the amount threshold and the level mode are chosen
    // independently of each other.
    tx::windows::GroupRadios(*this, {kSeuilAuto, kSeuilFixe});
    tx::windows::GroupRadios(*this, {kModeIncremente, kModeFiche, kModeFixe, kModeJours});
    m_typeRelance.SubclassDlgItem(kTypeRelance, this);
    // The position in this list is the value stored in typeRelance, from 0 for the first entry to
    // 3 for the last, so moving or inserting an entry changes what a stored value means.
    for (UINT type : {ids::kTousTypesRelance, ids::kModeContactEmail, ids::kTypeActionCourrier,
                      ids::kModeContactTelecopie})
        m_typeRelance.AddString(tx::core::ResourceText(type).c_str());
}

void CRelanceView::InitPlages() {
    const CSociete* societe = AppTables::Get().societe;
    // Without a company record the country is 0.
    m_paysDossier = societe != nullptr ? societe->Rec().PaysDefaut() : int16_t(0);
    for (const PlageRelance& plage : kPlagesRelance) {
        // A range whose placeholder is not on the form is skipped, and its criteria text keeps its
        // default.
        if (GetDlgItem(plage.id) == nullptr)
            continue;
        std::unique_ptr<GEditCombo> edit = plage.cree();
        tx::windows::CreateInPlaceOf(*edit, *this, plage.id);
        // The edit keeps the address of the country, so it must be a member that lives as long as
        // the edits, not a local variable.
        if (auto* villes = dynamic_cast<ECountryKeyEdit*>(edit.get()))
            villes->m_country = &m_paysDossier;
        char* texte = plage.texte(m_criteres);
        std::memset(texte, 0, plage.largeur);
        // The edit writes straight into the criteria field, hence no case for the ranges in
        // OnValueChanged. One byte less than the width is offered, which leaves room for the
        // terminator.
        edit->Bind(kTypeZString, texte, int(plage.largeur) - 1);
        BindLookup(*edit, plage.table, plage.borneHaute ? LookupEnd::kShowLast : LookupEnd::kPlain,
                   m_paysDossier);
        // The vector owns the edits, and they must outlive this method because they stand in the
        // form as its controls.
        m_plages.push_back(std::move(edit));
    }
}

void CRelanceView::InitClassement() {
    m_classement.SubclassDlgItem(kClassement, this);
    const ModeStatuts mode = ModeStatuts::Societe();
    // With mode 0 there is nothing to choose from: the list stays empty, it and its label are
    // disabled, and the criterion keeps its default.
    if (mode.mode == 0) {
        m_classement.EnableWindow(FALSE);
        if (CWnd* label = GetDlgItem(26461))
            label->EnableWindow(FALSE);
        return;
    }
    CStatut statuts;
    // Each row carries its status value as item data, since the row number says nothing about the
    // value.
    for (const CStatut::Entree& entree : statuts.EntreesCombo(mode, true))
        m_classement.SetItemData(m_classement.AddString(entree.libelle.c_str()),
                                 DWORD_PTR(entree.valeur));
    m_classement.SetCurSel(0);
    // OnValueChanged does not run while the window is being set up, so the value of the
    // preselected row has to be stored here.
    m_criteres.classement = int32_t(m_classement.GetItemData(0));
}

void CRelanceView::InitDevises() {
    ChoiceList devises;
    CDevises::FillComboDevises(devises, nullptr, false, true);
    const auto& items = devises.Items();
    // Both lists are filled from the same source, so an index means the same currency in either of
    // them.
    for (auto [combo, id] : {std::pair{&m_deviseDe, kDeviseDe}, {&m_deviseA, kDeviseA}}) {
        combo->SubclassDlgItem(id, this);
        tx::windows::Remplit(*combo, devises);
    }
    if (items.empty())
        return;
    // A single currency is the dossier's, which the list selected.
    const int de = items.size() == 1 ? std::max(devises.GetCurSel(), 0) : 0;
    // With five currencies the range runs from 0 to 4, the whole list; with one, both ends are
    // that entry.
    const int a = items.size() == 1 ? de : int(items.size()) - 1;
    m_deviseDe.SetCurSel(de);
    m_deviseA.SetCurSel(a);
    // The text is what the due-date filter compares with a currency's label; the index is only
    // kept beside it. Both must change together, here and in OnValueChanged.
    CopieTexte(m_criteres.deviseDe, sizeof m_criteres.deviseDe, items[size_t(de)].text.c_str());
    CopieTexte(m_criteres.deviseA, sizeof m_criteres.deviseA, items[size_t(a)].text.c_str());
    m_criteres.indexDeviseDe = de;
    m_criteres.indexDeviseA = a;
}

void CRelanceView::InitGrille() {
    // The grid needs its window before the method and the columns are attached to it below.
    tx::crm::PlaceGrille(m_grille, m_donnees, *this, kGrille);
    const Chaine titre = tx::core::ResourceText(ids::kRelancesAvancees);
    m_colonnes.SetKeyPath(titre);
    m_methode = std::make_unique<CBrowseGridMethod>(this);
    m_methode->SetTable(&m_clients);
    m_methode->ShowFiltres(false);
    m_methode->Init(&m_grille, &m_colonnes, kColonnesRelance, {});
    m_filtres.SubclassDlgItem(kFiltres, this);
    m_filtresSauves = std::make_unique<CBrowseFilters>();
    // The list of saved filters is handed over only when such filters are available. The filters
    // work on m_methode, so they are created after it and released before it.
    m_filtresSauves->InitFiltres(*m_methode, m_grille,
                                 m_filtresSauves->IsAvailable() ? &m_filtres : nullptr);
}

void CRelanceView::AfficheCriteres() {
    // Each write below can raise a change message; the flag makes OnCommand pass it on without
    // touching the criteria.
    m_affichage = true;
    m_dateReference.ValueInString();
    AfficheNombre(m_joursMin, m_criteres.nbJoursMin);
    AfficheNombre(m_niveauFixe, m_criteres.niveauFixe);
    AfficheNombre(m_jours1, m_criteres.joursNiveau1);
    AfficheNombre(m_jours2, m_criteres.joursNiveau2);
    AfficheNombre(m_jours3, m_criteres.joursNiveau3);
    AfficheNombre(m_joursDepuis, m_criteres.joursDepuisRelance);
    m_montantFixe.SetWindowText(
        FormatNumber(m_criteres.montantFixe, AppContext::Get().precisions.montant, 32, ",", false)
            .c_str());
    m_seuilAuto.SetCheck(m_criteres.seuilAutomatique);
    m_seuilFixe.SetCheck(!m_criteres.seuilAutomatique);
    m_renvoi.SetCheck(m_criteres.renvoiAutorise);
    m_masquerRecents.SetCheck(m_criteres.masquerRelancesRecentes);
    m_typeRelance.SetCurSel(m_criteres.typeRelance);
    const int32_t mode = m_criteres.modeNiveau;
    // The mode by days is shown only if its button is enabled. Otherwise the fixed level is
    // checked in its place, and the call to UpdateOptionControls below takes the mode from the
    // buttons as they then stand.
    const bool parJours = mode == kModeNiveauJours && m_modeJours.IsWindowEnabled();
    m_modeFixe.SetCheck(mode == kModeNiveauFixe || (mode == kModeNiveauJours && !parJours));
    m_modeFiche.SetCheck(mode == kModeNiveauFiche);
    m_modeIncremente.SetCheck(mode == kModeNiveauIncremente);
    m_modeJours.SetCheck(parJours);
    m_affichage = false;
    // Must come after the flag is cleared, since UpdateOptionControls returns at once while it is
    // set.
    UpdateOptionControls();
    m_joursDepuis.EnableWindow(m_criteres.masquerRelancesRecentes);
    m_joursDepuisSpin.EnableWindow(m_criteres.masquerRelancesRecentes);
}

void CRelanceView::UpdateOptionControls() {
    // Works on the first tab only, where its controls are. m_majOptions stops a message raised by
    // the changes below from entering the method again.
    if (m_onglet != 0 || m_majOptions || m_affichage)
        return;
    m_majOptions = true;
    // The radio buttons decide here: the mode they give replaces the stored one, and the edits and
    // spins of the modes are passed along to be adjusted to it.
    m_criteres.modeNiveau = tx::windows::AppliqueModeRelance(
        {m_modeIncremente,
         m_modeFiche,
         m_modeFixe,
         m_modeJours,
         {&m_niveauFixe, &m_niveauFixeSpin},
         {&m_jours1, &m_jours2, &m_jours3, &m_jours1Spin, &m_jours2Spin, &m_jours3Spin},
         {&m_joursMin, &m_joursMinSpin}});
    m_criteres.seuilAutomatique = m_seuilAuto.GetCheck() != 0;
    m_montantFixe.EnableWindow(m_seuilFixe.GetCheck() != 0);
    m_majOptions = false;
}

BOOL CRelanceView::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The low word is the control's id and the high word its notification code.
    const UINT id = LOWORD(uintptr_t(wParam));
    const UINT code = HIWORD(uintptr_t(wParam));
    if (!m_affichage) {
        if (code == EN_CHANGE || code == CBN_SELCHANGE || code == EN_KILLFOCUS)
            OnValueChanged(id);
        // BN_CLICKED is 0, the code a menu command carries too, so commands also come through
        // here; OnValueChanged has no case for their ids and leaves the record's values to the
        // option update.
        if (code == BN_CLICKED)
            OnValueChanged(id);
    }
    // The handlers of the message map run from this call, after the criteria were updated, so a
    // click on the generation button finds the current options.
    return EFormView::OnCommand(wParam, lParam);
}

void CRelanceView::OnValueChanged(UINT id) {
    // Comes before the flag is set, because with the flag set it would do nothing.
    UpdateOptionControls();
    m_affichage = true;
    switch (id) {
    case kJoursMin:
        // The minimum days and the level-1 threshold follow one another.
        m_criteres.nbJoursMin = NombreDe(m_joursMin);
        // Writing the other edit raises its own change message, which the flag holds back, so its
        // criterion is stored by hand. Typing 15 here shows and stores 15 in both.
        AfficheNombre(m_jours1, m_criteres.nbJoursMin);
        m_criteres.joursNiveau1 = m_criteres.nbJoursMin;
        break;
    case kJours1:
        m_criteres.joursNiveau1 = NombreDe(m_jours1);
        AfficheNombre(m_joursMin, m_criteres.joursNiveau1);
        m_criteres.nbJoursMin = m_criteres.joursNiveau1;
        break;
    case kJours2:
        m_criteres.joursNiveau2 = NombreDe(m_jours2);
        break;
    case kJours3:
        m_criteres.joursNiveau3 = NombreDe(m_jours3);
        break;
    case kNiveauFixe:
        // Limited before the cast to a byte: 257 would otherwise wrap to 1 and pass the test in
        // OnGenerer, whereas 255 is refused there.
        m_criteres.niveauFixe = uint8_t(std::clamp(NombreDe(m_niveauFixe), 0, 255));
        break;
    case kJoursDepuis:
        // The upper limit is that of the spin and fits the 16-bit field.
        m_criteres.joursDepuisRelance = uint16_t(std::clamp(NombreDe(m_joursDepuis), 0, 999));
        break;
    case kMontantFixe:
        m_criteres.montantFixe = ParseDecimal(m_montantFixe.GetWindowText().c_str(), nullptr);
        break;
    case kMasquerRecents:
        m_criteres.masquerRelancesRecentes = m_masquerRecents.GetCheck() != 0;
        m_joursDepuis.EnableWindow(m_criteres.masquerRelancesRecentes);
        m_joursDepuisSpin.EnableWindow(m_criteres.masquerRelancesRecentes);
        break;
    case kRenvoi:
        m_criteres.renvoiAutorise = m_renvoi.GetCheck() != 0;
        break;
    case kTypeRelance:
        // No selection gives -1, which is stored as 0, the first entry.
        m_criteres.typeRelance = uint8_t(std::max(m_typeRelance.GetCurSel(), 0));
        break;
    case kClassement:
        if (m_classement.GetCurSel() >= 0)
            m_criteres.classement = int32_t(m_classement.GetItemData(m_classement.GetCurSel()));
        break;
    case kDeviseDe:
    case kDeviseA: {
        CComboBox& combo = id == kDeviseDe ? m_deviseDe : m_deviseA;
        const int index = combo.GetCurSel();
        // Without a selection the bound keeps its last text and index.
        if (index < 0)
            break;
        const std::string texte = combo.GetLBText(index);
        char* cible = id == kDeviseDe ? m_criteres.deviseDe : m_criteres.deviseA;
        // The size of deviseDe serves for either bound, so the two fields must have the same
        // width.
        CopieTexte(cible, sizeof(SRelanceAvancee::deviseDe), texte.c_str());
        (id == kDeviseDe ? m_criteres.indexDeviseDe : m_criteres.indexDeviseA) = index;
        break;
    }
    case kDeviseLocale: {
        m_criteres.deviseLocale = m_deviseLocale.GetCheck() != 0;
        const Chaine titre = tx::core::ResourceText(ids::kRelancesAvancees);
        ERegValue(ERegKey(kRegAppUser, titre.c_str()), kValeurDeviseLocale)
            .SetBool(m_criteres.deviseLocale);
        break;
    }
    // Every case has to leave by break: a return would keep the flag set, and OnCommand would then
    // ignore all further edits.
    default:
        break;
    }
    m_affichage = false;
}

void CRelanceView::OnChangeOnglet(NMHDR*, LRESULT* result) {
    AfficheOnglet(m_onglets.GetCurSel());
    if (result != nullptr)
        *result = 0;
}

void CRelanceView::AfficheOnglet(int onglet) {
    // A negative index, meaning no current tab, falls back to the first. The stored index also
    // tells UpdateOptionControls whether it may act.
    m_onglet = onglet < 0 ? 0 : onglet;
    if (m_onglets.GetCurSel() != m_onglet)
        m_onglets.SetCurSel(m_onglet);
    const std::initializer_list<UINT>* groupes[] = {&kOngletGeneral, &kOngletClients,
                                                    &kOngletDevises};
    for (int i = 0; i < 3; ++i)
        for (UINT id : *groupes[i])
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(i == m_onglet ? SW_SHOW : SW_HIDE);
}

void CRelanceView::OnGenerer() {
    SRelanceAvancee& c = m_criteres;
    // Checked in every mode, even when the fixed level is not the one in use.
    if (c.niveauFixe < 1 || c.niveauFixe > 3) {
        RefuseGeneration(ids::kNiveauRelance);
        return;
    }
    m_affichage = true;
    if (c.modeNiveau == kModeNiveauJours) {
        // The thresholds must rise strictly: 10, 20, 30 is accepted, 10, 10, 30 is refused. The
        // flag is cleared before leaving, or the window would stop following edits.
        if (!(c.joursNiveau1 < c.joursNiveau2 && c.joursNiveau2 < c.joursNiveau3)) {
            m_affichage = false;
            RefuseGeneration(ids::kJoursNiveauxRelance);
            return;
        }
        c.nbJoursMin = c.joursNiveau1;
        AfficheNombre(m_joursMin, c.nbJoursMin);
    } else {
        // Outside the mode by days the minimum days lead and the level-1 threshold follows; in
        // that mode it is the reverse.
        c.joursNiveau1 = c.nbJoursMin;
        AfficheNombre(m_jours1, c.joursNiveau1);
    }
    m_affichage = false;
    // Taken after the checks and the adjustment above, so a refused generation leaves the previous
    // copy, which belongs to the rows still shown.
    m_applique = m_criteres;
    m_clients.SetKeyRange(0, m_applique.codeDe, sizeof m_applique.codeDe, m_applique.codeA,
                          sizeof m_applique.codeA);
    // Counted before the progress function is set, so that the count itself cannot advance the
    // bar.
    const int64_t total = m_clients.GetNbDatas(true);
    CProgressClientIcon progression(kIconeProgression);
    progression.Create(nullptr);
    // With no customer the upper end stays at 1, so the range does not turn into 1 to 0.
    progression.SetRange(1, int(std::max<int64_t>(total, 1)));
    progression.SetPos(0);
    progression.SetCaption(tx::core::ResourceText(ids::kProcessing).c_str());
    m_clients.SetProgression([&progression](std::string_view code, std::string_view nom) {
        // A string_view need not end with a zero, so both texts are copied into strings before
        // c_str is used.
        progression.SetTexts(std::string(code).c_str(), std::string(nom).c_str());
        progression.StepIt();
    });
    m_donnees.RefreshRows(-1, true);
    // The function holds a reference to the local progress window and must be withdrawn before
    // that window goes.
    m_clients.SetProgression(nullptr);
    progression.DestroyWindow();
}

// Turns the selected grid rows into table positions, in the order the grid gives them. Rows
// without a position are left out, so the result can be empty even with rows selected.
std::vector<int32_t> CRelanceView::Selection() {
    if (!m_grille.IsWindow() || m_donnees.GetRowsLoaded() == 0)
        return {};
    std::vector<int32_t> positions;
    for (long row : m_grille.GetSelectedRows())
        if (const int32_t pos = m_donnees.GetPosition(row); pos >= 0)
            positions.push_back(pos);
    return positions;
}

void CRelanceView::OnUpdateSelection(CCmdUI* pCmdUI) {
    pCmdUI->Enable(!Selection().empty());
}

void CRelanceView::OnVisualiser() {
    const std::vector<int32_t> positions = Selection();
    // Only the first selected customer is shown; nothing opens if it can no longer be read.
    if (positions.empty() || m_clients.RePos(positions.front()) < 0)
        return;
    // The grid reads through the same m_clients and may replace its buffer while the dialog is
    // open. The copy keeps the customer's record unchanged until DoModal returns.
    const std::vector<unsigned char> client(m_clients.GetBuffer(),
                                            m_clients.GetBuffer() + m_clients.GetSizeBuffer());
    CVisuEcheancesDlg dialog(client.data(), m_applique, this);
    dialog.DoModal();
}

void CRelanceView::OnEcheancier() {
    const std::vector<int32_t> positions = Selection();
    if (!positions.empty() && Services().imprimeEcheancier)
        Services().imprimeEcheancier(positions);
}

void CRelanceView::ImprimeRelances(bool telephone) {
    if (Selection().empty() || !Services().imprimeRelances)
        return;
    // Written at each call because the copy keeps the flag from one printing to the next.
    m_applique.relanceTelephonique = telephone;
    Services().imprimeRelances(m_applique);
}

void CRelanceView::OnImprimer() {
    ImprimeRelances(false);
}

void CRelanceView::OnTelephone() {
    ImprimeRelances(true);
}

void CRelanceView::OnEmail() {
    if (!Services().envoiParMail)
        return;
    // A row whose customer can no longer be read is skipped.
    for (const int32_t position : Selection())
        if (m_clients.RePos(position) >= 0) {
            // The callback gets a copy of the record, which stays valid even if m_clients is moved
            // to another row meanwhile. It is called once for each customer.
            const std::vector<unsigned char> client(
                m_clients.GetBuffer(), m_clients.GetBuffer() + m_clients.GetSizeBuffer());
            Services().envoiParMail(m_applique, client.data());
        }
}

// Stays disabled whatever is selected. Its entry stands before the range entry in the message map,
// and the first match is the one used.
void CRelanceView::OnUpdateTelecopie(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}

void CRelanceView::OnReglements() {
    const std::vector<int32_t> positions = Selection();
    if (positions.empty() || m_clients.RePos(positions.front()) < 0 || !Services().reglements)
        return;
    // Only the first selected customer is passed on, its code copied into a string that no longer
    // depends on the table's buffer.
    Services().reglements(std::string(m_clients.Rec().sCliCode()));
}

void CRelanceView::OnChangeFiltre() {
    // The index is stored in the criteria before the saved filter is applied.
    m_criteres.filtreChoisi = m_filtres.GetCurSel();
    m_filtresSauves->OnSelchangeFiltre();
}

void CRelanceView::OnEditeFiltres() {
    m_filtresSauves->OnNouveauFiltre(this);
}

void CRelanceView::OnProprietes() {
    // The method exists only between InitGrille and OnDestroy.
    if (m_methode != nullptr)
        m_methode->ShowProperties(&m_colonnes, nullptr, nullptr, this);
}

LRESULT CRelanceView::OnMenuGrille(WPARAM, LPARAM lParam) {
    tx::crm::MenuGrille(kMenuGrille, m_grille, lParam, *this);
    return 0;
}

LRESULT CRelanceView::OnOuvreListe(WPARAM, LPARAM lParam) {
    // lParam carries the window that asks for its list; the cast gives null for one that is not a
    // range edit, and nothing is opened.
    if (auto* plage = dynamic_cast<GEditCombo*>(reinterpret_cast<CWnd*>(lParam));
        plage != nullptr && Services().ouvreListe)
        Services().ouvreListe(*plage);
    return -1;
}

void CRelanceView::OnDestroy() {
    // The columns are saved while the grid still has its window; a view whose grid was not created
    // has none to save.
    if (m_grille.IsWindow())
        m_colonnes.SaveColumns(m_grille);
    if (CWnd* frame = GetParentFrame()) {
        const Chaine titre = tx::core::ResourceText(ids::kRelancesAvancees);
        // The window title is the key here as in OnInitialUpdate; with two different keys the
        // saved placement would not be found again.
        EGridSettings(titre.c_str()).SaveWindowPlacement(frame, titre.c_str());
    }
    // The filters were set up on the method, so they go first, and both go before the base class
    // handles the destruction.
    m_filtresSauves.reset();
    m_methode.reset();
    EFormView::OnDestroy();
}
