#include "print/framework/lists/FilePrints.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/ArtFourn.h"
#include "dictionary/rec/ArtLie.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/ArticlesEtiquettes.h"
#include "dictionary/rec/ArticlesListe.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Composant.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/FactPeriode.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Piece.h"
#include "dossier/DossierApp.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/NothingToPrint.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/framework/lists/LabelPromotions.h"
#include "print/options/OptionDefault.h"
#include "print/options/OptionEtiquettes.h"
#include "print/options/OptionEtiquettesCli.h"
#include "print/options/OptionFactureClient.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/RangeFilters.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CImages.h"
#include "tables/reference/CMemos.h"
#include "tables/stats/CStatArt.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

using tx::documents::kFacture;

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using Prefix = std::string;

class SPrintFichier;

// Records that follow a record of the list: those of `table` whose key `key` begins with the
// prefix taken from the record.
struct SubList {
    uint32_t table;
    int key;
    std::function<Prefix(const unsigned char* record)> prefix;
    int header, line, footer; // sections; -1 none
    // What the job's options record says of each line before it plays (the sub-list's record,
    // then the list's).
    std::function<void(SPrintFichier& job, const unsigned char* line, const unsigned char* record)>
        fill = nullptr;
    // Instead of the prefix, the records of the key between two values; none: no record.
    std::function<std::optional<std::pair<Prefix, Prefix>>(const SPrintFichier& job,
                                                           const unsigned char* record)>
        range = nullptr;
};

// What a label sees of a sub-list: the first record of the first prefix that has one.
struct LabelRecord {
    uint32_t table;
    std::vector<std::pair<int, std::function<Prefix(const unsigned char* record)>>> tries;
};

// A page bounding the records printed, and what its bounds do to the job, once it was shown.
struct RangePageOf {
    std::function<std::unique_ptr<CRangeOptionPage>()> make;
    std::function<void(SPrintFichier& job, CRangeOptionPage& page)> apply;
};

struct FileReport {
    uint32_t table;
    Chaine reportName;
    Chaine dialogTitle; // also the settings key of the dialog
    Chaine runTitle;
    FilePrintForm form;
    std::function<std::unique_ptr<CPrintDefaultPage>()> firstPage;
    std::vector<SubList> subLists;       // the list's
    std::vector<LabelRecord> labelReads; // the labels'
    // The pages bounding the records printed, after the first; none: the whole file.
    std::vector<RangePageOf> rangePages = {};
    // Whether a record read within the bounds prints; none: every one.
    std::function<bool(SPrintFichier& job, const unsigned char* record)> keeps = nullptr;
    // The options record the model reads under the report's name, rewritten by each record
    // before it plays; none when empty.
    size_t optionsLength = 0;
    std::function<void(SPrintFichier& job, const unsigned char* record)> fill = nullptr;
    // The section played before each new value of the field the order begins with (the
    // family), when it begins with it; -1 none.
    uint32_t groupVariable = 0;
    int groupSection = -1;
    std::function<Prefix(const unsigned char* record)> groupValue = nullptr;
    // Labels counted by stock may count it warehouse by warehouse ("Dépôts", offered when the
    // dossier has several), each warehouse's labels carrying its code.
    bool perDepot = false;
    // The items may also be bounded by their generic item and range values, when the dossier
    // uses ranges.
    bool genericPage = false;
    // The owner type under which the file's records keep their memo and picture, shown with them;
    // the code's place in the record.
    struct Owner {
        int32_t type;
        uint32_t codeOffset, codeWidth;
    } owner = {-1, 0, 0};
};

// The owner kinds of the memos and pictures.
constexpr int32_t kCustomerOwner = 0, kSupplierOwner = 1, kItemOwner = 4;
constexpr int kInvoicesByCustomer = 2;

Prefix Bytes(const unsigned char* record, uint32_t offset, uint32_t width) {
    return Prefix(reinterpret_cast<const char*>(record) + offset, width);
}

Prefix PartyPrefixOf(uint8_t kind, const unsigned char* record, uint32_t codeOffset) {
    const char* code = reinterpret_cast<const char*>(record) + codeOffset;
    const tx::parties::PartyPrefix prefix(
        kind, std::string_view(code, strnlen(code, tx::parties::kCodeWidth)));
    return Prefix(reinterpret_cast<const char*>(prefix.bytes), size_t(prefix.length));
}

