/*
 * Answers the history grid's callbacks, turning what is typed or picked in a cell into fields of
 * the customer's current action. Nearly all of them work on one shared record, the view's
 * Actions(), and read the view's Filtre() for the customer, the deal and the kind tab. A new line
 * is prefilled by BeforeInsertLine, changed cell by cell through OnModifyControl, settled or
 * refused by BeforeWriteLine, and followed up by AfterWriteLine, which may send a mail and write
 * the line again. Menus, sorting and lookup lists are handed back to the view.
 */
#include "crm/HistoriqueActionsMsg.h"

#include "crm/ActionLabels.h"
#include "crm/ActionMail.h"
#include "crm/AffairePiece.h"
#include "crm/HistoriqueActions.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "entry/EntryHost.h"
#include "env/Date.h"
#include "tables/base/AppTables.h"
#include "tables/base/DureeTexte.h"
#include "tables/parties/CAffaire.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CObjet.h"
#include "windows/controls/EGrid.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

using tx::documents::kAucunePiece;

namespace {

using tx::rec::HistAction;

bool AllZero(const unsigned char* bytes, size_t size) {
    return std::all_of(bytes, bytes + size, [](unsigned char b) { return b == 0; });
}

// Tests the raw bytes: a field holding only spaces counts as filled.
bool IsEmptyField(const unsigned char* record, uint32_t offset, uint32_t width) {
    return AllZero(record + offset, width);
}

// Nothing the user could have entered: no user, deal, contact, duration, priority, document,
// subject, file or text.
bool IsEmptyAction(CHistAction& actions) {
    // The date, the kind and the row height take no part: BeforeInsertLine can set them before
    // anything is typed, so they do not show that the user entered something.
    const unsigned char* r = actions.GetBuffer();
    const HistAction rec = actions.Rec();
    const EBlobValue* texte = actions.GetBlobAt(HistAction::kTexteOffset);
    return IsEmptyField(r, HistAction::kCodeAffaireOffset, HistAction::kCodeAffaireWidth) &&
           IsEmptyField(r, HistAction::kContactOffset, HistAction::kContactWidth) &&
           rec.Duree() == 0 && rec.Priorite() == 0 && rec.TypePiece() == kAucunePiece &&
           rec.Prefixe().empty() && rec.Numero() == 0 && rec.Objet().empty() &&
           rec.Fichier().empty() && (texte == nullptr || texte->GetSize() == 0);
}

// Whether a line on the tab of `tab` may be of type `type`: on the "E-mail" tab only the e-mail
// kinds; a sale is written by its document.
bool TypeAutorise(uint16_t type, uint16_t tab) {
    // Kind 7 passes on no tab. Outside the e-mail tab the tab itself is not compared: kind 3
    // passes on the tab of kind 1, and BeforeWriteLine then puts the tab's kind back.
    return tab == sFiltreActions::kOngletEmail ? type == 4 || type == 5 : type >= 1 && type <= 6;
}

// The contacts' key by party and name, and the party kind of customers.
constexpr int kCleContactNom = 6, kCleContactNomLength = 94;
constexpr uint8_t kContactsDeClient = 0;

// The durations a line is given in a click, in minutes.
constexpr int32_t kDureesProposees[] = {0, 5, 10, 15, 30, 45, 60, 120};

} // namespace

// Each duration is listed by its label with its minutes as data; PrendDuree goes from one to the
// other.
CCHistoriqueActionsMsg::CCHistoriqueActionsMsg(CHistoriqueActions& view) : m_view(view) {
    for (int32_t minutes : kDureesProposees)
        m_durees.AddItem(FormatDureeMinutes(minutes), minutes);
    m_durees.SetCurSel(0);
}

// The current user is added when the host's list lacks the name, so that PrendUtilisateur
// recognises it as well.
std::vector<Chaine> CCHistoriqueActionsMsg::NomsUtilisateurs() {
    std::vector<Chaine> noms = tx::entry::Host().UserNames();
    const Chaine& courant = AppContext::Get().currentUser;
    if (!courant.IsEmpty() && std::find(noms.begin(), noms.end(), courant) == noms.end())
        noms.push_back(courant);
    return noms;
}

