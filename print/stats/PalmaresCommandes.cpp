/*
 * Ranks ordered items and prints the result, from dialog to report. The dialog copies its pages'
 * choices into an SPrintPalmaresCommandesArt job; OrderRankingPreparation then reads the order
 * lines of the items kept and adds them up in KRstat records held by the job's Ranking;
 * OrderRankingPlay last walks those records and plays the report sections. The job is the state
 * shared by the three steps, so its choices must be settled before the preparation builds the
 * ranking. While playing, the tables bound to the report are repositioned for the record at hand,
 * because the sections print from their buffers.
 */
#include "print/stats/PalmaresCommandes.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/PalmaresCommandesArt.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/options/OptionPeriode.h"
#include "print/options/OptionPrintDepots.h"
#include "print/options/OptionPrintDevises.h"
#include "print/stats/PalmaresPrint.h"
#include "print/stats/StatPrint.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/items/CGamme.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"

#include <cstring>
#include <memory>

using tx::documents::kCommandeClient;
using tx::documents::kCommandeFournisseur;

namespace tx::print::stats {

namespace {

namespace ids = tx::res::ids;
using tx::rec::KRstat;
using tx::rec::Ligne;
using tx::rec::PalmaresCommandesArt;

// The values go straight to PlayRecord as section numbers, so renumbering one would play another
// section of the report.
enum OrderRankingSection {
    kOrderWarehouseHeader = 0,
    kOrderItemLine = 1,
    kOrderGroupTotal = 2,
    kOrderWarehouseTotal = 3,
    kOrderTotal = 4
};

class SPrintPalmaresCommandesArt : public SPrintPalmares {
public:
    SPrintPalmaresCommandesArt()
        : SPrintPalmares("PalmaresCommandesArt", PalmaresCommandesArt::kBufferLength) {
        FollowOrderKind();
    }
    // The model key follows the orders ranked: each kind keeps its own models.
    void FollowOrderKind() {
        ReportName = Structure + (CustomerOrders ? "!Client" : "!Fournisseur");
    }
    bool PerWarehouse() const { return !WarehouseFrom.empty() || !WarehouseTo.empty(); }
    // Writes the choices into the Options buffer, which BindOptions exposes to the report. It
    // copies values, so a later change to a job field does not reach the printed options until
    // this is called again.
    void FillOptions() {
        PalmaresCommandesArt options(Options.data());
        options.SetDateDebut(Start);
        options.SetDateFin(End);
        options.SetCommandesClient(CustomerOrders ? 1 : 0);
        options.SetParQuantite(ByQuantity ? 1 : 0);
        options.SetDeviseLocale(LocalCurrency ? 1 : 0);
        options.SetDepotDebut(WarehouseFrom);
        options.SetDepotFin(WarehouseTo);
    }

    bool CustomerOrders = true;
    bool ByQuantity = true;
    bool LocalCurrency = true;
    // The labels of the currencies whose order lines are ranked; both empty: every line.
    Chaine CurrencyFrom, CurrencyTo;
    std::string WarehouseFrom, WarehouseTo;
};

// "Général": the period, the orders ranked, the figure, the top count and the grouping.
class COptionPalmaresCommande : public COptionPeriode, public IPalmaresPage {
public:
    static constexpr UINT kTemplate = 4466;
    enum : UINT {
        IDC_CUSTOMER_ORDERS = 26119,
        IDC_SUPPLIER_ORDERS = 26120,
        IDC_BY_QUANTITY = 25893,
        IDC_BY_VALUE = 26121
    };
    static constexpr UINT kMsgOrderKindChanged = 2125;