// A party's contacts and addresses, and what its labels see of them: the main contact, else the
// first; the default billing address, else the default other one, else the first.
void AddPartyRecords(FileReport& report, uint8_t kind, uint32_t codeOffset, int firstSection) {
    const auto party = [kind, codeOffset](const unsigned char* record) {
        return PartyPrefixOf(kind, record, codeOffset);
    };
    const auto withBytes = [party](std::initializer_list<char> bytes) {
        return [party, extra = Prefix(bytes)](const unsigned char* record) {
            return party(record) + extra;
        };
    };
    constexpr int kContactsOfParty = 6, kMainContact = 8, kAddressesOfParty = 0,
                  kDefaultAddress = 1;
    if (report.form == FilePrintForm::Labels) {
        report.labelReads.push_back({tx::rec::Contacts::kTable,
                                     {{kMainContact, withBytes({1})}, {kContactsOfParty, party}}});
        report.labelReads.push_back({tx::rec::Adresses::kTable,
                                     {{kDefaultAddress, withBytes({1, 1})},
                                      {kDefaultAddress, withBytes({0, 1})},
                                      {kAddressesOfParty, party}}});
        return;
    }
    report.subLists.push_back({tx::rec::Contacts::kTable, kContactsOfParty, party, firstSection,
                               firstSection + 1, firstSection + 2});
    report.subLists.push_back({tx::rec::Adresses::kTable, kAddressesOfParty, party,
                               firstSection + 3, firstSection + 4, firstSection + 5});
}

template <class Page> std::function<std::unique_ptr<CPrintDefaultPage>()> PageOf() {
    return [] { return std::make_unique<Page>(); };
}

class SPrintFichier : public SPrintOption {
public:
    explicit SPrintFichier(const FileReport& report)
        : Report(report), Table(DossierApp::AllocTable(report.table)) {
        ReportName = report.reportName;
        TableNumber = int32_t(report.table);
    }
    FileReport Report;
    std::unique_ptr<EDataTable> Table;
    int32_t Copies = 1;
    // The labels of the current record when they are not the fixed copies (its stock, its
    // packaging quantity).
    std::function<int32_t(SPrintFichier& job, const EDataTable& table)> LabelsOf = nullptr;
    // The warehouses printed one after the other, from one code to the other; none: the
    // items' whole stock once.
    std::optional<std::pair<Chaine, Chaine>> Depots;
    // The warehouse whose labels play; empty outside a walk of warehouses.
    std::string Depot;
    // The promotions whose discounted prices the item labels show.
    PromotionsEtiquettes Promotions;
    // An item's stock in a warehouse, read from its statistics.
    double StockInDepot(const tx::rec::Article& item) {
        if (!DepotStats)
            DepotStats = std::make_unique<tx::stats::CStatArt>();
        return DepotStats->StockALaDate(TexteChampZ(item.Code()), Depot, EDate());
    }
    // The bounds the range page gave the table, by the file printed.
    sFiltreArticle ItemFilter = [] {
        sFiltreArticle any{};
        any.Statut = -1;
        return any;
    }();
    sCriteresClient CustomerCriteria{};
    FiltreFourn SupplierFilter{};
    std::vector<unsigned char> Options = std::vector<unsigned char>(Report.optionsLength);
    // The items the lines name, looked up for their designations.
    CArticle ItemLookup;
    std::unique_ptr<tx::stats::CStatArt> DepotStats;
    // The period of the invoices chosen on the customer page: outside a selection only the
    // customers invoiced in it print, each followed by its invoices of the period.
    std::optional<std::pair<sDate, sDate>> InvoicePeriod;
    bool PlayingSelection = false;
    EDataTable Invoices{int(tx::rec::Piece::kTable)};
    // The suppliers an item's links name, read through the supplier page's bounds once shown.
    CFourn Suppliers;
    EDataTable SupplierLinks{int(tx::rec::ArtFourn::kTable)};
};

// Once the supplier page was shown, an item prints when one of the suppliers it is linked to
// lies within its bounds; an item linked to no supplier does not, unless the file holds no link
// at all. Links to suppliers that are gone do not keep an item out.
bool HasSupplierWithinBounds(SPrintFichier& job, const unsigned char* record) {
    if (job.Suppliers.Filtre == nullptr)
        return true;
    job.SupplierLinks.SetKeyRange(0, nullptr, 0, nullptr, 0);
    if (job.SupplierLinks.GetFirst() < 0)
        return true;
    const std::string item =
        Bytes(record, tx::rec::Article::kCodeOffset, tx::rec::Article::kCodeWidth);
    job.SupplierLinks.SetKeyRange(0, item.data(), int(item.size()), nullptr, 0);
    bool linked = false, missingOnly = true;
    for (int32_t pos = job.SupplierLinks.GetFirst(); pos >= 0; pos = job.SupplierLinks.GetNext()) {
        linked = true;
        const std::string code =
            Bytes(job.SupplierLinks.GetBuffer(), tx::rec::ArtFourn::kCodeFournisseurOffset,
                  tx::rec::ArtFourn::kCodeFournisseurWidth);
        // The supplier read by its code without the bounds, then tested against them.
        if (job.Suppliers.GetEqual(0, code.data(), int(code.size())) < 0)
            continue;
        missingOnly = false;
        if (job.Suppliers.IsInFilter())
            return true;
    }
    return linked && missingOnly;
}

