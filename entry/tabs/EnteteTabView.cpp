// The header tabs: the party, the dates, the addresses, the representative, the currency, the
// price basis and, for sales, the tax regime and the prices; for purchases, the lead time; the
// party's civility and reference, the transport mode and a reverse-charge sale's mention.
#include "entry/tabs/EnteteTabView.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Contacts.h"
#include "documents/NumerosPiecesDossier.h"
#include "lists/browse/methods/AnotherChoices.h"
#include "lists/lookup/BrowseDlgAdresses.h"
#include "lists/lookup/BrowseDlgTarlen.h"
#include "platform/ui/Frame.h"
#include "platform/ui/Icons.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CAdresses.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"
#include "windows/ControlTips.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/LookupDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <tuple>

IMPLEMENT_DYNCREATE(CEnteteTabView, ETabFormView)
IMPLEMENT_DYNCREATE(CEnteteFrnTabView, ETabFormView)

BEGIN_MESSAGE_MAP(CodeTiersEdit, CEdit)
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(EntetePieceView, ETabFormView)
ON_EN_KILLFOCUS(EntetePieceView::kCodeTiers, OnCodeTiers)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnChampModifie)
ON_CBN_SELCHANGE(EntetePieceView::kRegime, OnRegime)
ON_CBN_SELCHANGE(EntetePieceView::kTarif, OnTarif)
ON_CBN_SELCHANGE(EntetePieceView::kDevise, OnDevise)
ON_EN_CHANGE(EntetePieceView::kAdresse1, OnAdresse1)
ON_EN_CHANGE(25069, OnAdresse2)
ON_EN_CHANGE(25491, OnAdresse2)
ON_CBN_SELCHANGE(PaysEntete::kFacturation, OnPays1)
ON_CBN_SELCHANGE(25074, OnPays2)
ON_CBN_SELCHANGE(25494, OnPays2)
ON_CBN_SELCHANGE(EtatDevisEntete::kEtat, OnEtatDevis)
ON_CBN_SELCHANGE(EtatDevisEntete::kCommentaire, OnCommentaireChoisi)
ON_CBN_SELCHANGE(CiviliteEntete::kCivilite, OnCiviliteChoisie)
ON_NOTIFY(UDN_DELTAPOS, EntetePieceView::kDelaiFleches, OnDelaiFleches)
ON_COMMAND(EntetePieceView::kLienContact, OnLienContact)
ON_COMMAND(EntetePieceView::kLienNumero, OnLienNumero)
ON_BN_CLICKED(EntetePieceView::kFicheAdresse1, OnFicheAdresse1)
ON_BN_CLICKED(EntetePieceView::kFicheAdresse2, OnFicheAdresse2)
ON_BN_CLICKED(EntetePieceView::kChoixAdresse1, OnChoixAdresse1)
ON_BN_CLICKED(EntetePieceView::kChoixAdresse2, OnChoixAdresse2)
ON_MESSAGE(tx::windows::kMsgOpenList, OnOuvreListe)
ON_COMMAND(tx::entry::kCmdAffecteAffaire, OnAffecteAffaire)
ON_UPDATE_COMMAND_UI(tx::entry::kCmdAffecteAffaire, OnUpdateAffecteAffaire)
END_MESSAGE_MAP()

namespace {

// The control after `field` that Tab goes to: shown, open and taking the keyboard by Tab.
QWidget* NextOpenField(QWidget* field) {
    // Follows Qt's focus chain, which is a ring: the walk ends with null when it comes back to
    // `field`. Visibility is tested against the field's window, so a control hidden on the form is
    // passed over.
    for (QWidget* w = field != nullptr ? field->nextInFocusChain() : nullptr;
         w != nullptr && w != field; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(field->window()))
            return w;
    return nullptr;
}
namespace ids = tx::res::ids;
using tx::rec::Adresses;
using tx::rec::Contacts;
using tx::rec::Piece;

constexpr UINT kFormVente = 4217, kFormAchat = 4230;
constexpr UINT kLiens[] = {EntetePieceView::kLienTiers,      EntetePieceView::kLienCodePostal,
                           EntetePieceView::kLienCommercial, EntetePieceView::kLienGrille,
                           EntetePieceView::kLienContact,    EntetePieceView::kLienNumero,
                           EntetePieceView::kLienPays};
// The controls a quote's status row pushes up: the number, the price basis, the transport mode.
constexpr UINT kAuDessusDuDevis[] = {
    EntetePieceView::kLienNumero,    EntetePieceView::kNumero,
    EntetePieceView::kLibelleBase,   EntetePieceView::kModeTTC,
    EntetePieceView::kModeTransport, EntetePieceView::kLibelleModeTransport};
// The contacts' owner kinds.
constexpr uint8_t kContactClient = 0, kContactFournisseur = 2;
// In order: the date, the address lines, the postcode, the city and the country. The address and
// country ids are repeated as plain numbers in the message map above, so the two must be changed
// together.
constexpr EntetePieceView::Livraison kLivraisonVente{25076, 25069, 25071, 25072, 25074};
constexpr EntetePieceView::Livraison kLivraisonAchat{25075, 25491, 25492, 25493, 25494};
// The longest lead time the arrows give, in days.
constexpr int kDelaiMaximum = 365;
// The order matters: LieControles gives each entry its position as its value, and that value is
// what RegimeTVA stores. The second entry is thus 1, the number ShowModeTransport tests.
constexpr UINT kRegimes[] = {ids::kRegimeNational,
                             ids::kRegimeUE,
                             ids::kRegimeInternational,
                             ids::kRegimeExonere,
                             ids::kRegimeExonereHorsDeee,
                             ids::kRegimeExonereHorsMobilier,
                             ids::kRegimeExonereHorsDeeeMobilier};

// The parts of an address block of the record: its lines, postcode and city; the whole block
// runs on to the country and the byte after it.
constexpr size_t kCodePostal = Adresses::kCodePostalOffset - Adresses::kAdresseOffset;
constexpr size_t kVille = Adresses::kVilleOffset - Adresses::kAdresseOffset;
constexpr size_t kPays = Adresses::kPaysOffset - Adresses::kAdresseOffset;
constexpr size_t kBlocAdresse = kPays + Adresses::kPaysWidth + 1;
// The record's contact blocks are a contact's data; the lookups show its name in them.
constexpr size_t kInterlocuteur = Contacts::kInterlocuteurOffset - Contacts::kDonneesContactOffset;
// The parties' key on their name.
constexpr int kCleNom = 1;
// The contacts' key on their owner and name.
constexpr int kCleContactNom = 6;

// The record keeps an address's lines separated by CR LF; the edit shows them one a line.
Chaine LignesAffichees(std::string_view lignes) {
    // Drops the CR of each CR LF pair and keeps the LF: "A\r\nB" is shown as "A\nB".
    std::string shown;
    for (char c : lignes)
        if (c != '\r')
            shown += c;
    return Chaine(shown.c_str());
}
// The question whether the document takes its contact's billing (`facturation`) or delivery
// address.
Chaine QuestionAdresse(bool facturation, bool vente) {
    // The delivery question is a fixed text; the billing one is completed with a word that differs
    // between sales and purchases.
    if (!facturation)
        return tx::core::ResourceText(ids::kAdresseLivraisonDuContact);
    const Chaine usage =
        tx::core::ResourceText(vente ? ids::kAnotherFacturation : ids::kAnotherCommande);
    return Chaine().FormatRes(ids::kAdresseDuContact, usage.c_str());
}

// The reverse of LignesAffichees. Each LF gets its CR back, and a CR already in the text is
// skipped, so "A\nB" and "A\r\nB" both become "A\r\nB" without a doubled CR.
std::string LignesStockees(const Chaine& shown) {
    std::string stored;
    for (const char* c = shown.c_str(); *c != '\0'; ++c) {
        if (*c == '\r')
            continue;
        if (*c == '\n')
            stored += '\r';
        stored += *c;
    }
    return stored;
}

// The dossier lets a saved invoice's dates change.
bool DateFactureModifiable() {
    // Without a company record the answer is no, and the dates of saved invoices stay closed.
    const CSociete* societe = AppTables::Get().societe;
    return societe != nullptr && societe->Rec().DateFactureModifiable() != 0;
}
} // namespace

