#include "print/stats/StatCroisees.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/KRstat.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/StatCroiseesFourn.h"
#include "dictionary/rec/StatistiquesCroisees.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "print/options/CriteriaTree.h"
#include "print/options/OptionPeriodeJours.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/RangeFilters.h"
#include "print/options/RangePages.h"
#include "print/options/RangePrintTable.h"
#include "print/options/RangeValuesPages.h"
#include "print/options/SelectionPages.h"
#include "print/stats/RankingProgress.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/TablesTravail.h"
#include "windows/InPlaceControl.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::KRstat;
using tx::rec::Ligne;

// What an axis crosses the lines by.
enum CrossAxis : int32_t {
    kAxisYear,
    kAxisMonth,
    kAxisRepresentative,
    kAxisPartner,
    kAxisFamily,
    kAxisItem
};
constexpr size_t kMaxCrossAxes = 6;

// An axis as a print offers it: its title, the name its totalling is kept under in the print's
// settings and its check box on the general page.
struct CrossAxisChoice {
    CrossAxis axis;
    uint32_t title;
    const char* setting;
    UINT box;
};
constexpr CrossAxisChoice kCrossYear{kAxisYear, ids::kNiveauAnnee,
                                     "Ann\xE9"
                                     "e",
                                     25725};
constexpr CrossAxisChoice kCrossMonth{kAxisMonth, ids::kFreqMois, "Mois", 25767};
constexpr CrossAxisChoice kCrossRepresentative{kAxisRepresentative, ids::kGroupeCommercial,
                                               "Commercial/Vendeur", 25769};
constexpr CrossAxisChoice kCrossPartner{kAxisPartner, ids::kBarParties, "Tiers", 25765};
constexpr CrossAxisChoice kCrossFamily{kAxisFamily, ids::kNiveauFamillesArticles,
                                       "Familles d'articles", 25766};
constexpr CrossAxisChoice kCrossItem{kAxisItem, ids::kNiveauArticles, "Articles", 25764};

class SStatCroisees;

// What sets the customer print and the supplier print apart.
struct CrossPrint {
    uint32_t title;
    const char* structure; // the options' structure, the models' family
    UINT pageTemplate;
    std::vector<CrossAxisChoice> axes; // numbered as the order keeps them, outermost first
    // The kinds of documents in the order the options record their flags: invoices, then
    // delivery notes (receptions), orders and till receipts (0: none).
    char invoiceKind, deliveryKind, orderKind, receiptKind;
    // Purchases: the amount before discounts, an order counts what is still to be received,
    // no second amount, and a group is empty when its amounts are.
    bool purchases;
    uint32_t partnerTable;
    const char* partnerCode;
    const char* partnerName;
    size_t optionsLength;
    void (*writeOptions)(SStatCroisees& job);
};

class SStatCroisees : public SPrintOption {
public:
    explicit SStatCroisees(const CrossPrint& print)
        : Print(print), Options(print.optionsLength, 0), Partners{print.partnerTable,
                                                                  {print.partnerCode},
                                                                  {print.partnerName},
                                                                  nullptr} {
        TableNumber = int32_t(KRstat::kTable);
        ReportName = print.structure;
        for (size_t axis = 0; axis < AxisCount(); ++axis)
            Order[axis] = int32_t(axis);
    }
    size_t AxisCount() const { return Print.axes.size(); }
    // The axis at `pos` of the nesting order.
    CrossAxis AxisAt(size_t pos) const { return Print.axes[size_t(Order[pos])].axis; }
    bool TotalledAt(size_t pos) const { return Totalled[size_t(Order[pos])]; }
    bool Counts(char kind) const {
        if (kind == Print.orderKind)
            return Orders;
        if (kind == Print.deliveryKind)
            return Deliveries;
        return Sales;
    }
    // The kinds counted, in the order the options record them.
    std::vector<char> Kinds() const {
        std::vector<char> kinds = {Print.invoiceKind, Print.deliveryKind, Print.orderKind};
        if (Print.receiptKind != 0)
            kinds.push_back(Print.receiptKind);
        return kinds;
    }