// What an items list line says of the item it names; empty for an item that is gone.
struct ItemSeen {
    std::string designation;
    uint8_t kind = 0;
};

ItemSeen LookUpItem(SPrintFichier& job, std::string_view code) {
    if (job.ItemLookup.GetEqualCode(code) < 0)
        return {};
    return {std::string(job.ItemLookup.Rec().Designation()), job.ItemLookup.Rec().TypeArticle()};
}

void SetLineTexts(SPrintFichier& job, std::string_view first, std::string_view second,
                  uint8_t kind) {
    if (job.Options.size() < tx::rec::ArticlesListe::kBufferLength)
        return;
    tx::rec::ArticlesListe line(job.Options.data());
    line.SetTexte1(first);
    line.SetTexte2(second);
    line.SetTypeArticle(kind);
}

// Labels for a quantity: one per unit begun; none for nothing or less.
int32_t LabelsForQuantity(double quantity) {
    constexpr double kLabelsAtMost = 1e6;
    return quantity > 0 ? int32_t(std::ceil(std::min(quantity, kLabelsAtMost) - 1e-9)) : 0;
}

// The key of a customer's invoices (in its currency) on `date`.
Prefix InvoiceKey(const unsigned char* customer, const sDate& date) {
    using tx::rec::Piece;
    const tx::rec::Client party(const_cast<unsigned char*>(customer));
    std::vector<unsigned char> buffer(Piece::kBufferLength);
    Piece invoice(buffer.data());
    invoice.SetTypePiece(kFacture);
    invoice.SetCodeTiers(TexteChampZ(party.sCliCode()));
    // A customer of no currency of its own is invoiced in the dossier's.
    const std::string_view currency = TexteChampZ(party.CodeDevise());
    invoice.SetCodeDevise(
        currency.empty() ? std::string_view(AppTables::Get().DeviseDossier().c_str()) : currency);
    invoice.SetDatePiece(date);
    return Bytes(buffer.data(), Piece::kTypePieceOffset, 1) +
           Bytes(buffer.data(), Piece::kCodeTiersOffset, Piece::kCodeTiersWidth) +
           Bytes(buffer.data(), Piece::kCodeDeviseOffset, Piece::kCodeDeviseWidth) +
           Bytes(buffer.data(), Piece::kDatePieceOffset, Piece::kDatePieceWidth);
}

// The customer's invoices of the period chosen, outside a selection; none without a period.
std::optional<std::pair<Prefix, Prefix>> InvoicesOfPeriod(const SPrintFichier& job,
                                                          const unsigned char* customer) {
    if (!job.InvoicePeriod || job.PlayingSelection)
        return std::nullopt;
    return std::pair{InvoiceKey(customer, job.InvoicePeriod->first),
                     InvoiceKey(customer, job.InvoicePeriod->second)};
}

bool HasInvoiceInPeriod(SPrintFichier& job, const unsigned char* customer) {
    const auto bounds = InvoicesOfPeriod(job, customer);
    if (!bounds)
        return true;
    job.Invoices.SetKeyRange(kInvoicesByCustomer, bounds->first.data(), int(bounds->first.size()),
                             bounds->second.data(), int(bounds->second.size()));
    return job.Invoices.GetFirst() >= 0;
}

