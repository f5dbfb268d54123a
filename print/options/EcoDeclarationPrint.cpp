/*
 * Prints, for each eco-participation code in range, the weight and quantity invoiced over a
 * period. The dialog and the report share one job object: the period page writes the dates into it
 * through pointers, and validation adds the sort key and the code bounds. The report then walks
 * the codes, has Declaration total the invoice lines and components of each, and plays the codes
 * whose totals are not zero. The totals travel through the code table's record buffer, which is
 * bound to the report.
 */
#include "print/options/EcoDeclarationPrint.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "dossier/PieceKinds.h"
#include "platform/report/TReport.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "print/options/EcoParticipationPages.h"
#include "print/options/OptionPeriode.h"
#include "print/options/RangePrintTable.h"
#include "resources/StringIds.h"
#include "tables/items/CArticle.h"
#include "tables/items/CCalculPrix.h"

#include <cstring>
#include <memory>
#include <string>

using tx::documents::kFacture;

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::EcoMobilier;

// Differs from the general period page only by its dialog template.
class COptionDeclarationEcoMobilier : public COptionPeriode {
public:
    static constexpr UINT kTemplate = 28235;
    COptionDeclarationEcoMobilier() : COptionPeriode(kTemplate) {}
};

// The job: the period, and the codes read within the bounds of the range page.
class SPrintDeclarationEcoMobilier : public SPrintOption {
public:
    SPrintDeclarationEcoMobilier()
        : Codes(EcoMobilier::kTable, {"CodeEco", RangeCompare::kBytes},
                {"CodeBareme", RangeCompare::kBytes}, "Organisme") {
        ReportName = "EcoParticipation!Dec";
        TableNumber = int32_t(EcoMobilier::kTable);
    }
    // Filled by the period page, which receives the addresses of both in OnInitDialog; the job
    // must therefore stay in place while the dialog is open.
    sDate Start{}, End{};
    CRangePrintTable Codes;
};

// The job is borrowed, not owned: the function that opens the dialog holds it and hands it on to
// RunPrintDialog. The two pages are members, so they live as long as the dialog they are added to.
class CPrintDeclarationEcoMobilier : public CPrintDlg {
public:
    explicit CPrintDeclarationEcoMobilier(SPrintDeclarationEcoMobilier* job)
        : CPrintDlg(EcoMobilier::kTable, job), m_job(job) {
        AddPage(&m_period);
        AddPage(&m_codes);
        SetReportTitle(tx::core::ResourceText(ids::kDeclarationEcoMobilier));
    }
    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        m_job->KeyRange.key = GetSortKeyNumber();
        // If the range page was never opened, no range is set and the codes stay unbounded.
        if (m_codes.IsActivated() && m_codes.IsWindow())
            m_job->Codes.SetRange(m_codes.TakeRange());
        return true;
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        EnableExportAvance(false);
        m_period.SetDates(&m_job->Start, &m_job->End, GetReportTitle(), false);
        return TRUE;
    }

private:
    SPrintDeclarationEcoMobilier* m_job;
    COptionDeclarationEcoMobilier m_period;
    COptionPrintEcoMobilier m_codes;
};

// What the invoices of the period declare under one code.
class Declaration {
public:
    explicit Declaration(const SPrintDeclarationEcoMobilier& job) : m_job(job) {}