    const CrossPrint& Print;
    EDate Start, End;
    std::array<bool, kMaxCrossAxes> Totalled{};
    bool Sales = true, Deliveries = true, Orders = true;
    std::array<int32_t, kMaxCrossAxes> Order{};
    std::vector<unsigned char> Options;
    CItemRangeTable Items;
    CRangePrintTable Partners;
    CRangePrintTable Representatives{
        tx::rec::Representant::kTable, {"CodeRepresentant"}, {"Nom"}, "Statut"};
    bool ItemFilter = false, PartnerFilter = false, RepresentativeFilter = false;
    // Per warehouse: the lines of the warehouses from `DepotFrom` to `DepotTo`, each printed
    // apart.
    bool DepotMode = false;
    Chaine DepotFrom, DepotTo;
    tx::stats::CKRstat Work;
};

// The period, the order, the totalled axes with their titles and the kinds counted, into the
// options record the models read.
template <class Options> void WriteCrossOptions(SStatCroisees& job) {
    Options options(job.Options.data());
    options.SetDateDebut(job.Start);
    options.SetDateFin(job.End);
    for (size_t pos = 0; pos < job.AxisCount(); ++pos) {
        options.SetOrdreAxe(int(pos), job.Order[pos]);
        options.SetAxeTotalise(int(pos), job.TotalledAt(pos) ? 1 : 0);
        options.SetTitreAxe(
            int(pos), tx::core::ResourceText(job.Print.axes[size_t(job.Order[pos])].title).c_str());
    }
    const std::vector<char> kinds = job.Kinds();
    for (size_t k = 0; k < kinds.size(); ++k)
        options.SetTypeCompte(int(k), job.Counts(kinds[k]));
}

const CrossPrint kCustomerCross{
    ids::kStatCroiseesClients,
    "StatistiquesCroisees",
    4328,
    {kCrossYear, kCrossMonth, kCrossRepresentative, kCrossPartner, kCrossFamily, kCrossItem},
    23,
    22,
    21,
    24,
    false,
    tx::rec::Client::kTable,
    "sCliCode",
    "sCliRaisonSoc",
    tx::rec::StatistiquesCroisees::kBufferLength,
    &WriteCrossOptions<tx::rec::StatistiquesCroisees>};
const CrossPrint kSupplierCross{ids::kStatCroiseesFourn,
                                "StatCroiseesFourn",
                                4329,
                                {kCrossYear, kCrossMonth, kCrossPartner, kCrossFamily, kCrossItem},
                                12,
                                11,
                                10,
                                0,
                                true,
                                tx::rec::Fourn::kTable,
                                "sFrnCode",
                                "sFrnRaisonSoc",
                                tx::rec::StatCroiseesFourn::kBufferLength,
                                &WriteCrossOptions<tx::rec::StatCroiseesFourn>};

// Sections of the models: the detail, a header per axis, then (after the warehouse's) a subtotal
// per axis, the generic item's subtotal and the grand total.
constexpr int kCrossDetail = 0;
int CrossHeaderSection(size_t axis) {
    return 2 + int(axis);
}
int CrossSubtotalSection(const CrossPrint& print, size_t axis) {
    return 3 + int(print.axes.size() + axis);
}
int CrossGenericSection(const CrossPrint& print) {
    return 3 + 2 * int(print.axes.size());
}
constexpr int kCrossDepotHeader = 1;
int CrossDepotTotalSection(const CrossPrint& print) {
    return 2 + int(print.axes.size());
}
int CrossGrandTotalSection(const CrossPrint& print) {
    return CrossGenericSection(print) + 1;
}

constexpr uint8_t kCrossItemLine = 1;

// The print's settings key: its title.
Chaine CrossSettingsKey(const CrossPrint& print) {
    return tx::core::ResourceText(print.title);
}

std::array<int32_t, kMaxCrossAxes> DefaultCrossOrder(const CrossPrint& print) {
    std::array<int32_t, kMaxCrossAxes> order{};
    for (size_t k = 0; k < print.axes.size(); ++k)
        order[k] = int32_t(k);
    return order;
}

