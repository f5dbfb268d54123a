#include "print/stats/StatCroisees.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/KRstat.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/StatistiquesCroisees.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "print/options/OptionPeriodeMensuelle.h"
#include "print/options/RangePages.h"
#include "print/options/RangePrintTable.h"
#include "print/options/SelectionPages.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/stats/TablesTravail.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/OptionTreeCtrl.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::KRstat;
using tx::rec::Ligne;

// The axes, numbered as the order keeps them, outermost first by default.
enum CrossAxis : int32_t {
    kAxisYear,
    kAxisMonth,
    kAxisRepresentative,
    kAxisCustomer,
    kAxisFamily,
    kAxisItem,
    kCrossAxisCount
};
constexpr std::array<uint32_t, kCrossAxisCount> kCrossAxisTitles = {ids::kNiveauAnnee,
                                                                    ids::kFreqMois,
                                                                    ids::kGroupeCommercial,
                                                                    ids::kBarParties,
                                                                    ids::kNiveauFamillesArticles,
                                                                    ids::kNiveauArticles};
// The names the totalled axes are kept under in the print's settings.
constexpr std::array<const char*, kCrossAxisCount> kCrossAxisSettings = {"Ann\xE9"
                                                                         "e",
                                                                         "Mois",
                                                                         "Commercial/Vendeur",
                                                                         "Tiers",
                                                                         "Familles d'articles",
                                                                         "Articles"};

// Sections of the models: the detail, a header per axis (2 + axis), a subtotal per axis
// (9 + axis), the generic item's subtotal and the grand total.
enum CrossSection : int {
    kCrossDetail = 0,
    kCrossFirstHeader = 2,
    kCrossFirstSubtotal = 9,
    kCrossGenericSubtotal = 15,
    kCrossGrandTotal = 16
};

// Document kinds counted: invoices and till receipts (sales), delivery notes, orders.
constexpr char kCrossOrder = 21, kCrossDelivery = 22, kCrossInvoice = 23, kCrossReceipt = 24;
constexpr uint8_t kCrossItemLine = 1;

class SStatCroiseesMensuelles : public SPrintOption {
public:
    SStatCroiseesMensuelles() : Options(tx::rec::StatistiquesCroisees::kBufferLength, 0) {
        TableNumber = int32_t(KRstat::kTable);
        ReportName = "StatistiquesCroisees";
        for (int32_t axis = 0; axis < kCrossAxisCount; ++axis)
            Order[size_t(axis)] = axis;
    }
    tx::rec::StatistiquesCroisees Rec() { return tx::rec::StatistiquesCroisees(Options.data()); }
    bool Counts(char kind) const {
        switch (kind) {
        case kCrossOrder:
            return Orders;
        case kCrossDelivery:
            return Deliveries;
        default:
            return Sales;
        }
    }

    EDate Start, End;
    std::array<bool, kCrossAxisCount> Totalled{};
    bool Sales = true, Deliveries = true, Orders = true;
    std::array<int32_t, kCrossAxisCount> Order{};
    std::vector<unsigned char> Options;
    CRangePrintTable Items{tx::rec::Article::kTable, {"Code"}, {"Designation"}, nullptr};
    CRangePrintTable Customers{tx::rec::Client::kTable, {"sCliCode"}, {"sCliRaisonSoc"}, nullptr};
    CRangePrintTable Representatives{
        tx::rec::Representant::kTable, {"CodeRepresentant"}, {"Nom"}, "Statut"};
    bool ItemFilter = false, CustomerFilter = false, RepresentativeFilter = false;
    tx::stats::CKRstat Work;
};

// The print's settings key: its title.
Chaine CrossSettingsKey() {
    return tx::core::ResourceText(ids::kStatCroiseesClients);
}

// The axis order kept under "Ordre0".."Ordre5"; the default order when a value is missing or
// not an axis, or when an axis comes twice.
std::array<int32_t, kCrossAxisCount> SavedCrossOrder() {
    std::array<int32_t, kCrossAxisCount> order{};
    std::array<bool, kCrossAxisCount> seen{};
    const ERegKey settings(kRegAppUser, CrossSettingsKey());
    for (size_t pos = 0; pos < order.size(); ++pos) {
        const int32_t axis = ERegValue(settings, ("Ordre" + std::to_string(pos)).c_str()).Get(-1);
        if (axis < 0 || axis >= kCrossAxisCount || seen[size_t(axis)]) {
            for (int32_t k = 0; k < kCrossAxisCount; ++k)
                order[size_t(k)] = k;
            return order;
        }
        seen[size_t(axis)] = true;
        order[pos] = axis;
    }
    return order;
}

