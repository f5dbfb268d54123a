// The export commands (see MasterExports.h).
#include "accounting/masterdata/MasterExports.h"

#include "accounting/masterdata/ExportGammes.h"
#include "accounting/masterdata/ExportPropSheet.h"
#include "accounting/masterdata/ExportWizard.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FiltreFamille.h"
#include "dictionary/rec/Fourn.h"
#include "dossier/EEventLog.h"
#include "fields/ExportSource.h"
#include "print/options/RangeFilters.h"
#include "resources/StringIds.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/ImportHelpers.h"

#include <array>
#include <cstring>
#include <memory>
#include <vector>

namespace tx::accounting {

namespace {

namespace ids = tx::res::ids;
using Selection = CExportPropSheet::Selection;

// RunMasterExportCommand switches on these ids, and an id without a case there falls to its
// default and is reported as not an export.
enum : unsigned {
    kExportClients = 20073,
    kExportArticles = 20074,
    kExportFournisseurs = 20075,
    kExportArtMasters = 20432,
    kExportGammes = 20433,
    kExportFamilles = 20551,
    kExportContacts = 20587,
};

// The company name that leads key 1 of the customers and of the suppliers.
constexpr int kCompanyNameBytes = 52;

using tx::print::CopyBound;
using tx::print::CopyItemRange;

// The walk follows key `key`, whose first field is `width` bytes, from `from` to `to`. Without
// a last value the key is walked from its start: the filter record keeps the first bound (an
// engine range with a first value alone would only keep the keys that begin with it).
void BoundKey(EDataTable& table, int key, int width, const Chaine& from, const Chaine& to) {
    // One empty end is enough to leave the key unbounded, so a last value given alone sets no
    // range here either; the caller's filter record then has to do the narrowing.
    if (from.IsEmpty() || to.IsEmpty()) {
        // Null values of length zero give the key no bounds, and the key is then made current so
        // that the walk follows it.
        table.SetKeyRange(key, nullptr, 0, nullptr, 0);
        table.SetCurKey(key);
        return;
    }
    // The bounds are as wide as the key field and filled with zeros. The copies stop one byte
    // short, so the last byte stays zero even for a long text: with a width of 9, a ten-character
    // code keeps its first 8 characters.
    std::vector<char> low(size_t(width), '\0');
    std::vector<char> high(size_t(width), '\0');
    std::strncpy(low.data(), from.c_str(), size_t(width) - 1);
    std::strncpy(high.data(), to.c_str(), size_t(width) - 1);
    table.SetKeyRange(key, low.data(), width, high.data(), width);
}

// Shows the selection sheet of `table`; false when the user did not confirm.
bool AskSelection(uint32_t table, CWnd* parent, Selection& selection) {
    // The sheet lives only in this function, so its selection is copied out before it goes; on
    // cancel the caller's selection stays as it was.
    CExportPropSheet sheet(table, parent);
    if (sheet.DoModal() != IDOK)
        return false;
    selection = sheet.GetSelection();
    return true;
}

// The wizard over the table as the selection set it; its answer and destination.
int RunExportWizard(UINT titleId, CWnd* parent, EDataTable& table, const Selection* selection,
                    Chaine* destination = nullptr, const Chaine& title = Chaine()) {
    // The table must have its key range and filter record before this call, since the wizard runs
    // to its end inside it.
    ExportWizard wizard(titleId, parent, title);
    wizard.m_options |= ExportWizard::kSourceGiven;
    // The saved filter's condition comes on top of the key range and the filter record.
    // ExportGammes has no selection and passes null.
    if (selection != nullptr && selection->condition)
        table.SetCondition(selection->condition);
    // The wizard is handed the address of this local source, which must therefore outlive DoModal.
    ExportEData source(&table);
    wizard.SetSourceTable(&source);
    const int answer = wizard.DoModal();
    // Filled whatever the answer was, so a caller that needs a finished export has to test the
    // returned value too.
    if (destination != nullptr)
        *destination = wizard.GetDestination();
    return answer;
}

// Unlike the other exports of this group, this one leaves an event-log entry, which is why it asks
// the wizard for its destination and takes the user.
void ExportClients(CWnd* parent, const LoggedUser& user) {
    Selection selection;
    if (!AskSelection(tx::rec::Client::kTable, parent, selection))
        return;
    const tx::print::RecordRange& r = selection.range;
    CClient customers;
    const sCriteresClient criteres = tx::print::CriteresClient(r);
    // The width comes from the filter record's own code field, so the key bound follows that field
    // if its size changes.
    BoundKey(customers, 0, sizeof criteres.codeMin, r.codeFrom, r.codeTo);
    // The test matters: with an empty first name BoundKey would still make key 1 current and take
    // the walk away from the code key.
    if (!r.labelFrom.IsEmpty())
        BoundKey(customers, 1, kCompanyNameBytes, r.labelFrom, r.labelTo);
    // The table receives a pointer to the record, so the record has to stay in scope until the
    // wizard returns.
    customers.Criteres = &criteres;
    Chaine destination;
    // Only a finished export is logged, not a cancelled one. An empty LoggedUser would throw when
    // called, so it is tested first and counts as no user.
    if (RunExportWizard(ids::kExportClientTitre, parent, customers, &selection, &destination) ==
        ExportWizard::kFinished)
        AddEventLog(Chaine("CLI"), ExportJournalText(user ? user() : Chaine(), destination),
                    Chaine(), false);
}

// Follows the steps of ExportClients, but drops the wizard's answer because nothing is logged.
void ExportFournisseurs(CWnd* parent) {
    Selection selection;
    if (!AskSelection(tx::rec::Fourn::kTable, parent, selection))
        return;
    const tx::print::RecordRange& r = selection.range;
    CFourn suppliers;
    const FiltreFourn filtre = tx::print::FiltreFournisseur(r);
    BoundKey(suppliers, 0, sizeof filtre.CodeDebut, r.codeFrom, r.codeTo);
    // From the first name on; the last one is the filter record's.
    if (!r.labelFrom.IsEmpty())
        BoundKey(suppliers, 1, kCompanyNameBytes, r.labelFrom, Chaine());
    suppliers.Filtre = &filtre;
    RunExportWizard(ids::kExportFournisseurTitre, parent, suppliers, &selection);
}

// The contacts of the kind chosen (key 0 begins with the owner's kind, then its code), between
// the codes of its customers or suppliers when some are chosen.
void ExportContacts(CWnd* parent) {
    Selection selection;
    if (!AskSelection(tx::rec::Contacts::kTable, parent, selection))
        return;
    const tx::print::RecordRange& r = selection.range;
    // Without a choice the kind is 0. The kind becomes the first byte of both key bounds.
    const char owner = char(r.choice.value_or(0));
    const bool suppliers = owner == 2;
    // The selection has one pair of fields for each kind of owner: the supplier codes arrive in
    // the label fields, the other codes in the code fields.
    const Chaine& from = suppliers ? r.labelFrom : r.codeFrom;
    const Chaine& to = suppliers ? r.labelTo : r.codeTo;
    // Kinds other than 0 and 2 have no code range, so their contacts are taken by kind alone.
    const bool codes = owner == 0 || suppliers;
    // One byte for the kind and 11 for the code. The copies write at most 10 characters from byte
    // 1 on, so byte 11 stays zero as terminator.
    constexpr int kKindAndCode = 12;
    std::array<char, kKindAndCode> low{}, high{};
    low[0] = high[0] = owner;
    std::strncpy(low.data() + 1, from.c_str(), kKindAndCode - 2);
    std::strncpy(high.data() + 1, to.c_str(), kKindAndCode - 2);
    CContacts contacts;
    // Each end is sized separately: 12 bytes when it has a code, else the kind byte alone. For
    // kind 2 from "F10" without a last code, the low bound is 12 bytes and the high bound is the
    // single byte 2.
    contacts.SetKeyRange(0, low.data(), codes && !from.IsEmpty() ? kKindAndCode : 1, high.data(),
                         codes && !to.IsEmpty() ? kKindAndCode : 1);
    RunExportWizard(ids::kExportContactTitre, parent, contacts, &selection);
}

void ExportArticles(CWnd* parent) {
    Selection selection;
    if (!AskSelection(tx::rec::Article::kTable, parent, selection))
        return;
    const tx::print::RecordRange& r = selection.range;
    CArticle items;
    // Zero-filled first, so that a field CopyItemRange does not set stays empty.
    sFiltreArticle filtre{};
    CopyItemRange(r, filtre);
    BoundKey(items, 0, sizeof filtre.CodeDe, r.codeFrom, r.codeTo);
    if (!r.labelFrom.IsEmpty())
        BoundKey(items, 1, sizeof filtre.DesignationDe, r.labelFrom, r.labelTo);
    items.sFiltre = &filtre;
    RunExportWizard(ids::kExportArticlesTitre, parent, items, &selection);
}

void ExportFamilles(CWnd* parent) {
    Selection selection;
    if (!AskSelection(tx::rec::Famille::kTable, parent, selection))
        return;
    const tx::print::RecordRange& r = selection.range;
    CFamille families;
    // The filter object is built over this buffer and the table is given the same bytes, so the
    // buffer must live as long as the export runs.
    std::array<unsigned char, tx::rec::FiltreFamille::kBufferLength> buffer{};
    tx::rec::FiltreFamille filtre(buffer.data());
    filtre.SetCodeDebut(r.codeFrom.c_str());
    filtre.SetCodeFin(r.codeTo.c_str());
    filtre.SetLibDebut(r.labelFrom.c_str());
    filtre.SetLibFin(r.labelTo.c_str());
    // Here the code key is also bounded only when a first code is given; a last code alone reaches
    // the table through the filter record.
    if (!r.codeFrom.IsEmpty())
        BoundKey(families, 0, 9, r.codeFrom, r.codeTo);
    if (!r.labelFrom.IsEmpty())
        BoundKey(families, 1, 33, r.labelFrom, r.labelTo);
    families.Filtre = buffer.data();
    RunExportWizard(ids::kExportArticlesTitre, parent, families, &selection);
}

// No key range is set for this table: the codes and labels select through the filter record alone.
void ExportArtMasters(CWnd* parent) {
    Selection selection;
    if (!AskSelection(tx::rec::ArtMaster::kTable, parent, selection))
        return;
    const tx::print::RecordRange& r = selection.range;
    CArtMaster masters;
    sFiltreMaster criteres{};
    CopyBound(criteres.codeDebut, r.codeFrom);
    CopyBound(criteres.codeFin, r.codeTo);
    CopyBound(criteres.libelleDebut, r.labelFrom);
    CopyBound(criteres.libelleFin, r.labelTo);
    masters.Criteres = &criteres;
    RunExportWizard(
        ids::kExportDesTable, parent, masters, &selection, nullptr,
        tx::imports::DescribedCaption(ids::kExportDesTable, tx::rec::ArtMaster::kTable));
}

// The range and its codes asked first; the values of that range table between the codes.
void ExportGammes(CWnd* parent) {
    CExportGammes dialog(parent);
    if (dialog.DoModal() != IDOK)
        return;
    std::unique_ptr<GDataTable> table;
    // Any value other than 3 or 2 opens the first range table.
    if (dialog.m_gamme == 3)
        table = std::make_unique<CGamme3>();
    else if (dialog.m_gamme == 2)
        table = std::make_unique<CGamme2>();
    else
        table = std::make_unique<CGamme1>();
    // This code range is the whole selection, as the export has neither a filter record nor a
    // saved condition.
    BoundKey(*table, 0, CExportGammes::kCodeBytes, dialog.m_codeDu, dialog.m_codeAu);
    RunExportWizard(ids::kExportGammesTitre, parent, *table, nullptr);
}

} // namespace

// For user "USER1" and destination "file#C:\out.txt" the text is "USER1", a line break and
// "C:\out.txt"; a destination without the prefix is kept whole.
Chaine ExportJournalText(const Chaine& user, const Chaine& destination) {
    Chaine text = destination;
    if (destination.Left(5).CompareNoCase(Chaine("File#")) == 0)
        text = destination.Mid(5);
    return user.IsEmpty() ? text : user + Chaine("\r\n") + text;
}

// True tells that the command was recognised, not that records went out: an export the user
// cancels returns true as well.
bool RunMasterExportCommand(unsigned id, CWnd* parent, const LoggedUser& user) {
    switch (id) {
    case kExportClients:
        ExportClients(parent, user);
        return true;
    case kExportFournisseurs:
        ExportFournisseurs(parent);
        return true;
    case kExportContacts:
        ExportContacts(parent);
        return true;
    case kExportArticles:
        ExportArticles(parent);
        return true;
    case kExportFamilles:
        ExportFamilles(parent);
        return true;
    case kExportArtMasters:
        ExportArtMasters(parent);
        return true;
    case kExportGammes:
        ExportGammes(parent);
        return true;
    default:
        return false;
    }
}

} // namespace tx::accounting