// The axis order kept under "Ordre0".."Ordre<n-1>"; the default order when a value is missing
// or not an axis, or when an axis comes twice.
std::array<int32_t, kMaxCrossAxes> SavedCrossOrder(const CrossPrint& print) {
    const int32_t count = int32_t(print.axes.size());
    std::array<int32_t, kMaxCrossAxes> order{};
    std::array<bool, kMaxCrossAxes> seen{};
    const ERegKey settings(kRegAppUser, CrossSettingsKey(print));
    for (size_t pos = 0; pos < size_t(count); ++pos) {
        const int32_t axis = ERegValue(settings, ("Ordre" + std::to_string(pos)).c_str()).Get(-1);
        if (axis < 0 || axis >= count || seen[size_t(axis)])
            return DefaultCrossOrder(print);
        seen[size_t(axis)] = true;
        order[pos] = axis;
    }
    return order;
}

// The general page: the months or days, the kinds of documents, the totalled axes and, in a tree
// whose items the user drags, the nesting order, outermost first.
class COptionStatCroisees : public COptionPeriodeJours {
public:
    enum : UINT {
        IDC_DELIVERIES = 25744,
        IDC_SALES = 25746,
        IDC_ORDERS = 25770,
        IDC_ORDER_TREE = 25768,
    };
    explicit COptionStatCroisees(SStatCroisees* job)
        : COptionPeriodeJours(job->Print.pageTemplate), m_job(job) {}

    // The page's choices into the job and kept for the next run.
    void TakeChoices() {
        if (!m_sales.IsWindow())
            return;
        m_job->Sales = m_sales.GetCheck() != 0;
        m_job->Deliveries = m_deliveries.GetCheck() != 0;
        m_job->Orders = m_orders.GetCheck() != 0;
        const ERegKey settings(kRegAppUser, CrossSettingsKey(m_job->Print));
        for (size_t axis = 0; axis < m_job->AxisCount(); ++axis) {
            m_job->Totalled[axis] = m_axes[axis].GetCheck() != 0;
            ERegValue(settings, m_job->Print.axes[axis].setting).Set(m_job->Totalled[axis] ? 1 : 0);
        }
        KeepOrder();
    }

    // The saved print parameters carry the order; their reset brings back the default one.
    void SaveParams(CWnd* window, const Chaine& key) override {
        KeepOrder();
        COptionPeriodeJours::SaveParams(window, key);
    }
    void RestoreParams(CWnd* window, const Chaine& key, bool force) override {
        FillTree(SavedCrossOrder(m_job->Print));
        COptionPeriodeJours::RestoreParams(window, key, force);
    }
    void ResetParams(CWnd* window, const Chaine& key) override {
        FillTree(DefaultCrossOrder(m_job->Print));
        COptionPeriodeJours::ResetParams(window, key);
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        COptionPeriodeJours::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_SALES, m_sales);
        DDX_Control(pDX, IDC_DELIVERIES, m_deliveries);
        DDX_Control(pDX, IDC_ORDERS, m_orders);
        for (size_t axis = 0; axis < m_job->AxisCount(); ++axis)
            DDX_Control(pDX, int(m_job->Print.axes[axis].box), m_axes[axis]);
    }
    BOOL OnInitDialog() override {
        COptionPeriodeJours::OnInitDialog();
        for (CButton* kind : {&m_sales, &m_deliveries, &m_orders})
            kind->SetCheck(1);
        const ERegKey settings(kRegAppUser, CrossSettingsKey(m_job->Print));
        for (size_t axis = 0; axis < m_job->AxisCount(); ++axis)
            m_axes[axis].SetCheck(
                ERegValue(settings, m_job->Print.axes[axis].setting).Get(0) != 0 ? 1 : 0);
        tx::windows::CreateInPlaceOf(m_tree, *this, IDC_ORDER_TREE);
        FillTree(SavedCrossOrder(m_job->Print));
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const UINT id = LOWORD(wParam);
        const BOOL handled = COptionPeriodeJours::OnCommand(wParam, lParam);
        if ((id == IDC_SALES || id == IDC_DELIVERIES || id == IDC_ORDERS) &&
            HIWORD(wParam) == BN_CLICKED)
            OnFormChosen();
        return handled;
    }
    // Nothing counted, nothing to preview.
    void OnFormChosen() override {
        if (CPrintDlg* dialog = GetPrintDlg(); dialog != nullptr && m_sales.IsWindow())
            dialog->EnablePreview(m_sales.GetCheck() != 0 || m_deliveries.GetCheck() != 0 ||
                                  m_orders.GetCheck() != 0);
    }