// One class serves both header forms. The items common to the two have fixed ids; those of the
// delivery block differ and come through `livraison`.
EntetePieceView::EntetePieceView(UINT form, const Livraison& livraison)
    : PieceTabView(form, tx::entry::kTabEntete), m_ids(livraison) {}

// Sales and purchases differ here by their form and their delivery ids; the rest is decided by
// which items the form holds and by the document.
CEnteteTabView::CEnteteTabView() : EntetePieceView(kFormVente, kLivraisonVente) {}

CEnteteFrnTabView::CEnteteFrnTabView() : EntetePieceView(kFormAchat, kLivraisonAchat) {}

// The edit takes the focus loss itself, then reports it to its parent as the EN_KILLFOCUS command
// that leads to OnCodeTiers. SendMessage waits for the answer, so the party has been handled when
// this returns.
void CodeTiersEdit::OnKillFocus(CWnd* pNewWnd) {
    CEdit::OnKillFocus(pNewWnd);
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_COMMAND, MAKELONG(WORD(GetDlgCtrlID()), WORD(EN_KILLFOCUS)),
                            LPARAM(this));
}

// Replaces the form's items with controls bound straight to the bytes of the working copy's
// buffer, which must stay at its address while they live. An item the form lacks is passed over,
// which lets one list of bindings serve sales and purchases.
void EntetePieceView::LieControles(CFactureDoc& doc) {
    unsigned char* rec = doc.Copie().GetBuffer();
    m_champs.Lie(*this, m_date, kDate, "DatePiece", rec);
    m_champs.Lie(*this, m_dateLivraison, m_ids.date, "DateSeconde", rec);
    m_champs.Lie(*this, m_representant, kRepresentant, "CodeRepresentant", rec);
    BindLookup(m_representant, LookupRef::Representant);
    m_champs.Lie(*this, m_modeTTC, kModeTTC, "ModeTTC", rec);
    m_champs.Lie(*this, m_grille, kGrille, "CodeGrille", rec);
    m_champs.Lie(*this, m_delai, kDelai, "DelaiLivraison", rec);
    m_champs.Lie(*this, m_validite, kValidite, "DateValidite", rec);
    // The item has one id on each of the two forms. Both are tried for the same control, and the
    // one that is absent does nothing.
    for (UINT id : {kAutoLiquidationVente, kAutoLiquidationAchat})
        m_champs.Lie(*this, m_autoLiquidation, id, "TVAAlternative", rec);
    m_champs.Lie(*this, m_mention, kMention, "MentionAutoLiquidation", rec);
    for (UINT id : {kReferenceVente, kReferenceAchat})
        m_champs.Lie(*this, m_reference, id, "Reference", rec);
    m_champs.LieTable(*this, m_modeTransport, kModeTransport, "ModeTransport", rec);
    m_civilite.Lie(*this, [this] { OnCiviliteTapee(); });
    // The record holds two address blocks of the same layout, billing then delivery. Postcode and
    // city have no binding by name here: they are bound by their place within the block.
    unsigned char* facturation = rec + Piece::kAdresse1Offset;
    unsigned char* livraison = rec + Piece::kAdresse2Offset;
    m_champs.LieOctets(*this, m_codePostal1, kCodePostal1, kTypeZString, facturation + kCodePostal,
                       int(Adresses::kCodePostalWidth));
    m_champs.LieOctets(*this, m_ville1, kVille1, kTypeZString, facturation + kVille,
                       int(Adresses::kVilleWidth));
    m_champs.LieOctets(*this, m_codePostal2, m_ids.codePostal, kTypeZString,
                       livraison + kCodePostal, int(Adresses::kCodePostalWidth));
    m_champs.LieOctets(*this, m_ville2, m_ids.ville, kTypeZString, livraison + kVille,
                       int(Adresses::kVilleWidth));

    // The combos get their items before they show their field.
    ChoiceList choices;
    if (GetDlgItem(kRegime) != nullptr) {
        // Each text is numbered by the count of items before it: 0 for the first, 1 for the second
        // and so on up to 6.
        for (UINT text : kRegimes)
            choices.AddItem(tx::core::ResourceText(text), int32_t(choices.Items().size()));
        // The combo is put in place of the form's item before it is filled: entries given to the
        // former item would be lost with it.
        m_champs.Lie(*this, m_regime, kRegime, "RegimeTVA", rec);
        FillAnotherCombo(&m_regime, choices);
    }
    if (GetDlgItem(kTarif) != nullptr) {
        // Reads the company record afresh into a local object for the names of the price
        // categories.
        CSociete societe;
        societe.ReadSociete();
        societe.FillComboTarifs(choices);
        m_champs.Lie(*this, m_tarif, kTarif, "CategoriePrix", rec);
        FillAnotherCombo(&m_tarif, choices);
    }
    m_devise.Lie(*this, doc);
    m_pays.Lie(*this, m_ids.pays);
    // The quote's row exists on some forms only. Its comment is recorded as the opening one when
    // the tab is made.
    if (m_devis.Lie(*this, [this] { OnCommentaireTape(); }))
        m_devis.Ouvre(doc.Copie().Rec());
    // These steps depend on what precedes them: LieDelai looks up the lead-time field already put
    // in place, and SetTips reads m_numeroLibre, which LieNumero sets.
    LieDelai();
    LieNom(doc);
    LieNumero(doc);
    LieContacts(doc);
    SetTips(doc);
}