class CDlgOptionFichier : public CPrintDlg {
public:
    explicit CDlgOptionFichier(SPrintFichier* job)
        : CPrintDlg(job->Report.table, job), m_job(job), m_first(job->Report.firstPage()),
          m_ranges(MakeRangePages(job->Report)) {
        AddPage(m_first.get());
        for (const auto& range : m_ranges)
            AddPage(range.get());
        if (job->Report.genericPage && (m_generics = GenericItemsPage()))
            AddPage(m_generics.get());
        if (job->Report.perDepot && AppTables::Get().PlusieursDepots()) {
            m_depots = std::make_unique<COptionPrintDepots>();
            AddPage(m_depots.get());
        }
        SetReportTitle(job->Report.dialogTitle);
    }
    bool ValidateOptions() override {
        auto* labels = dynamic_cast<COptionEtiquettesCli*>(m_first.get());
        // A number of labels out of its range keeps the dialog open, told by the page.
        if (labels != nullptr && labels->IsWindow() && !labels->UpdateData(TRUE))
            return false;
        CPrintDlg::ValidateOptions();
        m_job->KeyRange.key = GetSortKeyNumber();
        m_job->Copies = labels != nullptr ? labels->GetCopies() : 1;
        m_job->SortVariable = int32_t(OrderVariable(GetSortIndex(), 0));
        auto* counted = dynamic_cast<COptionEtiquettes*>(m_first.get());
        if (counted != nullptr) {
            m_job->LabelsOf = LabelCount(counted->GetCount());
            m_job->Promotions = counted->TakePromotions();
            if (m_job->Options.size() >= tx::rec::ArticlesEtiquettes::kBufferLength)
                tx::rec::ArticlesEtiquettes(m_job->Options.data())
                    .SetPromotions(m_job->Promotions.used ? 1 : 0);
        }
        Chaine firstDepot, lastDepot;
        if (m_depots && counted != nullptr &&
            counted->GetCount() == COptionEtiquettes::Count::kStock &&
            m_depots->GetDepotRange(firstDepot, lastDepot))
            m_job->Depots = std::pair{firstDepot, lastDepot};
        for (size_t i = 0; i < m_ranges.size(); ++i)
            if (m_ranges[i]->IsActivated() && m_ranges[i]->IsWindow())
                m_job->Report.rangePages[i].apply(*m_job, *m_ranges[i]);
        // The table's own page bounds the first fields of the order read, unless the selection
        // prints.
        m_job->OrderBounds.clear();
        if (!m_ranges.empty() && m_ranges[0]->IsActivated() && m_ranges[0]->IsWindow() &&
            m_job->PrintSelection == 0)
            m_job->OrderBounds =
                OrderBounds(GetSortIndex(), m_job->Report.table, m_ranges[0]->TakeRange());
        if (m_generics) {
            TakeItemBounds(nullptr, m_generics.get(), m_job->ItemFilter);
            if (auto* items = dynamic_cast<CArticle*>(m_job->Table.get()))
                items->sFiltre = &m_job->ItemFilter;
        }
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        if (m_job->Report.form == FilePrintForm::Labels)
            EnableExportAvance(false);
        if (m_depots) {
            m_depots->SetRegKey(GetReportTitle());
            // The warehouses serve the labels counted by stock only.
            if (auto* counted = dynamic_cast<COptionEtiquettes*>(m_first.get())) {
                m_depots->SetEnable(counted->GetCount() == COptionEtiquettes::Count::kStock);
                counted->SetOnCountChosen(
                    [depots = m_depots.get()](COptionEtiquettes::Count count) {
                        depots->SetEnable(count == COptionEtiquettes::Count::kStock);
                    });
            }
        }
        return TRUE;
    }

private:
    static std::vector<std::unique_ptr<CRangeOptionPage>> MakeRangePages(const FileReport& report) {
        std::vector<std::unique_ptr<CRangeOptionPage>> pages;
        for (const RangePageOf& page : report.rangePages)
            pages.push_back(page.make());
        return pages;
    }

    // An item's labels by the count chosen; none for the fixed copies.
    static std::function<int32_t(SPrintFichier&, const EDataTable&)>
    LabelCount(COptionEtiquettes::Count count) {
        using Count = COptionEtiquettes::Count;
        if (count == Count::kStock)
            return [](SPrintFichier& job, const EDataTable& items) {
                const tx::rec::Article item(items.GetBuffer());
                return LabelsForQuantity(job.Depot.empty() ? item.StockReel()
                                                           : job.StockInDepot(item));
            };
        if (count == Count::kPackaging)
            return [](SPrintFichier&, const EDataTable& items) {
                return LabelsForQuantity(tx::rec::Article(items.GetBuffer()).Colisage());
            };
        return nullptr;
    }

    SPrintFichier* m_job;
    std::unique_ptr<CPrintDefaultPage> m_first;
    std::vector<std::unique_ptr<CRangeOptionPage>> m_ranges;
    std::unique_ptr<COptionArticleGenerique> m_generics;
    std::unique_ptr<COptionPrintDepots> m_depots;
};