private:
    void FillTree(const std::array<int32_t, kMaxCrossAxes>& order) {
        m_job->Order = order;
        if (!m_tree.IsWindow())
            return;
        m_tree.SetRoot(tx::core::ResourceText(ids::kOrdreDeTri));
        for (size_t pos = 0; pos < m_job->AxisCount(); ++pos)
            m_tree.AddCriterion(
                order[pos], tx::core::ResourceText(m_job->Print.axes[size_t(order[pos])].title));
    }
    // The order the tree shows into the job, kept under "Ordre0".."Ordre<n-1>".
    void KeepOrder() {
        const std::vector<int32_t> order =
            m_tree.IsWindow() ? m_tree.Order() : std::vector<int32_t>();
        if (order.size() == m_job->AxisCount())
            std::copy(order.begin(), order.end(), m_job->Order.begin());
        const ERegKey settings(kRegAppUser, CrossSettingsKey(m_job->Print));
        for (size_t pos = 0; pos < m_job->AxisCount(); ++pos)
            ERegValue(settings, ("Ordre" + std::to_string(pos)).c_str()).Set(m_job->Order[pos]);
    }

    SStatCroisees* m_job;
    CButton m_sales, m_deliveries, m_orders;
    std::array<CButton, kMaxCrossAxes> m_axes;
    CCriteriaTree m_tree;
};

// The dialog: the general page, then the items, the partners, when the print crosses them the
// representatives, and the warehouses when the dossier has several.
class CStatCroiseesDlg : public CPrintDlg {
public:
    explicit CStatCroiseesDlg(SStatCroisees* job)
        : CPrintDlg(KRstat::kTable, job), m_job(job), m_general(job),
          m_partners(job->Print.purchases
                         ? std::unique_ptr<CRangeOptionPage>(std::make_unique<COptionFournisseur>())
                         : std::make_unique<COptionClient>()) {
        AddPage(&m_general);
        m_sheet.AddPage(&m_items);
        if ((m_generics = GenericItemsPage()))
            m_sheet.AddPage(m_generics.get());
        m_sheet.AddPage(m_partners.get());
        if (CrossesRepresentatives())
            m_sheet.AddPage(&m_representatives);
        if (AppTables::Get().PlusieursDepots()) {
            m_depots = std::make_unique<COptionPrintDepots>();
            AddPage(m_depots.get());
        }
        SetReportTitle(CrossSettingsKey(job->Print));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        m_general.TakeChoices();
        m_job->ItemFilter = TakeFilter(m_items, m_job->Items);
        if (TakeGenericBounds(m_generics.get(), m_job->Items))
            m_job->ItemFilter = true;
        m_job->PartnerFilter = TakeFilter(*m_partners, m_job->Partners);
        m_job->RepresentativeFilter =
            CrossesRepresentatives() && TakeFilter(m_representatives, m_job->Representatives);
        m_job->DepotMode = m_depots && m_depots->GetDepotRange(m_job->DepotFrom, m_job->DepotTo);
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        m_general.SetDates(&m_job->Start, &m_job->End, CrossSettingsKey(m_job->Print));
        if (m_depots)
            m_depots->SetRegKey(CrossSettingsKey(m_job->Print));
        return TRUE;
    }

private:
    bool CrossesRepresentatives() const {
        for (const CrossAxisChoice& choice : m_job->Print.axes)
            if (choice.axis == kAxisRepresentative)
                return true;
        return false;
    }
    // The page's bounds into `table` when the user went through the page.
    static bool TakeFilter(CRangeOptionPage& page, CRangePrintTable& table) {
        if (!page.IsActivated() || !page.IsWindow())
            return false;
        table.SetRange(page.TakeRange());
        return true;
    }

    SStatCroisees* m_job;
    COptionStatCroisees m_general;
    COptionArticle m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // in a dossier with ranges
    std::unique_ptr<CRangeOptionPage> m_partners;
    COptionRepresentant m_representatives;
    std::unique_ptr<COptionPrintDepots> m_depots;
};

// The customer print's job and dialog.
class SStatCroiseesMensuelles : public SStatCroisees {
public:
    SStatCroiseesMensuelles() : SStatCroisees(kCustomerCross) {}
};
class StatCroiseesMensuelles : public CStatCroiseesDlg {
    using CStatCroiseesDlg::CStatCroiseesDlg;
};