// Joins the arrows to whichever control now bears the lead-time id, so the field must have been
// placed first. Their range starts at 0, which also keeps the position within the unsigned field
// that stores it.
void EntetePieceView::LieDelai() {
    if (!m_delaiFleches.SubclassDlgItem(kDelaiFleches, this))
        return;
    if (CWnd* delai = GetDlgItem(int(kDelai)))
        tx::ui::SetSpinBuddy(m_delaiFleches.GetWidget(), delai->GetWidget());
    m_delaiFleches.SetRange(0, kDelaiMaximum);
}

// The company has one setting for sales and one for purchases that lets a party be chosen by its
// name. The choice is kept in m_choixParNom, for OnChampModifie to know whether a new name means a
// new party.
void EntetePieceView::LieNom(CFactureDoc& doc) {
    CSociete societe;
    societe.ReadSociete();
    m_choixParNom = (doc.IsVente() ? societe.Rec().RaisonSocialeVente()
                                   : societe.Rec().RaisonSocialeAchat()) != 0;
    unsigned char* rec = doc.Copie().GetBuffer();
    if (!m_choixParNom) {
        // Without choice by name, the field is a plain edit of the name printed on the document,
        // and changing it does not change the party.
        m_champs.Lie(*this, m_nom, kNomTiers, "NomTiers", rec);
        return;
    }
    m_champs.Lie(*this, m_nomRecherche, kNomTiers, "NomTiers", rec);
    // The lookup owns the table it searches: customers for a sale, suppliers for a purchase.
    // OnNomChoisi later reads the chosen record from that table.
    if (doc.IsVente())
        m_nomRecherche.AdoptTable(std::make_unique<CClient>(), kCleNom, -1);
    else
        m_nomRecherche.AdoptTable(std::make_unique<CFourn>(), kCleNom, -1);
}

// Only makes the field and its mask. Refresh gives it a number and shows or hides it, and
// ApplyModifiable opens it.
void EntetePieceView::LieNumero(CFactureDoc& doc) {
    m_numeroLibre = doc.IsNumeroteALaCreation();
    tx::windows::CreateInPlaceAtItsTurn(m_numero, *this, kNumero);
    m_numero.InitMask();
}

// Gives the billing and delivery contacts the same treatment: each lookup edits the name within
// its contact block of the record and searches a contact table of its own. m_codeContacts limits
// them to the party's contacts; Refresh writes the current party's code into it.
void EntetePieceView::LieContacts(CFactureDoc& doc) {
    unsigned char* rec = doc.Copie().GetBuffer();
    const uint8_t proprietaire = doc.IsVente() ? kContactClient : kContactFournisseur;
    for (auto [lookup, id, bloc] : {std::tuple(&m_contact1, kContact1, Piece::kContact1Offset),
                                    std::tuple(&m_contact2, kContact2, Piece::kContact2Offset)}) {
        m_champs.LieOctets(*this, *lookup, id, kTypeZString, rec + bloc + kInterlocuteur,
                           int(Contacts::kInterlocuteurWidth));
        lookup->AdoptTable(std::make_unique<CContacts>(), kCleContactNom, kCleContactNom);
        lookup->SetOwner(proprietaire, m_codeContacts);
    }
}

// The party's tip depends on the kind of document. The number's link gets a tip only where a
// number can be chosen.
void EntetePieceView::SetTips(const CFactureDoc& doc) {
    tx::windows::SetItemTips(
        *this, {{kLienTiers, doc.IsVente() ? ids::kTipFicheClient : ids::kTipFicheFournisseur},
                {kLienCommercial, ids::kTipFicheCommercial},
                {kLienCodePostal, ids::kGeolocalisation},
                {kLienContact, ids::kTipFicheContact},
                {kLienPays, ids::kTipFichePays},
                {kLienGrille, ids::kTipFicheGrille},
                {kFicheAdresse1, ids::kTipFicheAdresse},
                {kFicheAdresse2, ids::kTipFicheAdresse}});
    if (m_numeroLibre)
        tx::windows::SetItemTip(*this, kLienNumero, ids::kTipProchainNumero);
}