// The play of one print: the record's sections, then its sub-lists.
class FilePlay {
public:
    FilePlay(tx::report::SReport* context, SPrintFichier& job)
        : m_job(job), m_report(context), m_table(*job.Table) {
        for (const SubList& sub : job.Report.subLists)
            m_subTables.push_back(DossierApp::AllocTable(sub.table));
        for (const LabelRecord& read : job.Report.labelReads)
            m_labelTables.push_back(DossierApp::AllocTable(read.table));
        if (job.Promotions.used)
            m_promotions = std::make_unique<tx::print::LabelPromotions>(job.Promotions);
    }

    uint32_t Run() {
        if (!m_table.IsOpen() || m_report.Start() == 0)
            return 1;
        AddInfosToReport(&m_job);
        if (!m_job.Options.empty())
            tx::report::AddRubricToReport(m_job.ReportName, m_job.Options.data(),
                                          m_job.ActivePrint());
        Bind(m_table);
        for (auto& table : m_subTables)
            Bind(*table);
        for (auto& table : m_labelTables)
            Bind(*table);
        if (m_job.Report.owner.type >= 0) {
            Bind(m_memos);
            Bind(m_images);
        }
        if (m_promotions)
            Bind(m_promotions->Lines());
        ReadInJobOrder(m_table, m_job);
        if (!(m_job.Depots ? PlayDepots() : PlayRecords()))
            return 1;
        return EndOrTellNothing(m_report);
    }

private:
    // The records, under each promotion that counts when the labels show them; false when the
    // engine stopped the run.
    bool PlayRecords() {
        if (m_promotions)
            return m_promotions->ForEach([this] { return PlayEachRecord(); });
        return PlayEachRecord();
    }

    bool PlayEachRecord() {
        m_job.PlayingSelection = m_job.PrintSelection != 0 && !m_job.Selection.empty();
        if (m_job.PlayingSelection) {
            for (const int32_t position : m_job.Selection)
                if (m_table.RePos(position, false) >= 0 && !PlayRecord(false))
                    return false;
            return true;
        }
        m_table.SetCondition(m_job.Filter);
        for (int32_t pos = m_table.GetFirst(); pos >= 0; pos = m_table.GetNext())
            if (!PlayRecord(true))
                return false;
        return true;
    }

    // The records once per warehouse of the range, in code order, the options record naming
    // the warehouse.
    bool PlayDepots() {
        CDepot depots;
        const auto key = [](const Chaine& code) {
            std::string bytes(code.c_str());
            bytes.resize(CDepot::kCodeLength, '\0');
            return bytes;
        };
        const std::string from = key(m_job.Depots->first), to = key(m_job.Depots->second);
        depots.SetKeyRange(0, from.data(), int(from.size()), to.data(), int(to.size()));
        for (int32_t pos = depots.GetFirst(); pos >= 0; pos = depots.GetNext()) {
            m_job.Depot = std::string(TexteChampZ(depots.Rec().Code()));
            if (m_job.Options.size() >= tx::rec::ArticlesEtiquettes::kBufferLength)
                tx::rec::ArticlesEtiquettes(m_job.Options.data()).SetCodeDepot(m_job.Depot);
            if (!PlayRecords())
                return false;
        }
        return true;
    }

    // Two sub-lists of one table (an item's components and its uses as a component): the
    // model reads the first's records; the second speaks through the options record.
    void Bind(EDataTable& table) {
        if (table.GetRubric() == nullptr || !m_bound.insert(table.GetRubric()->GetName()).second)
            return;
        tx::report::AddRubricToReport(table.GetRubric()->GetName(), table.GetBuffer(),
                                      m_job.ActivePrint());
    }