// The supplier print's job and dialog.
class SStatistiquesCroiseesFourn : public SStatCroisees {
public:
    SStatistiquesCroiseesFourn() : SStatCroisees(kSupplierCross) {}
};
class CStatCroiseesFourn : public CStatCroiseesDlg {
    using CStatCroiseesDlg::CStatCroiseesDlg;
};

// A running total: the image of the first record added (its codes name the group), the
// measures summed over the records added.
struct CrossTotal {
    std::vector<unsigned char> image = std::vector<unsigned char>(KRstat::kBufferLength, 0);
    bool open = false;

    KRstat Rec() { return KRstat(image.data()); }
    void Add(const unsigned char* record, bool quantities) {
        if (!open) {
            std::memcpy(image.data(), record, image.size());
            AddMeasures(Rec(), KRstat(image.data()), -1.0, true); // the measures back to 0
            open = true;
        }
        AddMeasures(Rec(), KRstat(const_cast<unsigned char*>(record)), 1.0, quantities);
    }
    // Nothing to print: the amounts all 0, and for sales the quantities too.
    bool Empty(bool amountsOnly) {
        const KRstat sum = Rec();
        const bool noAmounts = sum.MontantA() == 0 && sum.MontantB() == 0;
        return !open ||
               (noAmounts && (amountsOnly || (sum.QuantiteA() == 0 && sum.QuantiteB() == 0)));
    }
    // The average prices of the group, each when its quantity is not 0.
    void Ratios() {
        KRstat sum = Rec();
        sum.SetRatioA(sum.QuantiteA() != 0 ? sum.MontantA() / sum.QuantiteA() : 0);
        sum.SetRatioB(sum.QuantiteB() != 0 ? sum.MontantB() / sum.QuantiteB() : 0);
    }

private:
    static void AddMeasures(KRstat sum, const KRstat added, double sign, bool quantities) {
        if (quantities) {
            sum.SetQuantiteA(sum.QuantiteA() + sign * added.QuantiteA());
            sum.SetQuantiteB(sum.QuantiteB() + sign * added.QuantiteB());
        }
        sum.SetMontantA(sum.MontantA() + sign * added.MontantA());
        sum.SetMontantB(sum.MontantB() + sign * added.MontantB());
        sum.SetMontant2A(sum.Montant2A() + sign * added.Montant2A());
        sum.SetMontant2B(sum.Montant2B() + sign * added.Montant2B());
    }
};

// The value of `axis` in a work record, as its key segment: fixed width, so that the text
// order of the keys nests the axes.
std::string CrossAxisValue(const KRstat record, CrossAxis axis) {
    char number[8];
    switch (axis) {
    case kAxisYear:
        std::snprintf(number, sizeof number, "%04u", unsigned(record.Annee()));
        return number;
    case kAxisMonth:
        std::snprintf(number, sizeof number, "%02u", unsigned(record.Mois()));
        return number;
    case kAxisRepresentative:
        return FixedKey(record.CodeRepresentant(), 7);
    case kAxisPartner:
        return FixedKey(record.CodeTiers(), 11);
    case kAxisFamily:
        return FixedKey(record.CodeFamille(), 9);
    default:
        return FixedKey(record.CodeArticle(), tx::rec::Article::kCodeWidth);
    }
}

class StatCroiseesPlay {
public:
    StatCroiseesPlay(tx::report::SReport* context, SStatCroisees& job)
        : m_job(job), m_print(job.Print), m_report(context), m_work(job.Work) {}

    // 0 after a complete run, 1 when a play failed or was cancelled.
    uint32_t Play() {
        Bind();
        Accumulate();
        return Print() ? 0 : 1;
    }

private:
    void Bind() {
        m_print.writeOptions(m_job);
        AddRecordToReport(&m_job, m_job.Options.data());
        AddInfosToReport(&m_job);
        BindTableRecord(m_job, m_work);
        BindTableRecord(m_job, m_job.Items);
        BindTableRecord(m_job, m_job.Partners);
        BindTableRecord(m_job, m_families);
        BindTableRecord(m_job, m_job.Representatives);
        BindTableRecord(m_job, m_depots);
    }

