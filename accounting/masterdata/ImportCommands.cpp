// The import commands (see ImportCommands.h).
#include "accounting/masterdata/ImportCommands.h"

#include "accounting/masterdata/ImportArticle.h"
#include "accounting/masterdata/ImportQuorvelDlg.h"
#include "accounting/masterdata/ImportReferences.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dossier/EEventLog.h"
#include "imports/ImportDestination.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArtMaster.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"
#include "tables/items/EcoMobilier.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "tables/parties/CFourn.h"
#include "tables/reference/CVilles.h"
#include "tables/reference/ImportHelpers.h"
#include "tables/reference/ImportOptions.h"

#include <algorithm>
#include <memory>

namespace tx::accounting {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// Turns a command number into one modal wizard run over the matching table. RunImportCommand first
// checks the number, then holds the dossier through ImportExclusiveUse until it returns, and its
// switch builds a wizard and passes it to a helper. The helpers connect the wizard to a
// destination and an options object by address, so these locals have to live until DoModal
// returns. Only the item import looks at its options afterwards, to write its counts to the event
// log.
enum : unsigned {
    kImportClients = 20044,
    kImportArticles = 20045,
    kImportFournisseurs = 20046,
    kImportVilles = 20154,
    kImportGammes = 20422,
    kImportArtMasters = 20423,
    kImportCatalogue = 20485,
    kImportFamilles = 20550,
    kImportContacts = 20588,
    kImportEcoCodes = 20803,
    kImportEcoBaremes = 20805,
    kImportQuorvel = 20384
};

// The dossier's exclusive use for the time of one command.
class ImportExclusiveUse {
public:
    // The request is made here, once, and its answer kept: a refusal throws nothing, so the caller
    // has to ask Taken() before going on.
    explicit ImportExclusiveUse(const ExclusiveUse& exclusive)
        : m_exclusive(exclusive), m_taken(exclusive(true)) {}
    ~ImportExclusiveUse() {
        // Gives back only what was obtained; after a refusal the use belongs to someone else and
        // must not be released from here.
        if (m_taken)
            m_exclusive(false);
    }
    // A copy would give the dossier back a second time, and the first of the two while the import
    // still runs.
    ImportExclusiveUse(const ImportExclusiveUse&) = delete;
    ImportExclusiveUse& operator=(const ImportExclusiveUse&) = delete;
    bool Taken() const { return m_taken; }

private:
    // A reference, not a copy: the function passed in has to outlive this object, so no temporary
    // may be given.
    const ExclusiveUse& m_exclusive;
    bool m_taken;
};

// Fields are added in the order of the list; an empty list, as for the contacts, adds none.
void AddImportFields(ImportWizard& wizard, std::initializer_list<uint32_t> captions) {
    for (uint32_t caption : captions)
        wizard.AddUserField(ResourceText(caption), 0, 0, -1);
}

void RunItemImport(CWnd* parent) {
    CArticle items;
    tx::imports::ImportEData destination(&items);
    ImportArticle wizard(parent);
    EArticleAuxImport options;
    wizard.SetDestination(&destination);
    wizard.SetAuxData(&options);
    wizard.AddUserPage(&wizard.m_page, true);
    wizard.AddUserPage(&wizard.m_pageTarifs, true);
    AddImportFields(wizard, {ids::kColInfos, ids::kColFraisApproche, ids::kColDescLongue,
                             ids::kColDescCourteWeb, ids::kColRefFournisseur});
    // Stays at 1 when the company record cannot be read, so the first range's caption field is
    // still offered.
    int levels = 1;
    CSociete company;
    if (company.ReadSociete() >= 0)
        levels = company.Rec().NbNiveauxGammes();
    const uint32_t ranges[] = {tx::rec::Gamme1::kTable, tx::rec::Gamme2::kTable,
                               tx::rec::Gamme3::kTable};
    // The first level is offered whatever the company's setting, the others only when it uses
    // them: with 2 levels, level 1 passes (2 > 1) and level 2 does not (2 > 2), which leaves the
    // Gamme1 and Gamme2 fields.
    for (int level = 0; level < 3; ++level)
        if (level == 0 || levels > level)
            wizard.AddUserField(tx::imports::DescribedCaption(ids::kColLibelleTable, ranges[level]),
                                0, 0, -1);
    wizard.AddUserField(
        tx::imports::DescribedCaption(ids::kColDesignationTable, tx::rec::ArtMaster::kTable), 0, 0,
        -1);
    wizard.DoModal();
    // The dialog's result is not looked at: the counters tell whether anything was written, and
    // with both at zero the text is empty and no event is logged.
    const Chaine text = ImportJournalText(wizard.GetSource(), options.m_counters[kImportCreated],
                                          options.m_counters[kImportUpdated]);
    if (!text.IsEmpty())
        AddEventLog(Chaine("ART"), text, Chaine(), false);
}

// An import with its option page: its table, wizard, options and page.
template <class Table, class Options, class Page>
void RunPagedImport(ImportWizard& wizard, std::initializer_list<uint32_t> fields,
                    const std::function<void(Options&)>& start = {}) {
    Table table;
    tx::imports::ImportEData destination(&table);
    Options options;
    // Runs before the wizard receives the options, so the defaults set here are in place when the
    // page is shown.
    if (start)
        start(options);
    Page page(wizard);
    wizard.SetDestination(&destination);
    wizard.SetAuxData(&options);
    wizard.AddUserPage(&page, true);
    AddImportFields(wizard, fields);
    wizard.DoModal();
}

// An import without options over that table object.
void RunPlainImport(ImportWizard& wizard, GDataTable& table) {
    // The table is the caller's, already of its concrete class, because the range import knows
    // that class only at run time. The plain EAuxImport goes with it and no page is added.
    tx::imports::ImportEData destination(&table);
    EAuxImport options;
    wizard.SetDestination(&destination);
    wizard.SetAuxData(&options);
    wizard.DoModal();
}

// The range level asked first; its table's values imported.
void RunRangeImport(CWnd* parent) {
    // Asked while the dossier is already held; cancelling leaves before a table is made, and the
    // dossier is given back as RunImportCommand returns.
    CImportGammes dialog(parent);
    if (dialog.DoModal() != IDOK)
        return;
    // Owns the chosen table until the wizard has finished; a level other than 3 or 2 gives the
    // first range.
    std::unique_ptr<GDataTable> table;
    if (dialog.m_niveau == 3)
        table = std::make_unique<CGamme3>();
    else if (dialog.m_niveau == 2)
        table = std::make_unique<CGamme2>();
    else
        table = std::make_unique<CGamme1>();
    ImportGammes wizard(parent);
    RunPlainImport(wizard, *table);
}

} // namespace