    COptionPalmaresCommande() : COptionPeriode(kTemplate) {}
    CPrintDefaultPage& Page() override { return *this; }
    RankingControls& Controls() override { return m_controls; }
    void BindDates(EDate& start, EDate& end, const Chaine& keyName) override {
        SetDates(&start, &end, keyName, false);
    }
    bool CustomerOrders() const { return m_customerOrders; }
    bool ByQuantity() const { return m_byQuantity; }

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        COptionPeriode::DoDataExchange(pDX);
        m_controls.DoDataExchange(pDX);
    }
    BOOL OnInitDialog() override {
        COptionPeriode::OnInitDialog();
        Check(IDC_CUSTOMER_ORDERS, IDC_SUPPLIER_ORDERS, m_customerOrders);
        Check(IDC_BY_QUANTITY, IDC_BY_VALUE, m_byQuantity);
        const int axes = NbNiveauxGammes();
        // Range 2 is always offered here; range 3 when the company declares it.
        m_controls.Init(*this, OfferedLevels(axes, true, true));
        return TRUE;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        const UINT id = LOWORD(wParam);
        if (HIWORD(wParam) == BN_CLICKED) {
            if (id == IDC_CUSTOMER_ORDERS || id == IDC_SUPPLIER_ORDERS) {
                // Must be set before the message below: SendMessage returns only after the
                // dialog's handler has run, and that handler reads CustomerOrders().
                m_customerOrders = id == IDC_CUSTOMER_ORDERS;
                Check(IDC_CUSTOMER_ORDERS, IDC_SUPPLIER_ORDERS, m_customerOrders);
                if (CPrintDlg* dialog = GetPrintDlg())
                    dialog->SendMessage(kMsgOrderKindChanged, IDC_CUSTOMER_ORDERS, 0);
                return TRUE;
            }
            if (id == IDC_BY_QUANTITY || id == IDC_BY_VALUE) {
                m_byQuantity = id == IDC_BY_QUANTITY;
                Check(IDC_BY_QUANTITY, IDC_BY_VALUE, m_byQuantity);
                return TRUE;
            }
            if (m_controls.OnCommand(*this, id))
                return TRUE;
        }
        return COptionPeriode::OnCommand(wParam, lParam);
    }

private:
    void Check(UINT first, UINT second, bool firstChosen) {
        for (const auto& [id, on] : {std::pair{first, firstChosen}, {second, !firstChosen}})
            if (CWnd* radio = GetDlgItem(id))
                radio->SendMessage(BM_SETCHECK, WPARAM(on ? 1 : 0));
    }

    RankingControls m_controls;
    bool m_customerOrders = true;
    bool m_byQuantity = true;
};

class CPrintPalmaresCommandes : public CDlgPrintPalmares {
public:
    // m_general holds the very page created in this initialiser list, which makes the static_cast
    // to COptionPalmaresCommande valid; m_page refers to it and the base keeps owning it.
    explicit CPrintPalmaresCommandes(SPrintPalmaresCommandesArt* job)
        : CDlgPrintPalmares(job, std::make_unique<COptionPalmaresCommande>(),
                            ids::kPalmaresCommandes),
          m_page(static_cast<COptionPalmaresCommande&>(*m_general)), m_job(job) {
        m_sheet.AddPage(&m_currencies);
        if (AppTables::Get().PlusieursDepots()) {
            m_depots = std::make_unique<COptionPrintDepots>();
            m_sheet.AddPage(m_depots.get());
        }
    }