    // False when the engine stopped the run.
    // `filtered`: a record the file yielded, not one of a selection.
    bool PlayRecord(bool filtered) {
        if (filtered && m_job.Report.form == FilePrintForm::Outstanding &&
            !static_cast<CClient&>(m_table).CheckEncours(false))
            return true;
        const unsigned char* record = m_table.GetBuffer();
        if (filtered && m_job.InvoicePeriod && !HasInvoiceInPeriod(m_job, record))
            return true;
        for (size_t i = 0; i < m_labelTables.size(); ++i)
            ReadForLabel(*m_labelTables[i], m_job.Report.labelReads[i], record);
        if (m_job.Report.keeps && !m_job.Report.keeps(m_job, record))
            return true;
        if (m_promotions &&
            !m_promotions->Prepare(tx::rec::Article(const_cast<unsigned char*>(record))))
            return true;
        ReadOwned(record);
        // The picture's file lives as long as the record's sections.
        const struct PictureFile {
            CImages& images;
            ~PictureFile() {
                const std::string path(TexteChampZ(images.Rec().CheminTemporaire()));
                std::error_code ignored;
                if (!path.empty())
                    std::filesystem::remove(path, ignored);
            }
        } picture{m_images};
        if (!PlayGroupHeader(record))
            return false;
        if (m_job.Report.fill)
            m_job.Report.fill(m_job, record);
        const int32_t copies = m_job.LabelsOf ? m_job.LabelsOf(m_job, m_table) : m_job.Copies;
        for (int32_t copy = 0; copy < copies; ++copy)
            if (m_report.Play(0) == 0)
                return false;
        for (size_t i = 0; i < m_subTables.size(); ++i)
            if (!PlaySubList(*m_subTables[i], m_job.Report.subLists[i], record))
                return false;
        return true;
    }

    // The record's memo and picture, or none.
    void ReadOwned(const unsigned char* record) {
        const FileReport::Owner& owner = m_job.Report.owner;
        if (owner.type < 0)
            return;
        const std::string code(TexteChampZ(Bytes(record, owner.codeOffset, owner.codeWidth)));
        if (m_memos.GetEqualMemo(owner.type, Chaine(code.c_str())) < 0)
            m_memos.InitBuffer();
        if (m_images.GetEqualImage(int(owner.type), code) < 0)
            m_images.InitBuffer();
    }

    // The group's section before the first record of each value of the field the order begins
    // with.
    bool PlayGroupHeader(const unsigned char* record) {
        const FileReport& report = m_job.Report;
        if (report.groupSection < 0 || report.groupVariable == 0 ||
            uint32_t(m_job.SortVariable) != report.groupVariable)
            return true;
        Prefix value = report.groupValue(record);
        if (m_group && *m_group == value)
            return true;
        m_group = std::move(value);
        return m_report.Play(report.groupSection) != 0;
    }

    static void ReadForLabel(EDataTable& table, const LabelRecord& read,
                             const unsigned char* record) {
        for (const auto& [key, prefix] : read.tries) {
            const Prefix bytes = prefix(record);
            table.SetKeyRange(key, bytes.data(), int(bytes.size()), nullptr, 0);
            if (table.GetFirst() >= 0)
                return;
        }
        table.InitBuffer();
    }

    bool PlaySubList(EDataTable& table, const SubList& sub, const unsigned char* record) {
        if (sub.range) {
            const auto bounds = sub.range(m_job, record);
            if (!bounds)
                return true;
            table.SetKeyRange(sub.key, bounds->first.data(), int(bounds->first.size()),
                              bounds->second.data(), int(bounds->second.size()));
        } else {
            const Prefix bytes = sub.prefix(record);
            table.SetKeyRange(sub.key, bytes.data(), int(bytes.size()), nullptr, 0);
        }
        bool first = true;
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
            if (first && sub.header >= 0 && m_report.Play(sub.header) == 0)
                return false;
            first = false;
            if (sub.fill)
                sub.fill(m_job, table.GetBuffer(), record);
            if (m_report.Play(sub.line) == 0)
                return false;
        }
        return first || sub.footer < 0 || m_report.Play(sub.footer) != 0;
    }

    SPrintFichier& m_job;
    tx::report::TReport m_report;
    EDataTable& m_table;
    std::vector<std::unique_ptr<EDataTable>> m_subTables;
    std::vector<std::unique_ptr<EDataTable>> m_labelTables;
    std::set<Chaine> m_bound;
    CMemos m_memos;
    CImages m_images{true};
    std::optional<Prefix> m_group;
    std::unique_ptr<tx::print::LabelPromotions> m_promotions;
};

uint32_t ReportFichier(tx::report::SReport* context) {
    auto* job = static_cast<SPrintFichier*>(context->job);
    if (FilePlay(context, *job).Run() != 0)
        return 1;
    return 0;
}

bool RunFilePrint(const FileReport& report, const std::vector<int32_t>& selection) {
    RegisterOptionPageTemplates();
    auto job = std::make_unique<SPrintFichier>(report);
    job->Selection = selection;
    CDlgOptionFichier dialog(job.get());
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, report.runTitle))
        return false;
    if (report.form == FilePrintForm::Labels &&
        (job->EndCode == kEndPrint || job->EndCode == kEndPreview))
        job->PrinterId = tx::report::kPrinterEtiquettes;
    const EIxIndex* index = dialog.GetSortIndex();
    job.release()->Run(&ReportFichier, report.runTitle, nullptr, index);
    return true;
}