// The general page: the months, the kinds of documents, the totalled axes and the order tree.
class COptionStatCroiseesMensuelles : public COptionPeriodeMensuelle {
public:
    static constexpr UINT kTemplate = 4328;
    enum : UINT {
        IDC_REPRESENTATIVE = 25769,
        IDC_MONTH = 25767,
        IDC_YEAR = 25725,
        IDC_CUSTOMER = 25765,
        IDC_DELIVERIES = 25744,
        IDC_SALES = 25746,
        IDC_ORDERS = 25770,
        IDC_ORDER_TREE = 25768,
        IDC_FAMILY = 25766,
        IDC_ITEM = 25764
    };
    explicit COptionStatCroiseesMensuelles(SStatCroiseesMensuelles* job)
        : COptionPeriodeMensuelle(kTemplate), m_job(job) {}

    // The page's choices into the job and kept for the next run.
    void TakeChoices() {
        if (!m_sales.IsWindow())
            return;
        m_job->Sales = m_sales.GetCheck() != 0;
        m_job->Deliveries = m_deliveries.GetCheck() != 0;
        m_job->Orders = m_orders.GetCheck() != 0;
        const ERegKey settings(kRegAppUser, CrossSettingsKey());
        for (size_t axis = 0; axis < kCrossAxisCount; ++axis) {
            m_job->Totalled[axis] = m_axes[axis].GetCheck() != 0;
            ERegValue(settings, kCrossAxisSettings[axis]).Set(m_job->Totalled[axis] ? 1 : 0);
            ERegValue(settings, ("Ordre" + std::to_string(axis)).c_str()).Set(m_job->Order[axis]);
        }
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        COptionPeriodeMensuelle::DoDataExchange(pDX);
        DDX_Control(pDX, IDC_SALES, m_sales);
        DDX_Control(pDX, IDC_DELIVERIES, m_deliveries);
        DDX_Control(pDX, IDC_ORDERS, m_orders);
        const UINT boxes[] = {IDC_YEAR,     IDC_MONTH,  IDC_REPRESENTATIVE,
                              IDC_CUSTOMER, IDC_FAMILY, IDC_ITEM};
        for (size_t axis = 0; axis < kCrossAxisCount; ++axis)
            DDX_Control(pDX, int(boxes[axis]), m_axes[axis]);
    }
    BOOL OnInitDialog() override {
        COptionPeriodeMensuelle::OnInitDialog();
        for (CButton* kind : {&m_sales, &m_deliveries, &m_orders})
            kind->SetCheck(1);
        const ERegKey settings(kRegAppUser, CrossSettingsKey());
        for (size_t axis = 0; axis < kCrossAxisCount; ++axis)
            m_axes[axis].SetCheck(ERegValue(settings, kCrossAxisSettings[axis]).Get(0) != 0 ? 1
                                                                                            : 0);
        // The nesting order as kept, outermost first, under the tree's root.
        m_job->Order = SavedCrossOrder();
        tx::windows::CreateInPlaceOf(m_tree, *this, IDC_ORDER_TREE);
        constexpr UINT kRootNode = 1;
        auto* root = m_tree.AddGroup(kRootNode, tx::core::ResourceText(ids::kOrdreDeTri).c_str(),
                                     nullptr, TRUE, nullptr);
        for (const int32_t axis : m_job->Order)
            m_tree.AddGroup(kRootNode + 1 + UINT(axis),
                            tx::core::ResourceText(kCrossAxisTitles[size_t(axis)]).c_str(), root,
                            TRUE, nullptr);
        return TRUE;
    }

private:
    SStatCroiseesMensuelles* m_job;
    CButton m_sales, m_deliveries, m_orders;
    std::array<CButton, kCrossAxisCount> m_axes;
    CCheckOptionTreeCtrl m_tree;
};