    // The item lines of the documents counted, per combination of the axes' values, behind a
    // progress window naming each document; a user who stops it gets what was counted so far.
    void Accumulate() {
        RankingProgress progress(tx::core::ResourceText(ids::kPreparationImpression));
        for (const char kind : m_job.Kinds()) {
            if (!m_job.Counts(kind))
                continue;
            m_lines.SetKeyRange(6, &kind, 1, nullptr, 0);
            for (int32_t at = m_lines.GetFirst(); at >= 0; at = m_lines.GetNext()) {
                if (!LineCounted())
                    continue;
                AddLine(Ligne(m_lines.GetBuffer()), kind);
                const EDate date = m_documents.Rec().DatePiece();
                if (!progress.Show(date.DateToString(1).c_str(),
                                   m_documents.GetTitre(false).c_str()))
                    return;
            }
        }
    }

    // An item line of a document of the period that was not carried into another (an invoice
    // always counts), whose item exists and passes the pages' bounds.
    bool LineCounted() {
        const Ligne line(m_lines.GetBuffer());
        if (line.TypeLigne() != kCrossItemLine ||
            !LineAmountsFromDocument(m_lines, m_documents, true))
            return false;
        const tx::rec::Piece document = m_documents.Rec();
        const EDate date = document.DatePiece();
        if (date < m_job.Start || m_job.End < date)
            return false;
        const char kind = char(document.TypePiece());
        if ((kind == m_print.orderKind || kind == m_print.deliveryKind) &&
            document.EtatTransfert() != 0)
            return false;
        if (m_print.receiptKind != 0 && kind == m_print.receiptKind &&
            document.TypePieceSuite() == m_print.invoiceKind)
            return false;
        const std::string item = FixedKey(line.CodeArticle(), tx::rec::Article::kCodeWidth);
        if (m_job.Items.GetEqual(0, item.data(), int(item.size())) < 0 ||
            (m_job.ItemFilter && !m_job.Items.IsInFilter()))
            return false;
        if (m_job.DepotMode && !DepotWithin(line.CodeDepot(), m_job.DepotFrom, m_job.DepotTo))
            return false;
        const std::string partner = FixedKey(line.CodeTiers(), 11);
        if (m_job.PartnerFilter &&
            m_job.Partners.GetEqual(0, partner.data(), int(partner.size())) >= 0 &&
            !m_job.Partners.IsInFilter())
            return false;
        return !m_job.RepresentativeFilter || RepresentativeKept(line.CodeRepresentant());
    }

    // A representative that exists, or none, within the representatives page's bounds; a
    // representative that is gone is not filtered out.
    bool RepresentativeKept(std::string_view code) {
        CRangePrintTable& representatives = m_job.Representatives;
        const std::string key = FixedKey(code, 7);
        if (representatives.GetEqual(0, key.data(), int(key.size())) < 0) {
            if (!code.empty())
                return true;
            representatives.InitBuffer();
        }
        return representatives.IsInFilter();
    }

    void AddLine(const Ligne line, char kind) {
        std::vector<unsigned char> image(KRstat::kBufferLength, 0);
        KRstat record(image.data());
        const tx::rec::Article item(m_job.Items.GetBuffer());
        const EDate date = line.DateLigne();
        record.SetAnnee(uint16_t(date.year));
        record.SetMois(uint16_t(date.month));
        record.SetCodeRepresentant(line.CodeRepresentant());
        record.SetCodeTiers(line.CodeTiers());
        record.SetCodeFamille(item.CodeFam());
        record.SetCodeArticle(line.CodeArticle());
        record.SetCodeArtMaster(item.CodeArtMaster());
        // Per warehouse, the warehouse leads the key.
        std::string key;
        if (m_job.DepotMode) {
            record.SetCodeDepot(line.CodeDepot());
            key = FixedKey(record.CodeDepot(), CDepot::kCodeLength);
        }
        for (size_t pos = 0; pos < m_job.AxisCount(); ++pos)
            key += CrossAxisValue(record, m_job.AxisAt(pos));
        auto [at, added] = m_records.try_emplace(key, std::move(image));
        KRstat sum(at->second.data());
        const double quantity = line.Quantite(), statQuantity = line.QuantiteBase();
        // A supplier order counts what is still to be received.
        const double counted = m_print.purchases && kind == m_print.orderKind
                                   ? quantity - line.QuantiteLivree()
                                   : quantity;
        const double amount = m_print.purchases ? line.MontantNetHT() : line.NetHTApresRemises();
        const double margin = m_print.purchases ? 0.0 : line.MargeApresRemises();
        sum.SetQuantiteA(sum.QuantiteA() + counted);
        sum.SetQuantiteB(sum.QuantiteB() + statQuantity);
        if (quantity != 0) {
            sum.SetMontantA(sum.MontantA() + amount);
            sum.SetMontant2A(sum.Montant2A() + margin);
        }
        if (statQuantity != 0) {
            sum.SetMontantB(sum.MontantB() + amount);
            sum.SetMontant2B(sum.Montant2B() + margin);
        }
    }