    // The base runs first for the levels, the count and the item bounds; FillOptions runs last
    // because it copies the dates and the fields set here into the options record.
    bool ValidateOptions() override {
        CDlgPrintPalmares::ValidateOptions();
        SPrintPalmaresCommandesArt& job = *m_job;
        job.ByQuantity = m_page.ByQuantity();
        job.CustomerOrders = m_page.CustomerOrders();
        job.FollowOrderKind();
        const CurrencyChoice currencies = TakeCurrencyChoice(m_currencies, GetReportTitle());
        job.LocalCurrency = currencies.local;
        job.CurrencyFrom = currencies.firstLabel;
        job.CurrencyTo = currencies.lastLabel;
        Chaine from, to;
        const bool depots = m_depots && m_depots->GetDepotRange(from, to);
        // Without a range from the page both bounds are cleared, which makes PerWarehouse() false
        // and lifts the warehouse test on the lines.
        job.WarehouseFrom = depots ? from.c_str() : "";
        job.WarehouseTo = depots ? to.c_str() : "";
        job.FillOptions();
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CDlgPrintPalmares::OnInitDialog();
        if (m_depots)
            m_depots->SetRegKey(GetReportTitle());
        return TRUE;
    }
    // Applies the new kind to the job at once instead of waiting for ValidateOptions, so that
    // ReportName already names the new kind's models when the combo is refilled.
    LRESULT OnOrderKindChanged(WPARAM wParam, LPARAM) {
        if (wParam != COptionPalmaresCommande::IDC_CUSTOMER_ORDERS)
            return 0;
        m_job->CustomerOrders = m_page.CustomerOrders();
        m_job->FollowOrderKind();
        m_page.FillModelCombo();
        return 0;
    }
    DECLARE_MESSAGE_MAP()

private:
    COptionPalmaresCommande& m_page;
    SPrintPalmaresCommandesArt* m_job;
    COptionPrintDevises m_currencies{true};
    std::unique_ptr<COptionPrintDepots> m_depots; // offered with several warehouses
};

BEGIN_MESSAGE_MAP(CPrintPalmaresCommandes, CDlgPrintPalmares)
ON_MESSAGE(COptionPalmaresCommande::kMsgOrderKindChanged, OnOrderKindChanged)
END_MESSAGE_MAP()

// The order lines of the print: of the currencies and within the warehouses chosen.
class CLignePalmaresCmde : public CLigne {
public:
    explicit CLignePalmaresCmde(const SPrintPalmaresCommandesArt& job) : m_job(job) {}
    bool IsInFilter() override {
        const Ligne line = Rec();
        if (!CurrencyLabelWithin(m_currencies, line.CodeDevise(), m_job.CurrencyFrom,
                                 m_job.CurrencyTo))
            return false;
        if (!m_job.PerWarehouse())
            return true;
        const std::string warehouse(line.CodeDepot());
        // Both bounds are included and the codes compare as text: from A to B, A5 passes since it
        // sorts between them, while B1 sorts after B and is left out.
        return warehouse >= m_job.WarehouseFrom && warehouse <= m_job.WarehouseTo;
    }

private:
    const SPrintPalmaresCommandesArt& m_job;
    CDevises m_currencies;
};

// Fills the ranking from the order lines of the period, item by item.
class OrderRankingPreparation {
public:
    explicit OrderRankingPreparation(SPrintPalmaresCommandesArt& job) : m_job(job), m_lines(job) {}

    bool Run(RankingProgress& progress) {
        // The table takes the levels and the warehouse and currency splits at construction, so
        // ValidateOptions must have set them by now.
        m_job.Ranking = std::make_unique<RankingTable>(m_job.Levels, m_job.PerWarehouse(),
                                                       !m_job.LocalCurrency);
        CRangePrintTable& items = m_job.Items;
        items.SetKeyRange(0, nullptr, 0, nullptr, 0);
        items.SetCondition(m_job.Filter);
        for (int32_t pos = items.GetFirst(); pos >= 0; pos = items.GetNext()) {
            const tx::rec::Article item(items.GetBuffer());
            if (m_job.InCollections(item))
                Item(item);
            if (!ShowItemProgress(progress, items))
                return false;
        }
        return true;
    }

private:
    void Item(const tx::rec::Article item) {
        // The key prefix is one byte for the order kind, one byte 1, then the item code. The code
        // is brought to full width so that the prefix for AB does not also select the lines of
        // ABC.
        std::string prefix(2, '\0');
        prefix[0] = char(m_job.CustomerOrders ? kCommandeClient : kCommandeFournisseur);
        prefix[1] = 1;
        prefix += FixedKey(item.Code(), tx::rec::Article::kCodeWidth);
        m_lines.SetKeyRange(5, prefix.data(), int(prefix.size()), nullptr, 0);
        double itemTotal = 0;
        bool any = false;
        std::string lastWarehouse, lastCurrency;
        for (int32_t pos = m_lines.GetFirst(); pos >= 0; pos = m_lines.GetNext()) {
            // Looks into the buffer of m_lines, so Add reads the amounts that
            // LineAmountsFromDocument has just put there.
            const Ligne line = m_lines.Rec();
            if (!WithinPeriod(line.DateLigne(), m_job.Start, m_job.End))
                continue;
            any = true;
            // Converted or in the order's currency; a line whose order is gone keeps its own.
            LineAmountsFromDocument(m_lines, m_orders, m_job.LocalCurrency);
            lastWarehouse = std::string(line.CodeDepot());
            // In local currency the code is left out, so an item ordered in EUR and USD in one
            // warehouse builds up one record; otherwise the lookup in Add uses the code and gives
            // it two.
            lastCurrency = m_job.LocalCurrency ? std::string() : std::string(line.CodeDevise());
            itemTotal += Add(item, line, pos, lastWarehouse, lastCurrency);
        }
        m_lines.SetKeyRange(5, nullptr, 0, nullptr, 0);
        if (any && !m_job.Levels.empty())
            m_job.Ranking->AddToGroup(itemTotal, lastWarehouse, lastCurrency);
    }

