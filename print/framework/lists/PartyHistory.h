// The sales history by customer ("Clients!Historique") and the purchase history by supplier
// ("Fournisseur!Histo"): for each party walked in the order chosen, its lines of the period
// (invoices, or delivery notes or receptions), under a header and closed by the party's total,
// with totals per currency. In the dossier's currency the lines come by date, or for the
// customers by item code with a subtotal per item; otherwise by currency, each currency closing
// with its own total.
#pragma once

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Representant.h"
#include "platform/engine/EDate.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/options/OptionPeriode.h"
#include "print/options/RangePrintTable.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

class COptionArticle;
class COptionArticleGenerique;

namespace tx::print {

class SPrintHistoTiers;

// What tells the customers' history from the suppliers'.
struct PartyHistorySide {
    const char* reportName; // also the options structure's name and the models' family
    uint32_t table;
    RangeField code, name;
    std::string_view (*partyCode)(unsigned char* party);
    uint32_t title, otherTitle; // of the invoices' history, of the other kind's
    int8_t kind, otherKind;
    UINT periodTemplate;
    int currencyTotal; // the section of a currency's total
    // The customers' history: its representatives page, and lines by date or by item code.
    bool customers;
    size_t optionsLength;
    void (*fillOptions)(unsigned char* options, const SPrintHistoTiers& job);
};
const PartyHistorySide& CustomerHistorySide();
const PartyHistorySide& SupplierHistorySide();

class SPrintHistoTiers : public SPrintOption {
public:
    // The orders of a party's lines in the dossier's currency (the rubrics they follow).
    enum : int32_t { kByDate = 18660, kByItem = 18658 };

    // `otherKind`: the delivery notes' (or receptions') history rather than the invoices'.
    SPrintHistoTiers(const PartyHistorySide& side, bool otherKind);
    void FillOptions() { Side.fillOptions(Options.data(), *this); }
    int8_t Kind() const { return OtherKind ? Side.otherKind : Side.kind; }

    const PartyHistorySide& Side;
    const bool OtherKind;
    EDate Start, End;
    uint8_t PrintDetail = 1;
    // 0 when the amounts keep their documents' currencies.
    int32_t ListOrder = kByDate;
    bool RepresentativeFilter = false;
    CRangePrintTable Parties;
    CItemRangeTable Items;
    CRangePrintTable Representatives{
        tx::rec::Representant::kTable, {"CodeRepresentant"}, {"Nom"}, "Statut"};
    std::vector<unsigned char> Options;
};

// "Général" of the customers' history: the period, the customers' order and, in the dossier's
// currency only, the order of each customer's lines.
class COptionPeriodeHistCli : public COptionPeriode {
public:
    static constexpr UINT kTemplate = 4440;
    enum : UINT { IDC_LINE_ORDER = 27650 };
    // `reportKey`: the report's settings key, whose "DeviseLocale" tells whether the amounts
    // are in the dossier's currency.
    explicit COptionPeriodeHistCli(const Chaine& reportKey)
        : COptionPeriode(kTemplate), m_reportKey(reportKey) {}
    int32_t LineOrder() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;

private:
    Chaine m_reportKey;
    CComboBox m_lineOrder;
};

class CDlgPrintHistoTiers : public CPrintDlg {
public:
    CDlgPrintHistoTiers(SPrintHistoTiers* job, const Chaine& title);
    ~CDlgPrintHistoTiers() override;
    bool ValidateOptions() override;

protected:
    BOOL OnInitDialog() override;

private:
    SPrintHistoTiers* m_histo;
    std::unique_ptr<COptionPeriode> m_period;
    std::unique_ptr<CRangeOptionPage> m_parties;
    std::unique_ptr<COptionRepresentant> m_representatives; // the customers' only
    std::unique_ptr<COptionArticle> m_items;
    std::unique_ptr<COptionArticleGenerique> m_generics; // none without ranges
};

// The report's play over the job (its callback).
uint32_t ReportHistoTiers(tx::report::SReport* context);

} // namespace tx::print