Chaine Text(uint32_t id) {
    return tx::core::ResourceText(id);
}

} // namespace

// The items list: each item's line, its suppliers, its components, the items it is a component
// of and its linked items, under a family header when the order begins with the family. The
// options record gives the model the two texts and the kind of each line.
void AddItemListRecords(FileReport& report) {
    using tx::rec::Article;
    const auto code = [](const unsigned char* record) {
        return Bytes(record, Article::kCodeOffset, Article::kCodeWidth);
    };
    constexpr int kSuppliersOfItem = 0, kComponentsOfItem = 0, kUsesOfItem = 1, kLinksOfItem = 0;
    constexpr uint32_t kFamilyVariable = 1124;
    report.optionsLength = tx::rec::ArticlesListe::kBufferLength;
    report.fill = [](SPrintFichier& job, const unsigned char* record) {
        const Article item(const_cast<unsigned char*>(record));
        SetLineTexts(job, item.Designation(), item.Designation(), item.TypeArticle());
    };
    report.groupVariable = kFamilyVariable;
    report.groupSection = 5;
    report.groupValue = [](const unsigned char* record) {
        return Bytes(record, Article::kCodeFamOffset, Article::kCodeFamWidth);
    };
    report.subLists.push_back({tx::rec::ArtFourn::kTable, kSuppliersOfItem, code, 3, 4, -1});
    report.subLists.push_back(
        {tx::rec::Composant::kTable, kComponentsOfItem, code, 1, 2, -1,
         [](SPrintFichier& job, const unsigned char* line, const unsigned char* record) {
             const Article item(const_cast<unsigned char*>(record));
             const ItemSeen component = LookUpItem(
                 job, tx::rec::Composant(const_cast<unsigned char*>(line)).CodeArticle());
             SetLineTexts(job, component.designation, item.Designation(), item.TypeArticle());
         }});
    report.subLists.push_back(
        {tx::rec::Composant::kTable, kUsesOfItem, code, 6, 7, -1,
         [](SPrintFichier& job, const unsigned char* line, const unsigned char* record) {
             const Article item(const_cast<unsigned char*>(record));
             const ItemSeen composed = LookUpItem(
                 job, tx::rec::Composant(const_cast<unsigned char*>(line)).CodeArticleCompose());
             SetLineTexts(job, item.Designation(), composed.designation, composed.kind);
         }});
    report.subLists.push_back(
        {tx::rec::ArtLie::kTable, kLinksOfItem, code, 8, 9, -1,
         [](SPrintFichier& job, const unsigned char* line, const unsigned char* record) {
             const Article item(const_cast<unsigned char*>(record));
             const ItemSeen linked = LookUpItem(
                 job, tx::rec::ArtLie(const_cast<unsigned char*>(line)).CodeArticleLie());
             SetLineTexts(job, linked.designation, item.Designation(), linked.kind);
         }});
}

bool PrintArticles(const std::vector<int32_t>& selection, bool labels) {
    FileReport report{tx::rec::Article::kTable,
                      labels ? "Articles!Etiquettes" : "Articles!Liste",
                      Text(labels ? ids::kImpressionEtiquettesArticles : ids::kImpressionArticles),
                      Text(labels ? ids::kApercuEtiquettesArticles : ids::kApercuListeArticles),
                      labels ? FilePrintForm::Labels : FilePrintForm::List,
                      labels ? PageOf<COptionEtiquettes>() : PageOf<COptionFicheArticle>(),
                      {},
                      {},
                      {{[] { return std::make_unique<COptionArticle>(); },
                        [](SPrintFichier& job, CRangeOptionPage& page) {
                            TakeItemBounds(dynamic_cast<COptionArticle*>(&page), nullptr,
                                           job.ItemFilter);
                            if (auto* items = dynamic_cast<CArticle*>(job.Table.get()))
                                items->sFiltre = &job.ItemFilter;
                        }},
                       {[] { return std::make_unique<COptionFournisseur>(); },
                        [](SPrintFichier& job, CRangeOptionPage& page) {
                            job.SupplierFilter = FiltreFournisseur(page.TakeRange());
                            job.Suppliers.Filtre = &job.SupplierFilter;
                        }}},
                      &HasSupplierWithinBounds};
    report.genericPage = true;
    report.owner = {kItemOwner, tx::rec::Article::kCodeOffset, tx::rec::Article::kCodeWidth};
    if (labels) {
        report.perDepot = true;
        report.optionsLength = tx::rec::ArticlesEtiquettes::kBufferLength;
    } else {
        AddItemListRecords(report);
    }
    return RunFilePrint(report, selection);
}