// The controls are made once: on a later call m_code already has its window and the block is
// skipped. They are made before the base class's update, so that whatever it shows finds them in
// place.
void EntetePieceView::OnInitialUpdate() {
    CFactureDoc* doc = GetPieceDoc();
    if (!m_code.IsWindow()) {
        m_code.SubclassDlgItem(kCodeTiers, this);
        // F4 in the code field opens the list of parties through this callback.
        m_code.m_liste = [this] { OuvreListeTiers(); };
        if (doc != nullptr) {
            LieControles(*doc);
            FindContactFacturation(*doc);
            PlaceLigneDevis(doc->Copie().Rec());
        }
    }
    PieceTabView::OnInitialUpdate();
    // The header decides whether the document may change: a stored one as its state allows, a
    // new one once it has its customer or supplier (until then only the code, and the name
    // where the dossier chooses parties by name, may be entered). An order opened after a
    // partial delivery stays open to changes, the user told so.
    if (doc != nullptr) {
        // A stored document passes 0: no field is singled out to stay open. A new one passes the
        // code's id, which keeps that field usable while the rest is closed.
        if (doc->IsStored()) {
            const bool modifiable = doc->Copie().IsModifiable();
            if (modifiable)
                SignaleLivraisonPartielle(doc->Copie().Rec());
            doc->SetModifiable(modifiable, 0);
        } else
            doc->SetModifiable(!doc->Copie().Rec().CodeTiers().empty(), kCodeTiers);
        // Told last, once the document's state has been settled.
        doc->SetHeaderReady(true);
    }
}

// Only the two kinds of order have a text. For another document the message stays empty and no box
// opens, even when the flag is set. The customer's text names the order by its prefix and number.
void EntetePieceView::SignaleLivraisonPartielle(const Piece& p) {
    if (p.PartiellementLivre() == 0)
        return;
    Chaine message;
    if (p.TypePiece() == tx::documents::kCommandeClient)
        message.FormatRes(ids::kCommandeLivreePartiellement, TexteChamp(p.Prefixe()).c_str(),
                          int(p.Numero()));
    else if (p.TypePiece() == tx::documents::kCommandeFournisseur)
        message = tx::core::ResourceText(ids::kCommandeReceptionneePartiellement);
    if (!message.IsEmpty())
        TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Information, 0);
}

// The record holds the contact's data and not its position in the table, so it is searched by its
// block, its owner kind and the party's code. The result serves the contact link until another
// contact is chosen.
void EntetePieceView::FindContactFacturation(CFactureDoc& doc) {
    const Piece p = doc.Copie().Rec();
    CContacts contacts;
    m_contactFacturation = contacts.FindContact(
        p.Contact1(), doc.IsVente() ? kContactClient : kContactFournisseur, p.CodeTiers());
}

// Passes on the position remembered for the billing contact, negative when there is none.
void EntetePieceView::OnLienContact() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    if (doc->IsVente())
        doc->OuvreFicheContactClient(m_contactFacturation);
    else
        doc->OuvreFicheContactFourn(m_contactFacturation);
}

// Shows the whole record again: plain items by their text, bound controls through m_champs, then
// what depends on the kind of document. It reads the working copy, so a value still being typed
// must have been stored before the call.
void EntetePieceView::Refresh(LPARAM hint) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    const Piece p = doc->Copie().Rec();
    SetDlgItemText(kCodeTiers, TexteChamp(p.CodeTiers()).c_str());
    // A new document's number is the one it will be saved with; a stored one's is in the title.
    const bool numero = IsNumeroLibre(*doc);
    for (UINT id : {kNumero, kLienNumero})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(numero ? SW_SHOW : SW_HIDE);
    // The field is given the document's reserved number itself, the one OnLienNumero changes.
    if (numero && m_numero.IsWindow())
        m_numero.SetPieceKey(&doc->ReservedNumber());
    // Cleared first and filled to at most one byte less than its size: a shorter code leaves no
    // trace of the former party, and the text stays terminated.
    std::memset(m_codeContacts, 0, sizeof m_codeContacts);
    const std::string_view tiers = p.CodeTiers();
    std::memcpy(m_codeContacts, tiers.data(), std::min(tiers.size(), sizeof m_codeContacts - 1));
    m_champs.Relit();
    // Setting an address's text raises the same change notice as typing. While this flag is up
    // OnAdresse ignores it; otherwise a mere refresh would rewrite the record and mark the
    // document as modified.
    m_showing = true;
    ShowAdresse(kAdresse1, Piece::kAdresse1Offset);
    ShowAdresse(m_ids.adresse, Piece::kAdresse2Offset);
    m_showing = false;
    SelectDevise(TexteChamp(p.CodeDevise()).c_str());
    m_pays.Relit(p);
    m_civilite.Relit(p);
    if (p.TypePiece() == tx::documents::kTicket)
        SetDlgItemText(kGroupeTiers, tx::core::ResourceText(ids::kAccountsCash).c_str());
    ShowModeTransport(p);
    // False means that the box was not just ticked: a mention the user has written is kept.
    MajMention(*doc, false);
    // The delivery date of a sales document is entered up to the order; later it is the
    // delivery's own.
    if (doc->IsVente()) {
        // Relies on the numeric order of the document types: those up to the customer order show
        // the date, those above it hide it.
        const bool livraison = p.TypePiece() <= tx::documents::kCommandeClient;
        for (UINT id : {m_ids.date, UINT(25235)})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(livraison ? SW_SHOW : SW_HIDE);
        // Only a quote has a validity date.
        const bool devis = p.TypePiece() == tx::documents::kDevis;
        for (UINT id : {kValidite, kLibelleValidite})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(devis ? SW_SHOW : SW_HIDE);
        m_devis.Show(*this, devis);
        // The window's next document is a quote opening: its own comment is the one offered back.
        if (devis && hint == tx::entry::kHintNouvelle)
            m_devis.Ouvre(p);
        else if (devis)
            m_devis.Relit(p);
    }
}