    // Adds the line to its ranking record; the figure it added to the item's total.
    double Add(const tx::rec::Article& item, const Ligne& line, int32_t pos,
               const std::string& warehouse, const std::string& currency) {
        bool found = false;
        // The record comes back by value, so the additions below reach the ranking only through
        // Write.
        std::vector<unsigned char> buffer =
            m_job.Ranking->Find(warehouse, currency, item.Code(), found);
        KRstat record(buffer.data());
        record.SetCodeArticle(item.Code());
        record.SetCodeArtMaster(item.CodeArtMaster());
        record.SetGamme1(item.Gamme1());
        record.SetGamme2(item.Gamme2());
        record.SetGamme3(item.Gamme3());
        record.SetRupture(m_job.CustomerOrders ? item.CodeFourn() : line.CodeFournisseur());
        // Lines of quantity 3 for 30 and quantity 2 for 24 give a Classement of 5 by quantity or
        // 54 by value; QteCommandee and ValeurCommandee come to 5 and 54 either way.
        const double figure = m_job.ByQuantity ? line.Quantite() : line.MontantNetHT();
        record.SetClassement(record.Classement() + figure);
        record.SetCodeDepot(warehouse);
        record.SetQteCommandee(record.QteCommandee() + line.Quantite());
        record.SetValeurCommandee(record.ValeurCommandee() + line.MontantNetHT());
        // Overwritten by each line, so the last one written is the line that Read fetches for the
        // report. A double holds any int32_t exactly, so the cast back loses nothing.
        record.SetPositionLigne(double(pos));
        record.SetCodeDevise(currency);
        // A figure back to exactly 0 leaves the record as it was.
        if (record.Classement() != 0)
            m_job.Ranking->Write(buffer);
        return figure;
    }

    SPrintPalmaresCommandesArt& m_job;
    CLignePalmaresCmde m_lines;
    CPiece m_orders;
};

class OrderRankingPlay : public PalmaresPlay {
public:
    OrderRankingPlay(tx::report::SReport* context, SPrintPalmaresCommandesArt& job)
        : PalmaresPlay(context, job,
                       {{&KRstat::QteCommandee, &KRstat::SetQteCommandee},
                        {&KRstat::ValeurCommandee, &KRstat::SetValeurCommandee}}),
          m_orderJob(job), m_total(KRstat::kBufferLength, 0) {
        PalmaresPlay::Bind();
        BindTableRecord(m_job, m_lines);
        BindTableRecord(m_job, m_currencies);
        BindTableRecord(m_job, m_depots);
    }

private:
    // Closes a currency when the coming record has another one. Nothing is due in local currency
    // or before the first printed line, where Read sets the currency instead. A total that plays
    // as 0 makes this false.
    bool Before(const unsigned char* record) override {
        const std::string currency(KRstat(const_cast<unsigned char*>(record)).CodeDevise());
        if (m_orderJob.LocalCurrency || !m_printed || currency == m_currency)
            return true;
        // Each currency closes on its own total.
        m_played = PlayTotal();
        // Done after the total so that it prints under the currency of the lines it sums: with USD
        // lines followed by a EUR record, the USD total plays before EUR is loaded.
        SetCurrency(currency);
        return m_played != 0;
    }

    bool Read(const unsigned char* buffer) override {
        const KRstat record(const_cast<unsigned char*>(buffer));
        if (!ReadItem(record) || m_lines.RePos(int32_t(record.PositionLigne())) < 0)
            return false;
        const std::string warehouse(record.CodeDepot());
        if (!m_printed) {
            SetCurrency(m_orderJob.LocalCurrency
                            ? std::string(DocumentContext::Get().dossierCurrency.c_str())
                            : std::string(record.CodeDevise()));
            return !m_orderJob.PerWarehouse() || DepotSection(warehouse, kOrderWarehouseHeader);
        }
        if (m_orderJob.PerWarehouse() && warehouse != m_warehouse) {
            // Order matters: the total must play while the old warehouse is current, then the page
            // is started, then the new header reloads m_depots.
            if (!DepotSection(m_warehouse, kOrderWarehouseTotal))
                return false;
            m_report.StartPage();
            return DepotSection(warehouse, kOrderWarehouseHeader);
        }
        return true;
    }