class StatCroiseesMensuelles : public CPrintDlg {
public:
    explicit StatCroiseesMensuelles(SStatCroiseesMensuelles* job)
        : CPrintDlg(KRstat::kTable, job), m_job(job), m_general(job) {
        AddPage(&m_general);
        m_sheet.AddPage(&m_items);
        m_sheet.AddPage(&m_customers);
        m_sheet.AddPage(&m_representatives);
        SetReportTitle(CrossSettingsKey());
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        m_general.TakeChoices();
        m_job->ItemFilter = m_items.IsActivated() && m_items.IsWindow();
        if (m_job->ItemFilter)
            m_job->Items.SetRange(m_items.TakeRange());
        m_job->CustomerFilter = m_customers.IsActivated() && m_customers.IsWindow();
        if (m_job->CustomerFilter)
            m_job->Customers.SetRange(m_customers.TakeRange());
        m_job->RepresentativeFilter =
            m_representatives.IsActivated() && m_representatives.IsWindow();
        if (m_job->RepresentativeFilter)
            m_job->Representatives.SetRange(m_representatives.TakeRange());
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        m_general.SetDates(&m_job->Start, &m_job->End, CrossSettingsKey());
        return TRUE;
    }

private:
    SStatCroiseesMensuelles* m_job;
    COptionStatCroiseesMensuelles m_general;
    COptionArticle m_items;
    COptionClient m_customers;
    COptionRepresentant m_representatives;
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
    // Nothing to print: quantities and amounts all 0.
    bool Empty() {
        const KRstat sum = Rec();
        return !open || (sum.QuantiteA() == 0 && sum.QuantiteB() == 0 && sum.MontantA() == 0 &&
                         sum.MontantB() == 0);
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
std::string CrossAxisValue(const KRstat record, int32_t axis) {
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
    case kAxisCustomer:
        return FixedKey(record.CodeTiers(), 11);
    case kAxisFamily:
        return FixedKey(record.CodeFamille(), 9);
    default:
        return FixedKey(record.CodeArticle(), tx::rec::Article::kCodeWidth);
    }
}

class StatCroiseesPlay {
public:
    StatCroiseesPlay(tx::report::SReport* context, SStatCroiseesMensuelles& job)
        : m_job(job), m_report(context), m_work(job.Work) {}

    // 0 after a complete run, 1 when a play failed or was cancelled.
    uint32_t Play() {
        Bind();
        Accumulate();
        return Print() ? 0 : 1;
    }

private:
    void Bind() {
        tx::rec::StatistiquesCroisees options = m_job.Rec();
        options.SetDateDebut(m_job.Start);
        options.SetDateFin(m_job.End);
        for (size_t pos = 0; pos < kCrossAxisCount; ++pos) {
            const int32_t axis = m_job.Order[pos];
            options.SetOrdreAxe(int(pos), axis);
            options.SetAxeTotalise(int(pos), m_job.Totalled[size_t(axis)] ? 1 : 0);
            options.SetTitreAxe(int(pos),
                                tx::core::ResourceText(kCrossAxisTitles[size_t(axis)]).c_str());
        }
        options.SetTypeCompte(0, m_job.Sales);
        options.SetTypeCompte(1, m_job.Deliveries);
        options.SetTypeCompte(2, m_job.Orders);
        options.SetTypeCompte(3, m_job.Sales);
        AddRecordToReport(&m_job, m_job.Options.data());
        AddInfosToReport(&m_job);
        BindTableRecord(m_job, m_work);
        BindTableRecord(m_job, m_job.Items);
        BindTableRecord(m_job, m_job.Customers);
        BindTableRecord(m_job, m_families);
        BindTableRecord(m_job, m_job.Representatives);
    }