// The address lines open the block, so `offset` is that of the block itself. The length is bounded
// by the field's width, for a field filled to its last byte without a zero.
void EntetePieceView::ShowAdresse(UINT id, size_t offset) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || GetDlgItem(int(id)) == nullptr)
        return;
    const char* bloc = reinterpret_cast<const char*>(doc->Copie().GetBuffer() + offset);
    SetDlgItemText(
        int(id),
        LignesAffichees(std::string_view(bloc, strnlen(bloc, Adresses::kAdresseWidth))).c_str());
}

// Writes the edit's lines back to the record on each change, unless the text is being set by
// Refresh. Only the address lines are touched: the postcode, the city and the country that follow
// them in the block stay.
void EntetePieceView::OnAdresse(UINT id) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || m_showing)
        return;
    Chaine shown;
    if (CWnd* edit = GetDlgItem(int(id)))
        edit->GetWindowText(shown);
    std::string lignes = LignesStockees(shown);
    // Cuts a long text to leave room for the final zero, or pads a short one with zeros; strlen
    // below then finds the real end.
    lignes.resize(Adresses::kAdresseWidth - 1);
    unsigned char* bloc = doc->Copie().GetBuffer() +
                          (id == kAdresse1 ? Piece::kAdresse1Offset : Piece::kAdresse2Offset);
    // The whole field is cleared before the copy. Remains of a longer address would not show, but
    // OnContactChoisi compares blocks byte by byte and would find a difference.
    std::memset(bloc, 0, Adresses::kAdresseWidth);
    std::memcpy(bloc, lignes.c_str(), std::strlen(lignes.c_str()));
    doc->SetModifiedFlag(TRUE);
}

void EntetePieceView::OnPays(UINT id) {
    CFactureDoc* doc = GetPieceDoc();
    // The document is marked only when the country field reports that it took a choice.
    if (doc != nullptr && m_pays.OnChoix(id, doc->Copie().Rec()))
        doc->SetModifiedFlag(TRUE);
}

void EntetePieceView::OnFicheAdresse(bool facturation) {
    if (CFactureDoc* doc = GetPieceDoc())
        doc->OuvreFicheAdresse(facturation);
}

void EntetePieceView::OnChoixAdresse(bool facturation) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable())
        return;
    CBrowseDlgAdresses liste(false, this);
    // The list is limited to this party's addresses; 1 asks for the billing ones and 2 for the
    // delivery ones.
    liste.SetParty(doc->IsVente() ? kContactClient : kContactFournisseur, facturation ? 1 : 2,
                   std::string(doc->Copie().Rec().CodeTiers()).c_str());
    EDataTable* adresses = nullptr;
    // Going on requires a confirmed choice, a valid position and a table that could be placed on
    // that record; any failure leaves the document as it was.
    if (liste.DoModal() != IDOK || liste.GetPicked() < 0 ||
        (adresses = liste.GetTable()) == nullptr || adresses->RePos(liste.GetPicked()) < 0)
        return;
    // Address records and documents lay out the block alike, so one copy takes the lines, the
    // postcode, the city and the country together. The refresh then shows them in their bound
    // controls.
    std::memcpy(doc->Copie().GetBuffer() +
                    (facturation ? Piece::kAdresse1Offset : Piece::kAdresse2Offset),
                adresses->GetBuffer() + Adresses::kAdresseOffset, kBlocAdresse);
    doc->SetModifiedFlag(TRUE);
    Refresh(tx::entry::kHintNumero);
}

void EntetePieceView::ShowModeTransport(const Piece& p) {
    // The regime's value is its position in kRegimes, where 1 is the European Union. The field
    // also waits for a party.
    const bool intraUE = p.RegimeTVA() == 1 && !p.CodeTiers().empty();
    for (UINT id : {kModeTransport, kLibelleModeTransport})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(intraUE ? SW_SHOW : SW_HIDE);
}

// The form is drawn with the quote's row. On another document that row is unused, and the number's
// row moves down into its place.
void EntetePieceView::PlaceLigneDevis(const Piece& p) {
    CWnd* numero = GetDlgItem(int(kNumero));
    CWnd* etat = GetDlgItem(int(EtatDevisEntete::kEtat));
    if (p.TypePiece() == tx::documents::kDevis || numero == nullptr || etat == nullptr)
        return;
    CRect haut, bas;
    // Both tops are taken before anything moves, because the number is itself among the controls
    // to move. With the number at 270 and the status at 300, each control goes down by 30. Screen
    // positions serve for the difference; each control's own place is converted to the view's.
    numero->GetWindowRect(&haut);
    etat->GetWindowRect(&bas);
    for (UINT id : kAuDessusDuDevis)
        if (CWnd* control = GetDlgItem(int(id))) {
            CRect place;
            control->GetWindowRect(&place);
            ScreenToClient(&place);
            control->MoveWindow(place.left, place.top + bas.top - haut.top, place.Width(),
                                place.Height());
        }
}