    // The records in key order with their headers, subtotals and the grand total; false when
    // a play failed.
    bool Print() {
        bool first = true;
        const size_t count = m_job.AxisCount();
        for (const auto& [key, image] : m_records) {
            std::memcpy(m_work.GetBuffer(), image.data(), image.size());
            const std::string depot(m_work.Rec().CodeDepot());
            const bool depotChanged = m_job.DepotMode && (first || depot != m_depotShown);
            const size_t changed = first || depotChanged ? 0 : FirstChangedPosition();
            if (!first && changed < count && !CloseFrom(changed))
                return false;
            if (depotChanged && !OpenDepot(depot, first))
                return false;
            if (!PrintHeaders(first ? 0 : changed))
                return false;
            first = false;
            if (m_job.DepotMode)
                m_depotTotal.Add(image.data(), true);
            for (size_t pos = 0; pos < count; ++pos)
                if (m_job.TotalledAt(pos))
                    m_totals[pos].Add(image.data(),
                                      m_job.AxisAt(pos) != kAxisFamily || m_familyQuantities);
            if (ItemTotalled())
                m_generic.Add(image.data(), true);
            m_grand.Add(image.data(), true);
            if (!PlayKept(kCrossDetail))
                return false;
        }
        if (!m_records.empty() && !CloseFrom(0, true))
            return false;
        if (m_job.DepotMode && !m_records.empty() &&
            !PlayTotal(m_depotTotal, CrossDepotTotalSection(m_print), true))
            return false;
        if (!m_grand.open) { // nothing counted: a total of nothing
            m_work.InitBuffer();
            m_grand.Add(m_work.GetBuffer(), true);
        }
        return PlayTotal(m_grand, CrossGrandTotalSection(m_print), true) && EndReport();
    }

    // A new warehouse: the last one's subtotal, then its header on a page of its own.
    bool OpenDepot(const std::string& depot, bool first) {
        if (!first) {
            if (!PlayTotal(m_depotTotal, CrossDepotTotalSection(m_print), true))
                return false;
            m_report.StartPage();
        }
        const std::string key = FixedKey(depot, CDepot::kCodeLength);
        if (m_depots.GetEqual(0, key.data(), int(key.size())) < 0)
            m_depots.InitBuffer();
        m_depotShown = depot;
        return PlayKept(kCrossDepotHeader);
    }

    // The generic item's subtotal follows the item axis' choice.
    bool ItemTotalled() const {
        for (size_t pos = 0; pos < m_job.AxisCount(); ++pos)
            if (m_job.AxisAt(pos) == kAxisItem)
                return m_job.TotalledAt(pos);
        return false;
    }

    // The outermost position whose value differs from the record printed before.
    size_t FirstChangedPosition() {
        for (size_t pos = 0; pos < m_job.AxisCount(); ++pos)
            if (CrossAxisValue(m_work.Rec(), m_job.AxisAt(pos)) != m_shown[pos])
                return pos;
        return m_job.AxisCount();
    }

    // The subtotals of `from` and every deeper position, innermost first; the generic item's
    // after the item's when the generic item changes with it (or at the end, `finished`).
    bool CloseFrom(size_t from, bool finished = false) {
        for (size_t pos = m_job.AxisCount(); pos-- > from;) {
            const size_t axis = size_t(m_job.Order[pos]);
            if (m_job.TotalledAt(pos) &&
                !PlayTotal(m_totals[pos], CrossSubtotalSection(m_print, axis)))
                return false;
            if (m_job.AxisAt(pos) == kAxisItem && !CloseGeneric(finished))
                return false;
        }
        return true;
    }