    // The item lines of the documents counted, per combination of the axes' values.
    void Accumulate() {
        for (const char kind : {kCrossOrder, kCrossDelivery, kCrossInvoice, kCrossReceipt}) {
            if (!m_job.Counts(kind))
                continue;
            m_lines.SetKeyRange(6, &kind, 1, nullptr, 0);
            for (int32_t at = m_lines.GetFirst(); at >= 0; at = m_lines.GetNext())
                if (LineCounted())
                    AddLine(Ligne(m_lines.GetBuffer()));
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
        if ((kind == kCrossOrder || kind == kCrossDelivery) && document.EtatTransfert() != 0)
            return false;
        if (kind == kCrossReceipt && document.TypePieceSuite() == kCrossInvoice)
            return false;
        const std::string item = FixedKey(line.CodeArticle(), tx::rec::Article::kCodeWidth);
        if (m_job.Items.GetEqual(0, item.data(), int(item.size())) < 0 ||
            (m_job.ItemFilter && !m_job.Items.IsInFilter()))
            return false;
        const std::string customer = FixedKey(line.CodeTiers(), 11);
        if (m_job.CustomerFilter &&
            m_job.Customers.GetEqual(0, customer.data(), int(customer.size())) >= 0 &&
            !m_job.Customers.IsInFilter())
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

    void AddLine(const Ligne line) {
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
        std::string key;
        for (const int32_t axis : m_job.Order)
            key += CrossAxisValue(record, axis);
        auto [at, added] = m_records.try_emplace(key, std::move(image));
        KRstat sum(at->second.data());
        const double quantity = line.Quantite(), statQuantity = line.QuantiteBase();
        sum.SetQuantiteA(sum.QuantiteA() + quantity);
        sum.SetQuantiteB(sum.QuantiteB() + statQuantity);
        if (quantity != 0) {
            sum.SetMontantA(sum.MontantA() + line.NetHTApresRemises());
            sum.SetMontant2A(sum.Montant2A() + line.MargeApresRemises());
        }
        if (statQuantity != 0) {
            sum.SetMontantB(sum.MontantB() + line.NetHTApresRemises());
            sum.SetMontant2B(sum.Montant2B() + line.MargeApresRemises());
        }
    }

    // The records in key order with their headers, subtotals and the grand total; false when
    // a play failed.
    bool Print() {
        bool first = true;
        for (const auto& [key, image] : m_records) {
            std::memcpy(m_work.GetBuffer(), image.data(), image.size());
            const size_t changed = first ? 0 : FirstChangedPosition();
            if (!first && changed < kCrossAxisCount && !CloseFrom(changed))
                return false;
            if (!PrintHeaders(first ? 0 : changed))
                return false;
            first = false;
            for (size_t pos = 0; pos < kCrossAxisCount; ++pos)
                if (Totalled(pos))
                    m_totals[pos].Add(image.data(),
                                      m_job.Order[pos] != kAxisFamily || m_familyQuantities);
            if (m_job.Totalled[kAxisItem])
                m_generic.Add(image.data(), true);
            m_grand.Add(image.data(), true);
            if (!PlayKept(kCrossDetail))
                return false;
        }
        if (!m_records.empty() && !CloseFrom(0, true))
            return false;
        if (!m_grand.open) { // nothing counted: a total of nothing
            m_work.InitBuffer();
            m_grand.Add(m_work.GetBuffer(), true);
        }
        return PlayTotal(m_grand, kCrossGrandTotal, true) && EndReport();
    }

    // The outermost position whose value differs from the record printed before.
    size_t FirstChangedPosition() {
        for (size_t pos = 0; pos < kCrossAxisCount; ++pos)
            if (CrossAxisValue(m_work.Rec(), m_job.Order[pos]) != m_shown[pos])
                return pos;
        return kCrossAxisCount;
    }

    bool Totalled(size_t pos) const { return m_job.Totalled[size_t(m_job.Order[pos])]; }

    // The subtotals of `from` and every deeper position, innermost first; the generic item's
    // after the item's when the generic item changes with it (or at the end, `finished`).
    bool CloseFrom(size_t from, bool finished = false) {
        for (size_t pos = kCrossAxisCount; pos-- > from;) {
            const int32_t axis = m_job.Order[pos];
            if (Totalled(pos) && !PlayTotal(m_totals[pos], kCrossFirstSubtotal + int(axis)))
                return false;
            if (axis == kAxisItem && !CloseGeneric(finished))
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
        return PlayTotal(m_generic, kCrossGenericSubtotal);
    }

    // The headers of `from` and every deeper position, with the record each one names.
    bool PrintHeaders(size_t from) {
        for (size_t pos = from; pos < kCrossAxisCount; ++pos) {
            const int32_t axis = m_job.Order[pos];
            ReadHeaderRecord(axis);
            m_shown[pos] = CrossAxisValue(m_work.Rec(), axis);
            if (!PlayKept(kCrossFirstHeader + int(axis)))
                return false;
        }
        return true;
    }

    // The record a header shows; an empty record when it is gone.
    void ReadHeaderRecord(int32_t axis) {
        const KRstat record = m_work.Rec();
        auto read = [](EDataTable& table, const std::string& key) {
            if (table.GetEqual(0, key.data(), int(key.size())) < 0)
                table.InitBuffer();
        };
        switch (axis) {
        case kAxisRepresentative:
            read(m_job.Representatives, FixedKey(record.CodeRepresentant(), 7));
            break;
        case kAxisCustomer:
            read(m_job.Customers, FixedKey(record.CodeTiers(), 11));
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
        const bool print = always || !total.Empty();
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

    SStatCroiseesMensuelles& m_job;
    TReportTarlen m_report;
    tx::stats::CKRstat& m_work;
    CLigne m_lines;
    CPiece m_documents;
    GDataTable m_families{tx::rec::Famille::kTable};
    std::map<std::string, std::vector<unsigned char>> m_records;
    std::array<CrossTotal, kCrossAxisCount> m_totals;
    CrossTotal m_generic, m_grand;
    std::array<std::string, kCrossAxisCount> m_shown;
    bool m_familyQuantities = true;
    bool m_played = false;
};

uint32_t StatCroiseesClientsReport(tx::report::SReport* context) {
    return StatCroiseesPlay(context, *static_cast<SStatCroiseesMensuelles*>(context->job)).Play();
}

} // namespace

bool PrintStatCroiseesClients() {
    return RunJobDialog<SStatCroiseesMensuelles, StatCroiseesMensuelles>(
        CrossSettingsKey(), &StatCroiseesClientsReport);
}

} // namespace tx::print::stats