// Keeps the mention in step with the reverse-charge box. Unticked, the mention is emptied; just
// ticked (`coche`), it takes the company's text even over another one; otherwise that text fills
// an empty mention only.
void EntetePieceView::MajMention(CFactureDoc& doc, bool coche) {
    if (!m_mention.IsWindow())
        return;
    Piece p = doc.Copie().Rec();
    const bool autoLiquidation = p.TVAAlternative() != 0;
    if (!autoLiquidation)
        p.SetMentionAutoLiquidation("");
    else if (const CSociete* societe = AppTables::Get().societe;
             societe != nullptr && (coche || p.MentionAutoLiquidation().empty()))
        p.SetMentionAutoLiquidation(societe->GetMentionAutoLiquidation().c_str());
    // The record was changed behind the control's back, so the control reads it again before its
    // state is set.
    m_mention.ValueInString();
    m_mention.EnableWindow(autoLiquidation && doc.IsModifiable());
}

// The value goes straight into the record, and the usual reaction is posted, to run once this
// notice is finished. Its zero lParam names no control, so Valide stores nothing over the value
// just written; OnChampModifie then moves the delivery date.
void EntetePieceView::OnDelaiFleches(NMHDR*, LRESULT* result) {
    if (CFactureDoc* doc = GetPieceDoc()) {
        doc->SetModifiedFlag(TRUE);
        doc->Copie().Rec().SetDelaiLivraison(uint16_t(m_delaiFleches.GetPos()));
        PostMessage(tx::windows::kMsgFieldModified, kDelai, 0);
    }
    if (result != nullptr)
        *result = 0;
}

void EntetePieceView::ApplyModifiable(UINT keepEnabled) {
    // The base class opens or closes the controls as a whole; the exceptions below come after it,
    // or it would undo them.
    PieceTabView::ApplyModifiable(keepEnabled);
    // A new document's number may be typed before its party is chosen, and after.
    const CFactureDoc* doc = GetPieceDoc();
    if (m_numero.IsWindow())
        m_numero.EnableWindow(doc != nullptr && IsNumeroLibre(*doc));
    // A document waiting for its party takes it by its name too, where the dossier says so.
    if (keepEnabled == kCodeTiers && m_nomRecherche.IsWindow())
        m_nomRecherche.EnableWindow(TRUE);
    // An invoice's dates stay as they were once it is saved, unless the dossier lets them change
    // (while the invoice may be modified at all).
    if (doc != nullptr && doc->IsStored() && doc->GetKind() == tx::documents::kFacture &&
        !DateFactureModifiable())
        for (UINT id : {UINT(kDate), m_ids.date})
            if (CWnd* control = GetDlgItem(int(id)))
                control->EnableWindow(FALSE);
    if (CFactureDoc* piece = GetPieceDoc()) {
        // The mode's visibility, the mention's state and the party's icon depend on the document
        // too, and are set again after the general change.
        ShowModeTransport(piece->Copie().Rec());
        MajMention(*piece, false);
        ShowIconeTiers(*piece);
    }
    // The keyboard goes to the party's code, unless the number is the field being kept open.
    ClavierAuTiers(keepEnabled == kNumero ? kNumero : kCodeTiers);
}

// What the user types first into a new document is not lost. Only while the document is in
// front: a card opened meanwhile (the "Code :" link after a refused code) keeps the front and
// the keyboard.
void EntetePieceView::ClavierAuTiers(UINT champ) {
    // Moves the keyboard only for a document still closed and without a party, and only to a field
    // that is enabled. In other cases the focus stays where it is.
    const CFactureDoc* doc = GetPieceDoc();
    if (doc != nullptr && !doc->IsModifiable() && doc->Copie().Rec().CodeTiers().empty() &&
        EstEnFace())
        if (CWnd* field = GetDlgItem(int(champ)); field != nullptr && field->IsWindowEnabled())
            field->SetFocus();
}

void EntetePieceView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
    PieceTabView::OnActivateView(activate, activated, deactivated);
    // Acts only when this view is the one being activated, not when it is left or another one
    // takes over.
    if (!activate || activated != this)
        return;
    // Once the toolkit is done activating the window; a field of the header chosen already
    // keeps the keyboard.
    QTimer::singleShot(0, GetWidget(), [this] {
        // Looks at the focus at the time the timer runs. The code takes the keyboard when the
        // focus is nowhere, outside this view or on a button; an edit or a combo of the header
        // keeps it.
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || !GetWidget()->isAncestorOf(focus) ||
            qobject_cast<QAbstractButton*>(focus) != nullptr)
            ClavierAuTiers(kCodeTiers);
    });
}

// A view whose frame has no MDI main window has nothing to compare with and counts as being in
// front.
bool EntetePieceView::EstEnFace() const {
    auto* child = dynamic_cast<CMDIChildWnd*>(GetParentFrame());
    CMDIFrameWnd* main = child != nullptr ? child->GetMDIFrame() : nullptr;
    return main == nullptr || main->MDIGetActive() == child;
}

void EntetePieceView::ShowIconeTiers(const CFactureDoc& doc) {
    auto* icone = GetDlgItem(int(kIconeTiers));
    auto* label = icone != nullptr ? qobject_cast<QLabel*>(icone->GetWidget()) : nullptr;
    if (label == nullptr)
        return;
    // A refused party comes first, even on a till ticket; the ticket's picture is next, and 0
    // means no picture.
    const UINT image = doc.IsPartyRefused() ? UINT(kImageTiersRefuse)
                       : doc.Copie().Rec().TypePiece() == tx::documents::kTicket
                           ? UINT(kImageCaisse)
                           : 0;
    // The picture fills the place the form gives it.
    const int side = std::min(label->width(), label->height());
    // Without an image the label gets an empty pixmap and is hidden, so the former picture does
    // not come back.
    label->setPixmap(image != 0 ? tx::ui::ImageResource(image).pixmap(side, side) : QPixmap());
    icone->ShowWindow(image != 0 ? SW_SHOW : SW_HIDE);
}

std::span<const UINT> EntetePieceView::Links() const {
    return kLiens;
}