// The customers or suppliers bounded by what their page holds.
template <class Page, class Table, class Bounds>
void BoundParties(FileReport& report, Bounds SPrintFichier::*bounds,
                  Bounds (*filter)(const RecordRange&), const Bounds* Table::*attached) {
    report.rangePages.push_back(
        {[] { return std::make_unique<Page>(); },
         [bounds, filter, attached](SPrintFichier& job, CRangeOptionPage& page) {
             job.*bounds = filter(page.TakeRange());
             if (auto* parties = dynamic_cast<Table*>(job.Table.get()))
                 parties->*attached = &(job.*bounds);
             if (auto* invoiced = dynamic_cast<COptionFactureClient*>(&page))
                 job.InvoicePeriod = invoiced->InvoicePeriod();
         }});
}

bool PrintClients(const std::vector<int32_t>& selection, FilePrintForm form) {
    const uint32_t what = form == FilePrintForm::Labels        ? ids::kEtiquettesClients
                          : form == FilePrintForm::Outstanding ? ids::kEncoursDepasses
                                                               : ids::kListeClients;
    FileReport report{tx::rec::Client::kTable,
                      form == FilePrintForm::Labels        ? "Clients!Etiquettes"
                      : form == FilePrintForm::Outstanding ? "Clients!Encours d\xE9pass\xE9s"
                                                           : "Clients!Liste",
                      Text(ids::kImpressionPrefix) + Text(what),
                      Text(ids::kPreparationPrefix) + Text(what),
                      form,
                      form == FilePrintForm::Labels        ? PageOf<COptionEtiquettesCli>()
                      : form == FilePrintForm::Outstanding ? PageOf<COptionEncours>()
                                                           : PageOf<COptionFicheClient>(),
                      {},
                      {}};
    // The list follows each customer with its invoices of the period chosen, when one was, and
    // its periodic invoicing; the outstanding list shows the customers alone.
    if (form == FilePrintForm::List) {
        report.subLists.push_back({tx::rec::Piece::kTable, kInvoicesByCustomer, nullptr, -1, 1, -1,
                                   nullptr, &InvoicesOfPeriod});
        constexpr int kPeriodicOfParty = 1;
        report.subLists.push_back({tx::rec::FactPeriode::kTable, kPeriodicOfParty,
                                   [](const unsigned char* record) {
                                       return PartyPrefixOf(tx::parties::kClient, record,
                                                            tx::rec::Client::ksCliCodeOffset);
                                   },
                                   2, 3, 4});
    }
    if (form != FilePrintForm::Outstanding)
        AddPartyRecords(report, tx::parties::kClient, tx::rec::Client::ksCliCodeOffset, 5);
    report.owner = {kCustomerOwner, tx::rec::Client::ksCliCodeOffset,
                    tx::rec::Client::ksCliCodeWidth};
    BoundParties<COptionFactureClient, CClient>(report, &SPrintFichier::CustomerCriteria,
                                                &CriteresClient, &CClient::Criteres);
    return RunFilePrint(report, selection);
}

bool PrintFournisseurs(const std::vector<int32_t>& selection, bool labels) {
    const uint32_t what = labels ? ids::kEtiquettesFournisseurs : ids::kListeFournisseurs;
    FileReport report{tx::rec::Fourn::kTable,
                      labels ? "Fournisseur!Etiquettes" : "Fournisseur!Liste",
                      Text(ids::kImpressionPrefix) + Text(what),
                      Text(ids::kApercuPrefix) + Text(what),
                      labels ? FilePrintForm::Labels : FilePrintForm::List,
                      labels ? PageOf<COptionEtiquettesCli>() : PageOf<COptionFicheFourn>(),
                      {},
                      {}};
    AddPartyRecords(report, tx::parties::kFourn, tx::rec::Fourn::ksFrnCodeOffset, 1);
    report.owner = {kSupplierOwner, tx::rec::Fourn::ksFrnCodeOffset,
                    tx::rec::Fourn::ksFrnCodeWidth};
    BoundParties<COptionFournisseur, CFourn>(report, &SPrintFichier::SupplierFilter,
                                             &FiltreFournisseur, &CFourn::Filtre);
    return RunFilePrint(report, selection);
}

} // namespace tx::print