// Accepts a label of the list or a whole number of minutes; a refusal leaves the record untouched.
// When no label matches, " 25 " is trimmed and gives 25, while "25x", "-5" and an empty text are
// refused.
bool CCHistoriqueActionsMsg::PrendDuree(const Chaine& value) {
    int64_t minutes = 0;
    if (const int chosen = m_durees.FindStringExact(value); chosen >= 0) {
        minutes = m_durees.Items()[size_t(chosen)].data;
    } else {
        Chaine typed = value;
        typed.TrimLeft(' ').TrimRight(' ');
        char* end = nullptr;
        minutes = std::strtoll(typed.c_str(), &end, 10);
        // `*end` must be the end of the text, or trailing characters would be dropped silently. A
        // number too long for strtoll comes back as the largest 64-bit value and fails the
        // INT32_MAX test.
        if (typed.IsEmpty() || *end != '\0' || minutes < 0 || minutes > INT32_MAX)
            return false;
    }
    HistAction rec = m_view.Actions().Rec();
    rec.SetDuree(int32_t(minutes));
    // The text is rebuilt from the minutes, not copied from the typing, so both fields of the
    // record always agree.
    const Chaine texte = FormatDureeMinutes(minutes);
    rec.SetDureeTexte(texte.c_str());
    // A duration typed once is offered from then on by this object's list, after the earlier ones.
    if (m_durees.FindStringExact(texte) < 0)
        m_durees.AddItem(texte, minutes);
    return true;
}

void CCHistoriqueActionsMsg::PrendUtilisateur(const Chaine& name) {
    // A name turns back into its user's code; one of no user leaves the line without a user.
    const std::vector<Chaine> noms = NomsUtilisateurs();
    const bool connu = std::find(noms.begin(), noms.end(), name) != noms.end();
    HistAction rec = m_view.Actions().Rec();
    // The name serves as the code too: both fields receive the same text, or are both emptied.
    rec.SetCodeUtilisateur(connu ? name.c_str() : "");
    rec.SetNomUtilisateur(connu ? name.c_str() : "");
}

bool CCHistoriqueActionsMsg::PrendContact(const Chaine& name) {
    Chaine nom = name;
    nom.TrimLeft(' ').TrimRight(' ');
    CHistAction& actions = m_view.Actions();
    // Emptying the cell is a valid entry: it detaches the contact.
    if (nom.IsEmpty()) {
        actions.SetContact(nullptr);
        return true;
    }
    // The customer's contacts by name: the party kind, the customer's code and the name.
    unsigned char key[kCleContactNomLength + 1] = {};
    // Fixed layout: one byte for the party kind, the customer's code over its full width, then the
    // name in what is left of the 94 bytes. The zeroed array and strncpy pad short values with
    // zeros, so the name starts at the same offset whatever the code's length.
    key[0] = kContactsDeClient;
    std::strncpy(reinterpret_cast<char*>(key + 1), m_view.Filtre().client.c_str(),
                 HistAction::kCodeClientWidth);
    std::strncpy(reinterpret_cast<char*>(key + 1 + HistAction::kCodeClientWidth), nom.c_str(),
                 kCleContactNomLength - 1 - HistAction::kCodeClientWidth);
    CContacts contacts;
    if (contacts.GetEqual(kCleContactNom, key, kCleContactNomLength) < 0)
        return false;
    actions.SetContact(contacts.GetBuffer());
    return true;
}

// The columns in their order, for a tab without a kept layout. Seven are common to all tabs: kind
// 3 adds the file and gets eight, the e-mail tab adds the kind in front and two contact columns
// behind and gets ten.
std::vector<uint32_t> CCHistoriqueActionsMsg::DefaultColumns(uint16_t type) {
    std::vector<uint32_t> columns;
    // Where several kinds are listed, each line says its kind.
    if (type == sFiltreActions::kTousTypes || type == sFiltreActions::kOngletEmail)
        columns.push_back(kVarLibelleType);
    columns.insert(columns.end(), {kVarDate, kVarHeure, kVarDureeTexte, kVarAffaire, kVarObjet,
                                   kVarPriorite, kVarExecutee});
    switch (type) {
    case 1:
        columns.push_back(kVarContactNom);
        break;
    case 3:
    case 6:
        columns.push_back(kVarFichier);
        break;
    case sFiltreActions::kOngletEmail:
        columns.insert(columns.end(), {kVarContactNom, kVarContactEmail});
        break;
    case 7:
        columns.push_back(kVarTitrePiece);
        break;
    default:
        break;
    }
    return columns;
}