Chaine ImportJournalText(const Chaine& source, int inserted, int updated) {
    // Past this test at least one count is non-zero, so the parentheses are not left empty.
    if (inserted + updated <= 0)
        return Chaine();
    Chaine text = source;
    // The prefix is matched whatever its case and its five characters dropped: "file#a.txt" gives
    // "a.txt". Another source is kept whole.
    if (source.Left(5).CompareNoCase(Chaine("File#")) == 0)
        text = source.Mid(5);
    text += Chaine(" (");
    if (inserted != 0)
        text += Chaine().FormatRes(ids::kImpJournalInsert, inserted);
    // The dash needs both counts: 0 inserted and 3 updated give the update part alone.
    if (inserted != 0 && updated != 0)
        text += Chaine(" - ");
    if (updated != 0)
        text += Chaine().FormatRes(ids::kImpJournalUpdate, updated);
    return text + Chaine(")");
}

// True means that the command was an import, not that it succeeded: a cancelled wizard and a
// refused dossier also return true.
bool RunImportCommand(unsigned id, CWnd* parent, const ExclusiveUse& exclusive) {
    if (id == kImportQuorvel) {
        // The quick-quote files go in without taking the dossier alone.
        CImportQuorvel dialog(nullptr);
        dialog.DoModal();
        return true;
    }
    // Checked before the dossier is asked for, so a foreign command never takes it. A new import
    // needs its number here and its own case below: listed without a case, it would fall into the
    // default branch and run the eco scale import.
    static constexpr unsigned kImports[] = {kImportClients,  kImportArticles,  kImportFournisseurs,
                                            kImportContacts, kImportCatalogue, kImportVilles,
                                            kImportFamilles, kImportGammes,    kImportArtMasters,
                                            kImportEcoCodes, kImportEcoBaremes};
    if (std::find(std::begin(kImports), std::end(kImports), id) == std::end(kImports))
        return false;
    // Lives to the end of the function, so the dossier stays held through the whole switch,
    // dialogs included, and is given back on each way out.
    const ImportExclusiveUse use(exclusive);
    if (!use.Taken())
        return true;
    switch (id) {
    case kImportArticles:
        RunItemImport(parent);
        break;
    case kImportClients: {
        ImportClient wizard(parent);
        RunPagedImport<CClient, EClientAuxImport, PImpClient>(
            wizard, {ids::kColAdresseFact3, ids::kColAdresseFact2, ids::kColAdresseLiv3,
                     ids::kColAdresseLiv2, ids::kColInfos, ids::kColPaysLiv, ids::kColPaysFact});
        break;
    }
    case kImportFournisseurs: {
        ImportFournisseur wizard(parent);
        RunPagedImport<CFourn, EFournisseurAuxImport, PImpFournisseur>(
            wizard, {ids::kColAdresseCde3, ids::kColAdresseCde2, ids::kColAdresseEnl3,
                     ids::kColAdresseEnl2, ids::kColInfos, ids::kColPaysEnl, ids::kColPaysCde});
        break;
    }
    case kImportContacts: {
        ImportContact wizard(parent);
        RunPagedImport<CContacts, EContactAuxImport, PImpContact>(wizard, {});
        break;
    }
    case kImportCatalogue: {
        ImportWizard wizard(ids::kImportCatalogueTitre, parent);
        RunPagedImport<CArtFourn, ECatalogueFournisseurAuxImport, PImpCatalogueFournisseur>(wizard,
                                                                                            {});
        break;
    }
    case kImportVilles: {
        ImportVilles wizard(parent);
        RunPagedImport<CVilles, EVillesAuxImport, PImpVilles>(
            wizard, {}, [](EVillesAuxImport& options) {
                // Without a readable company record the option keeps the value its constructor
                // gave it.
                CSociete company;
                if (company.ReadSociete() >= 0)
                    options.PaysDefaut = company.Rec().PaysDefaut();
            });
        break;
    }
    case kImportFamilles: {
        // Declared before the wizard, which works on it by reference through RunPlainImport.
        CFamille families;
        ImportFamilleArticle wizard(parent);
        RunPlainImport(wizard, families);
        break;
    }
    case kImportArtMasters: {
        CArtMaster masters;
        ImportArtMaster wizard(parent);
        RunPlainImport(wizard, masters);
        break;
    }
    case kImportGammes:
        RunRangeImport(parent);
        break;
    // Only the two eco imports get here, the list above having stopped other numbers. They share
    // options and page and differ by title and table.
    default: {
        ImportWizard wizard(id == kImportEcoCodes ? ids::kImportEcoCodesTitre
                                                  : ids::kImportEcoBaremesTitre,
                            parent);
        if (id == kImportEcoCodes)
            RunPagedImport<CEcoMobilier, EEcoMobilierAuxImport, CImportEcoMobilier>(wizard, {});
        else
            RunPagedImport<CBaremeEcoMobilier, EEcoMobilierAuxImport, CImportEcoMobilier>(wizard,
                                                                                          {});
        break;
    }
    }
    return true;
}

} // namespace tx::accounting