    // Items without a generic item get no generic subtotal.
    bool CloseGeneric(bool finished) {
        const std::string next(m_work.Rec().CodeArtMaster());
        const bool changed = finished || next != std::string(m_generic.Rec().CodeArtMaster());
        if (!changed || m_generic.Rec().CodeArtMaster().empty()) {
            if (changed)
                m_generic.open = false;
            return true;
        }
        return PlayTotal(m_generic, CrossGenericSection(m_print));
    }

    // The headers of `from` and every deeper position, with the record each one names.
    bool PrintHeaders(size_t from) {
        for (size_t pos = from; pos < m_job.AxisCount(); ++pos) {
            const CrossAxis axis = m_job.AxisAt(pos);
            ReadHeaderRecord(axis);
            m_shown[pos] = CrossAxisValue(m_work.Rec(), axis);
            if (!PlayKept(CrossHeaderSection(size_t(m_job.Order[pos]))))
                return false;
        }
        return true;
    }

    // The record a header shows; an empty record when it is gone.
    void ReadHeaderRecord(CrossAxis axis) {
        const KRstat record = m_work.Rec();
        auto read = [](EDataTable& table, const std::string& key) {
            if (table.GetEqual(0, key.data(), int(key.size())) < 0)
                table.InitBuffer();
        };
        switch (axis) {
        case kAxisRepresentative:
            read(m_job.Representatives, FixedKey(record.CodeRepresentant(), 7));
            break;
        case kAxisPartner:
            read(m_job.Partners, FixedKey(record.CodeTiers(), 11));
            break;
        case kAxisFamily:
            read(m_families, FixedKey(record.CodeFamille(), 9));
            m_familyQuantities = tx::rec::Famille(m_families.GetBuffer()).CumulQuantites() != 0;
            break;
        case kAxisItem:
            read(m_job.Items, FixedKey(record.CodeArticle(), tx::rec::Article::kCodeWidth));
            break;
        default:
            break;
        }
    }

    // A group's subtotal in place of the work record, when the group holds something; the
    // group is closed either way.
    bool PlayTotal(CrossTotal& total, int section, bool always = false) {
        const bool print = always || !total.Empty(m_print.purchases);
        total.open = false;
        if (!print)
            return true;
        total.Ratios();
        std::vector<unsigned char> record(m_work.GetBuffer(),
                                          m_work.GetBuffer() + KRstat::kBufferLength);
        std::memcpy(m_work.GetBuffer(), total.image.data(), total.image.size());
        const bool played = PlayKept(section);
        std::memcpy(m_work.GetBuffer(), record.data(), record.size());
        return played;
    }

    bool PlayKept(int section) {
        if (m_report.PlayRecord(section) == 0)
            return false;
        m_played = true;
        return true;
    }

    bool EndReport() {
        if (m_played)
            m_report.End();
        return true;
    }

    SStatCroisees& m_job;
    const CrossPrint& m_print;
    TReportTarlen m_report;
    tx::stats::CKRstat& m_work;
    CLigne m_lines;
    CPiece m_documents;
    GDataTable m_families{tx::rec::Famille::kTable};
    std::map<std::string, std::vector<unsigned char>> m_records;
    std::array<CrossTotal, kMaxCrossAxes> m_totals;
    CDepot m_depots;
    CrossTotal m_generic, m_depotTotal, m_grand;
    std::array<std::string, kMaxCrossAxes> m_shown;
    std::string m_depotShown;
    bool m_familyQuantities = true;
    bool m_played = false;
};

uint32_t StatCroiseesReport(tx::report::SReport* context) {
    return StatCroiseesPlay(context, *static_cast<SStatCroisees*>(context->job)).Play();
}

} // namespace

bool PrintStatCroiseesClients() {
    return RunJobDialog<SStatCroiseesMensuelles, StatCroiseesMensuelles>(
        CrossSettingsKey(kCustomerCross), &StatCroiseesReport);
}

bool PrintStatCroiseesFourn() {
    return RunJobDialog<SStatistiquesCroiseesFourn, CStatCroiseesFourn>(
        CrossSettingsKey(kSupplierCross), &StatCroiseesReport);
}

} // namespace tx::print::stats