bool CCHistoriqueActionsMsg::IsEditCol(uint32_t column) {
    // A sale's document title is the document's.
    return column != kVarTitrePiece;
}

void CCHistoriqueActionsMsg::BeforeInsertLine(const unsigned char*, const unsigned char*) {
    CHistAction& actions = m_view.Actions();
    HistAction rec = actions.Rec();
    rec.SetCodeUtilisateur(AppContext::Get().currentUser.c_str());
    rec.SetNomUtilisateur(AppContext::Get().currentUser.c_str());
    rec.SetCodeClient(m_view.Filtre().client.c_str());
    actions.SetNextNum();
    // Only a missing date is filled in; one already in the record stays.
    if (!rec.DateAction().IsValid()) {
        EDate today;
        today.Today();
        rec.SetDateAction(today);
    }
    // This is the height last dragged on the new row, if any; see SetSizeLine.
    rec.SetHauteurLigne(m_hauteurDefaut);
    const uint16_t type = m_view.Filtre().type;
    // On the e-mail tab the tab's own number goes in here; BeforeWriteLine makes sure that the
    // written kind is 4 or 5.
    if (type != sFiltreActions::kTousTypes)
        rec.SetTypeAction(type);
    if (!m_view.Filtre().affaire.IsEmpty())
        rec.SetCodeAffaire(m_view.Filtre().affaire.c_str());
}

// Returning false keeps the line from being written. The last word belongs to
// PasseAffaireALaPiece, so the kind and date must be settled before it is called.
bool CCHistoriqueActionsMsg::BeforeWriteLine() {
    CHistAction& actions = m_view.Actions();
    if (IsEmptyAction(actions)) {
        // An empty line is not written, without a word.
        GetGrid()->SetModifyLine(false);
        return false;
    }
    HistAction rec = actions.Rec();
    const uint16_t type = m_view.Filtre().type;
    // The tab decides over the line's kind. On the e-mail tab 4 and 5 stay and a 2 becomes 4; on
    // the tab of kind 1 a 3 becomes 1; on the tab of all kinds the line keeps its own.
    if (type == sFiltreActions::kOngletEmail) {
        if (rec.TypeAction() != 4 && rec.TypeAction() != 5)
            rec.SetTypeAction(4);
    } else if (type != sFiltreActions::kTousTypes) {
        rec.SetTypeAction(type);
    }
    if (!rec.DateAction().IsValid()) {
        EDate today;
        today.Today();
        rec.SetDateAction(today);
    }
    // The document the line refers to follows its deal and subject.
    return tx::crm::PasseAffaireALaPiece(rec, &m_view);
}

// False refuses the entry. The duration, user, contact and kind columns show texts that must be
// turned into record fields here; columns not handled are accepted as they are.
bool CCHistoriqueActionsMsg::OnModifyControl(uint32_t column, const Chaine& value) {
    if (column == kVarDureeTexte)
        return PrendDuree(value);
    if (column == kVarNomUtilisateur) {
        PrendUtilisateur(value);
        return true;
    }
    if (column == kVarContactNom)
        return PrendContact(value);
    if (column == kVarAffaire) {
        // The code checked is the one in the record, not `value`. No deal is allowed; a code that
        // LitCode cannot read is refused.
        const Chaine code = TexteChamp(m_view.Actions().Rec().CodeAffaire());
        return code.IsEmpty() || CAffaire().LitCode(code) >= 0;
    }
    if (column != kVarLibelleType)
        return true;
    const uint16_t kind = CTypeAction::FromLabel(value);
    if (!TypeAutorise(kind, m_view.Filtre().type))
        return false;
    m_view.Actions().Rec().SetTypeAction(kind);
    return true;
}