void EntetePieceView::SelectDevise(const char* code) {
    if (CFactureDoc* doc = GetPieceDoc())
        m_devise.Selectionne(*doc, code);
}

// Runs when the code field loses the keyboard, and from OuvreListeTiers. A focus lost while the
// document is asking something is ignored, or one entry could be handled twice.
void EntetePieceView::OnCodeTiers() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || doc->IsPrompting())
        return;
    Chaine code;
    if (CWnd* field = GetDlgItem(kCodeTiers))
        field->GetWindowText(code);
    // Leaving the field unchanged does nothing. A refused party is the exception: its code is
    // submitted again, although the record may already hold it.
    if (code == TexteChamp(doc->Copie().Rec().CodeTiers()) && !doc->IsPartyRefused())
        return;
    // Tab left the code of a document waiting for its party for the first control it found
    // open; the party chosen opens the fields after the code (once the header is refreshed),
    // and the keyboard goes on there.
    QWidget* const codeField = m_code.GetWidget();
    // Taken before the party is applied, while the later fields are still closed: afterwards the
    // same search would give another control. The QPointer turns null if that control is destroyed
    // in the meantime.
    const QPointer<QWidget> tabbedTo = NextOpenField(codeField);
    const bool waiting = !doc->IsModifiable();
    AppliqueTiers(*doc, code, true);
    // The keyboard is moved only if the party opened the document and the focus is still where Tab
    // left it.
    if (waiting && doc->IsModifiable() && tabbedTo != nullptr &&
        QApplication::focusWidget() == tabbedTo)
        QMetaObject::invokeMethod(
            codeField,
            [codeField, tabbedTo] {
                // Checked again when the queued call runs, since the user may have clicked
                // elsewhere in between. The search starts from the code and now finds the first
                // field that the party opened.
                if (QApplication::focusWidget() == tabbedTo)
                    if (QWidget* next = NextOpenField(codeField))
                        next->setFocus(Qt::TabFocusReason);
            },
            Qt::QueuedConnection);
}

BOOL CodeTiersEdit::PreTranslateMessage(MSG* pMsg) {
    // F4 is consumed here when a list is set, so the base edit does not act on it; every other key
    // goes through.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F4 && m_liste) {
        m_liste();
        return TRUE;
    }
    return CEdit::PreTranslateMessage(pMsg);
}

void EntetePieceView::OuvreListeTiers() {
    CFactureDoc* doc = GetPieceDoc();
    // No list opens during a question or when the code itself cannot be changed.
    if (doc == nullptr || doc->IsPrompting() || !m_code.IsWindowEnabled())
        return;
    const uint32_t table = doc->IsVente() ? tx::rec::Client::kTable : tx::rec::Fourn::kTable;
    CBrowseDlgTarlen liste(table, this);
    Chaine tape;
    m_code.GetWindowText(tape);
    // What is already typed in the code starts the search in the list.
    liste.SetInitialSearch(0, tape);
    GDataTable tiers(table);
    if (liste.DoModal() != IDOK || liste.GetPickedPositions().empty() ||
        tiers.RePos(liste.GetPickedPositions().front()) < 0)
        return;
    // Customers and suppliers alike begin with their code.
    const auto* debut = reinterpret_cast<const char*>(tiers.GetBuffer());
    // The code read from the chosen record is put in the field, then handled exactly like a typed
    // one, with the same guards. Its length is bounded, for a code that fills its field.
    SetDlgItemText(kCodeTiers, Chaine(debut, int(strnlen(debut, Piece::kCodeTiersWidth))).c_str());
    OnCodeTiers();
}

void EntetePieceView::OnNomChoisi(CFactureDoc& doc) {
    EDataTable* tiers = m_nomRecherche.GetTable();
    // An emptied name picks nobody, so the document keeps its party.
    if (tiers == nullptr || m_nomRecherche.GetText().IsEmpty())
        return;
    // Customers and suppliers alike begin with their code.
    const auto* debut = reinterpret_cast<const char*>(tiers->GetBuffer());
    const Chaine code(debut, int(strnlen(debut, Piece::kCodeTiersWidth)));
    SetDlgItemText(kCodeTiers, code.c_str());
    // A sale chosen by name completes its due dates; a purchase makes them again.
    AppliqueTiers(doc, code, !doc.IsVente());
}

// Hands the code over to the document through its field, which must already show it. A refused or
// empty code leaves the due dates alone, but the header is refreshed in each case to show what the
// record now holds.
void EntetePieceView::AppliqueTiers(CFactureDoc& doc, const Chaine& code, bool regenere) {
    doc.OnModifEntete(kCodeTiers, GetDlgItem(kCodeTiers));
    // The due dates are the new party's, from its terms over the repriced document.
    if (!doc.IsPartyRefused() && !code.IsEmpty()) {
        if (regenere)
            doc.RegenereEcheances(false);
        else
            doc.CompleteEcheances(false);
    }
    Refresh(tx::entry::kHintNumero);
}

void EntetePieceView::OnChoix(EComboBox& combo) {
    // Without a selection to take, nothing is stored. Otherwise the value is stored and goes
    // through the same reaction as a typed field; the conversion to CWnd* is what Valide expects
    // on the other side.
    if (combo.TakeSelection()) {
        combo.StoreValue();
        OnChampModifie(WPARAM(combo.GetDlgCtrlID()), LPARAM(static_cast<CWnd*>(&combo)));
    }
}

void EntetePieceView::OnDevise() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    // The chosen code is in the record before the reaction runs. A choice that names no currency
    // stops here.
    if (m_devise.Choisie(*this, *doc))
        OnChampModifie(kDevise, LPARAM(static_cast<CWnd*>(&m_devise.Combo())));
}