    // Fills the code's declared weight (tonnes) and quantity in its record.
    void Compute(EcoMobilier code) {
        // Both sums start again for each code, while the tables are reused from one code to the
        // next.
        double tonnes = 0, quantity = 0;
        const std::string prefix = Prefix(code.CodeEcoMobilier());
        m_lines.SetKeyRange(kLinesOfCode, prefix.data(), int(prefix.size()), nullptr, 0);
        for (int32_t pos = m_lines.GetFirst(); pos >= 0; pos = m_lines.GetNext()) {
            const tx::rec::Ligne line(m_lines.GetBuffer());
            if (!Counts(line.DateLigne(), line.CodeArticle()))
                continue;
            // The line's weight is taken as a whole, without multiplying by the quantity, and goes
            // through kilograms to tonnes: 250 kg adds 0.25.
            tonnes += CCalculPrix::ConvertirPoidsKg(line.PoidsNet(), line.UnitePoids()) / 1000;
            quantity += line.Quantite();
        }
        m_components.SetKeyRange(kComponentsOfCode, prefix.data(), int(prefix.size()), nullptr, 0);
        for (int32_t pos = m_components.GetFirst(); pos >= 0; pos = m_components.GetNext()) {
            const tx::rec::LigneComp component(m_components.GetBuffer());
            if (!Counts(component.DateLigne(), component.CodeArticle()))
                continue;
            // A component carries a unit weight, so it is multiplied by the quantity first: 4
            // pieces of 12.5 kg make 50 kg, which adds 0.05 tonnes.
            tonnes += CCalculPrix::ConvertirPoidsKg(double(component.PoidsNetUnitaire()) *
                                                        component.Quantite(),
                                                    component.UnitePoids()) /
                      1000;
            quantity += component.Quantite();
        }
        // The record object is passed by value but works on the table's buffer, so the caller and
        // the report see these values. They are set even when zero, which replaces whatever the
        // record read from the table held.
        code.SetPoidsDeclare(tonnes);
        code.SetQteDeclaree(quantity);
    }

private:
    // Key numbers in the two tables. Both keys must begin with the code followed by the kind, the
    // layout Prefix builds.
    static constexpr int kLinesOfCode = 16, kComponentsOfCode = 7;

    // The code and the invoices' kind, as both keys begin.
    static std::string Prefix(int16_t code) {
        // Three bytes: the code's two in memory order, then the kind. On a little-endian machine
        // code 300 gives 2C 01 before the kind byte.
        std::string prefix(sizeof code + 1, '\0');
        std::memcpy(prefix.data(), &code, sizeof code);
        prefix[sizeof code] = char(kFacture);
        return prefix;
    }
    // An invoice line of the period whose item does not apply its eco-participation to
    // purchases.
    bool Counts(const sDate& date, std::string_view item) {
        // The date is tested first, which spares the item lookup for lines outside the period.
        if (!WithinPeriod(date, m_job.Start, m_job.End))
            return false;
        // A line whose item is not found still counts. The lookup has to come first, as it loads
        // the record whose flag is then read.
        return m_items.GetEqualCode(item) < 0 || m_items.Rec().bEcoMobilierFournisseur() == 0;
    }

    // Held by reference, so the job must outlive this object.
    const SPrintDeclarationEcoMobilier& m_job;
    CLigne m_lines;
    CLigneComp m_components;
    CArticle m_items;
};

uint32_t ReportDeclarationEcoMobilier(tx::report::SReport* context) {
    auto* job = static_cast<SPrintDeclarationEcoMobilier*>(context->job);
    tx::report::TReport report(context);
    CRangePrintTable& codes = job->Codes;
    if (!codes.IsOpen() || report.Start() == 0)
        return 1;
    AddRecordToReport(job, nullptr);
    // The order is set before the first code is read, since the loop below follows it.
    ReadInJobOrder(codes, *job);
    AddInfosToReport(job);
    BindTableToReport(codes, job);
    Declaration declaration(*job);
    for (int32_t pos = codes.GetFirst(); pos >= 0; pos = codes.GetNext()) {
        const EcoMobilier code(codes.GetBuffer());
        declaration.Compute(code);
        // The test is for non-zero, not positive, so a negative total prints too. A refused play
        // ends the run at once with 1, without reaching the report's normal end.
        if ((code.PoidsDeclare() != 0 || code.QteDeclaree() != 0) && report.Play(0) == 0)
            return 1;
    }
    report.End();
    return 0;
}

} // namespace

bool PrintDeclarationEcoMobilier() {
    if (Dictionary() == nullptr)
        return false;
    // The dialog keeps the raw pointer while ownership moves to RunPrintDialog; the move does not
    // change the job's address, so the dialog's pointer still designates the same object.
    auto job = std::make_unique<SPrintDeclarationEcoMobilier>();
    CPrintDeclarationEcoMobilier dialog(job.get());
    return RunPrintDialog(dialog, std::move(job),
                          tx::core::ResourceText(ids::kDeclarationEcoMobilier),
                          &ReportDeclarationEcoMobilier, false);
}

} // namespace tx::print