    // The warehouse's header or total, the warehouse read for it.
    bool DepotSection(const std::string& warehouse, int section) {
        // The total calls pass m_warehouse itself, and std::string allows that self-assignment;
        // header calls make the new warehouse current for the next comparison in Read.
        m_warehouse = warehouse;
        const std::string key = FixedKey(warehouse, CDepot::kCodeLength);
        // An unknown code blanks the buffer, otherwise the section would print the fields of the
        // warehouse read before.
        if (m_depots.GetEqual(0, key.data(), int(key.size())) < 0)
            m_depots.InitBuffer();
        return Section(section) != 0;
    }

    // Plays the line, then adds its figures to m_total: lines of 5 for 54 and 2 for 20 leave 7 for
    // 74. The currency code is copied so that the total record carries it.
    int PlayLine() override {
        const int played = m_report.PlayRecord(kOrderItemLine);
        KRstat total(m_total.data());
        const KRstat line(m_record.data());
        total.SetQteCommandee(total.QteCommandee() + line.QteCommandee());
        total.SetValeurCommandee(total.ValeurCommandee() + line.ValeurCommandee());
        total.SetCodeDevise(line.CodeDevise());
        return played;
    }

    int PlaySubtotal(size_t level, const Chaine& caption) override {
        PalmaresCommandesArt options(m_job.Options.data());
        options.SetLibelleGroupe(caption.c_str());
        options.SetNiveauGroupe(int16_t(level));
        return m_report.PlayRecord(kOrderGroupTotal);
    }

    // With no line printed there is nothing to total, and 1 is returned rather than the 0 that
    // marks a failed play. Otherwise the warehouse closes before the overall total.
    int PlayEnd() override {
        if (!m_printed)
            return 1;
        if (m_orderJob.PerWarehouse() && !DepotSection(m_warehouse, kOrderWarehouseTotal))
            return 0;
        return PlayTotal();
    }

    // The total of the lines printed since the last one, in the ranking record's place.
    int PlayTotal() {
        // The report is bound to the address of m_record's data, so the total is copied in and the
        // line copied back. The copies rely on both vectors having the same length to reuse the
        // storage; a swap or move would leave the report on another buffer.
        const std::vector<unsigned char> kept = m_record;
        m_record = m_total;
        const int played = m_report.PlayRecord(kOrderTotal);
        m_record = kept;
        // Zeroed so that the next currency's total starts afresh.
        std::fill(m_total.begin(), m_total.end(), 0);
        return played;
    }

    int Section(int section) { return m_played = m_report.PlayRecord(section); }

    void SetCurrency(const std::string& currency) {
        m_currency = currency;
        const std::string key = FixedKey(currency, 9);
        if (m_currencies.GetEqual(0, key.data(), int(key.size())) < 0)
            m_currencies.InitBuffer();
    }

    SPrintPalmaresCommandesArt& m_orderJob;
    CLigne m_lines;
    CDevises m_currencies;
    CDepot m_depots;
    std::vector<unsigned char> m_total;
    std::string m_currency, m_warehouse;
};

uint32_t PalmaresCommandesReport(tx::report::SReport* context) {
    return OrderRankingPlay(context, *static_cast<SPrintPalmaresCommandesArt*>(context->job))
        .Play();
}

} // namespace

bool PrintPalmaresCommandes() {
    auto job = std::make_unique<SPrintPalmaresCommandesArt>();
    // Taken before the move: moving the unique_ptr passes ownership but leaves the job where it
    // is, so this reference and the dialog's pointer stay valid while RunPalmares prepares the
    // ranking.
    SPrintPalmaresCommandesArt& prepared = *job;
    CPrintPalmaresCommandes dialog(job.get());
    return RunPalmares(
        std::move(job), dialog, ids::kPalmaresCommandes,
        [&prepared](RankingProgress& progress) {
            return OrderRankingPreparation(prepared).Run(progress);
        },
        &PalmaresCommandesReport);
}

} // namespace tx::print::stats