bool CCHistoriqueActionsMsg::GetDropDownList(uint32_t column, ChoiceList& list) {
    if (column == kVarDureeTexte) {
        list = m_durees;
        return true;
    }
    if (column == kVarNomUtilisateur) {
        list.Clear();
        for (const Chaine& nom : NomsUtilisateurs())
            list.AddItem(nom, 0);
        return true;
    }
    if (column == kVarObjet) {
        // The subjects offered depend on the line's current kind, so the list is built at each
        // request.
        CObjet().FillCombo(int16_t(m_view.Actions().Rec().TypeAction()), list);
        return true;
    }
    if (column != kVarLibelleType)
        return false;
    const uint16_t tab = m_view.Filtre().type;
    // All the kinds are collected first, then reduced with the test OnModifyControl applies, so
    // the list offers none that would be refused.
    ChoiceList types;
    CTypeAction().FillCombo(types, tab == sFiltreActions::kOngletEmail);
    list.Clear();
    for (const ChoiceList::Item& item : types.Items())
        if (TypeAutorise(uint16_t(item.data), tab))
            list.AddItem(item.text, item.data);
    return true;
}

void CCHistoriqueActionsMsg::AfterWriteLine() {
    CHistAction& actions = m_view.Actions();
    HistAction rec = actions.Rec();
    // The subject is offered again for the lines of its kind.
    CObjet().FindOrInsert(int16_t(rec.TypeAction()), TexteChamp(rec.Objet()));
    // A height dragged for the new line serves that line only; the next starts at the standard
    // height.
    m_hauteurDefaut = kHauteurLigne;
    if (GetGrid() != nullptr)
        GetGrid()->SetDefaultRowHeight(kHauteurLigne);
    // An e-mail entered as still to send goes at once, and is then done; one that could not
    // go stays to send.
    if (rec.TypeAction() == kTypeEmailSortant && rec.Executee() == 0 && ActionAdresseMail(rec) &&
        EnvoieMailDeLAction(actions, &m_view)) {
        // Set only once the mail has gone. The line was already written, hence the second write;
        // with the mark stored, a later save of the line does not send the mail again.
        rec.SetExecutee(1);
        actions.Update();
    }
}

void CCHistoriqueActionsMsg::OnMenu(int zone, CPoint point) {
    m_view.ShowMenu(zone, point);
}

void CCHistoriqueActionsMsg::OnDblClickHeading(uint32_t column) {
    m_view.TriParColonne(column);
}

bool CCHistoriqueActionsMsg::HasLookup(uint32_t column) {
    return column == kVarContactNom || column == kVarAffaire;
}

void CCHistoriqueActionsMsg::OnOpenList(uint32_t column, const Chaine& text) {
    m_view.ChoisitDansListe(column, text);
}

// The row number is ignored: the height is that of the action currently in the view's record.
int CCHistoriqueActionsMsg::GetSizeLine(int) {
    return m_view.Actions().Rec().HauteurLigne();
}

// Three cases: the new row has no record yet, the focused row is in the view's shared record, and
// other rows are reached through a record of their own.
void CCHistoriqueActionsMsg::SetSizeLine(int row, int height) {
    EGrid* grid = GetGrid();
    if (grid == nullptr)
        return;
    if (row == EGrid::kNewRow) {
        // Remembered until BeforeInsertLine copies it into the new action.
        m_hauteurDefaut = height;
        grid->SetDefaultRowHeight(height);
        return;
    }
    if (row == grid->GetFocusRow()) {
        // Changed in the shared record and flagged as modified, so that the height is written
        // together with the line's other pending edits.
        m_view.Actions().Rec().SetHauteurLigne(height);
        grid->SetModifyLine(true);
        return;
    }
    // Another line keeps its height at once; its agenda event has nothing to do with it.
    CHistAction actions;
    // A separate CHistAction leaves the view's current action, and any edit under way in it, in
    // place.
    actions.SetSynchroAgenda(false);
    const int32_t pos = grid->GetRowPosition(row);
    if (pos >= 0 && actions.RePos(pos) >= 0) {
        actions.Rec().SetHauteurLigne(height);
        actions.Update(pos);
    }
}