// The common reaction to a changed field. The value enters the record first, since everything
// after reads it there; linked fields follow, then the document reacts, and the refresh comes last
// to show the result of them all.
LRESULT EntetePieceView::OnChampModifie(WPARAM wParam, LPARAM control) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return 0;
    tx::entry::ChampsPiece::Valide(control);
    const UINT id = UINT(wParam);
    // Where parties are chosen by name, a new name is a change of party: it goes through the code,
    // and the rest of this method is not run.
    if (id == kNomTiers && m_choixParNom) {
        OnNomChoisi(*doc);
        return 0;
    }
    Piece p = doc->Copie().Rec();
    // A quote's validity follows its date, so the document is told before it reacts to the change.
    if (id == kDate && p.TypePiece() == tx::documents::kDevis)
        doc->SetQuoteValidityChanged();
    // A purchase's delivery date and lead time follow each other from the document date.
    if (GetDlgItem(kDelai) != nullptr) {
        // For a document of 10 March, a lead time of 5 days gives 15 March; a delivery typed as 20
        // March gives back 10 days. A delivery on or before the document's date gives 0, which
        // keeps a negative count out of the unsigned field.
        if (id == kDelai) {
            EDate livraison = p.DatePiece();
            livraison.Add(p.DelaiLivraison(), 0, 0);
            p.SetDateSeconde(livraison);
        } else if (id == m_ids.date) {
            const int32_t jours = p.DatePiece().DaysUntil(p.DateSeconde());
            p.SetDelaiLivraison(uint16_t(jours < 1 ? 0 : jours));
        }
    }
    // True marks a box the user has just changed: when it is ticked, the company's mention
    // replaces the one in the record.
    if (id == kAutoLiquidationVente)
        MajMention(*doc, true);
    doc->OnModifEntete(id, reinterpret_cast<CWnd*>(control));
    // After the document's own reaction and before the refresh, so that an address accepted with
    // the contact is shown at once.
    if (id == kContact1 || id == kContact2)
        OnContactChoisi(*doc, id);
    Refresh(tx::entry::kHintNumero);
    return 0;
}

void EntetePieceView::DisableNumero() {
    if (m_numero.IsWindow())
        m_numero.EnableWindow(FALSE);
}

// Takes the number following the last document; failing that, it asks the company's counter. If
// neither gives one, the field is not updated. `numero` is a reference, so the document's reserved
// number itself changes.
void EntetePieceView::OnLienNumero() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !IsNumeroLibre(*doc))
        return;
    sNumeroPiece& numero = doc->ReservedNumber();
    if (!tx::documents::NumeroApresDernierePiece(int8_t(doc->GetKind()), numero)) {
        CSociete societe;
        if (societe.ReadSociete() < 0 ||
            !societe.GetNextNumPiece(this, doc->GetKind(), &numero, false))
            return;
    }
    m_numero.SetPieceKey(&numero);
    // The field shows the new number before the document reacts, because the reaction is given
    // that field.
    doc->OnModifEntete(kNumero, &m_numero);
}

// An lParam that is no lookup is ignored. The value is read again after the dialog whatever the
// answer, so the text matches the record.
LRESULT EntetePieceView::OnOuvreListe(WPARAM, LPARAM lookup) {
    if (auto* edit = dynamic_cast<GEditCombo*>(reinterpret_cast<CWnd*>(lookup))) {
        tx::windows::OpenLookupDialog(*edit, this);
        // Nothing chosen: the lookup shows again the contact the record names.
        edit->ValueInString();
    }
    return -1;
}

// Offers the address of the contact just chosen for the matching block, billing or delivery. An
// address that is missing or empty asks nothing, and one equal to the document's own needs no
// answer.
void EntetePieceView::OnContactChoisi(CFactureDoc& doc, UINT id) {
    const bool facturation = id == kContact1;
    EEditComboContact& lookup = facturation ? m_contact1 : m_contact2;
    EDataTable* contacts = lookup.GetTable();
    // An emptied lookup counts as no contact, though its table may still stand on the former one.
    const int32_t contact =
        contacts != nullptr && !lookup.GetText().IsEmpty() ? contacts->GetCurrent() : -1;
    // Set before the early return: clearing the billing contact must also clear what the contact
    // link opens.
    if (facturation)
        m_contactFacturation = contact;
    // While the document takes a new party, its contacts come with the party's addresses.
    if (contact < 0 || !doc.IsPartyApplied())
        return;
    CAdresses adresses;
    const int32_t trouvee = facturation ? adresses.GetFirstFromRecord(contacts->GetBuffer())
                                        : adresses.GetFirstFromRecordLiv(contacts->GetBuffer());
    if (trouvee < 0)
        return;
    const unsigned char* adresse = adresses.GetBuffer() + Adresses::kAdresseOffset;
    CSociete societe;
    // An address nobody filled in can still hold the default country. The model of an empty one is
    // therefore all zeros but for that country, and a block identical to it is not offered.
    std::array<unsigned char, kBlocAdresse> vide{};
    if (societe.ReadSociete() >= 0) {
        const int16_t pays = societe.Rec().PaysDefaut();
        std::memcpy(vide.data() + kPays, &pays, sizeof pays);
    }
    if (std::memcmp(adresse, vide.data(), kBlocAdresse) == 0)
        return;
    unsigned char* bloc =
        doc.Copie().GetBuffer() + (facturation ? Piece::kAdresse1Offset : Piece::kAdresse2Offset);
    // The question is asked only when the copy would change something; any answer but yes leaves
    // the address as it was.
    if (std::memcmp(adresse, bloc, kBlocAdresse) != 0) {
        if (TaskMessageBox(this, QuestionAdresse(facturation, doc.IsVente()), kTaskYes | kTaskNo,
                           nullptr, TaskIcon::Information, 0) != kResultYes)
            return;
    }
    std::memcpy(bloc, adresse, kBlocAdresse);
    doc.SetModifiedFlag(TRUE);
}
