#include "print/options/GoodsDeclarationPrint.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/EDEB.h"
#include "dictionary/rec/LDEB.h"
#include "documents/CLDEB.h"
#include "platform/report/TReport.h"
#include "print/framework/CompositeOutput.h"
#include "print/framework/DlgPrintCopies.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "print/options/OptionDEB.h"
#include "resources/StringIds.h"
#include "tables/accounting/CEDEB.h"

#include <cstring>
#include <memory>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;
using tx::rec::EDEB;

constexpr const char* kFamilleDetaillee = "D.E.B. D\xE9taill\xE9"
                                          "e";
constexpr const char* kFamilleSimplifiee = "D.E.B. Simplifi\xE9"
                                           "e";
constexpr int kCleDateDeclaration = 1;
const sDate kDateSansFin(31, 12, 9999);
constexpr int kSectionLigne = 0;
constexpr unsigned kModelSetupCommand = 5629;
// The declaration's date in the progress text: day, month and year in figures.
constexpr int kStyleDateProgression = 229;

// The family of the models of a declaration's kind: 0 simplified, any other value detailed.
const char* FamilleDuGenre(uint8_t detaillee) {
    return detaillee != 0 ? kFamilleDetaillee : kFamilleSimplifiee;
}

// The declarations of the period print: those of the flow the filter value points to.
class CPrintEDEB : public CEDEB {
public:
    bool IsInFilter() override {
        const auto* flux = static_cast<const uint8_t*>(GetFilterValue());
        return flux == nullptr || Rec().Flux() == *flux;
    }
};

// The job of one declaration of the period print.
class SPrintAllDEB : public SPrintOption {
public:
    SPrintAllDEB() { TableNumber = int32_t(EDEB::kTable); }
    int32_t Declaration = -1;
};

// The period print: the period, the flow and the model of each kind, the declarations read
// within them, and the one output of their reports, closed with the job.
class SPreparePrintAllDEB : public SPrintAllDEB, public DeclarationModels {
public:
    SPreparePrintAllDEB() {
        EndCode = -1;
        detailedFamily = kFamilleDetaillee;
        simplifiedFamily = kFamilleSimplifiee;
        ReportName = simplifiedFamily;
    }
    ~SPreparePrintAllDEB() override { tx::report::CompositeDoc::Close(CompositeDoc); }
    SPreparePrintAllDEB(const SPreparePrintAllDEB&) = delete;
    SPreparePrintAllDEB& operator=(const SPreparePrintAllDEB&) = delete;

    sDate Start{}, End{};
    CPrintEDEB Declarations;
    Chaine DetailedPath, SimplifiedPath;
};

class CPrintDEB : public CPrintDlg {
public:
    explicit CPrintDEB(SPreparePrintAllDEB* job) : CPrintDlg(EDEB::kTable, job), m_job(job) {
        m_general.SetPrintJob(job);
        AddPage(&m_general);
        SetReportTitle(ResourceText(ids::kImpressionDEB));
    }

    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        // The declarations dated within the period, of the flow chosen; a date left out does
        // not bound.
        const sDate from = m_job->Start.IsValid() ? m_job->Start : sDate();
        const sDate to = m_job->End.IsValid() ? m_job->End : kDateSansFin;
        CPrintEDEB& declarations = m_job->Declarations;
        declarations.SetKeyRange(kCleDateDeclaration, &from, int(sizeof from), &to, int(sizeof to));
        declarations.SetFilter(&m_job->flow, 1);
        m_job->detailedModel = Chosen(m_general.DetailedCombo());
        m_job->DetailedPath = GetModelPath(m_job->detailedFamily, m_job->detailedModel);
        SaveModel(m_job->detailedFamily, m_job->detailedModel);
        m_job->simplifiedModel = Chosen(m_general.SimplifiedCombo());
        m_job->SimplifiedPath = GetModelPath(m_job->simplifiedFamily, m_job->simplifiedModel);
        SaveModel(m_job->simplifiedFamily, m_job->simplifiedModel);
        return true;
    }

    // The designer on the detailed model (Yes) or the simplified one (No), as chosen in its
    // combo.
    void EditModel() override {
        const PrintHost& host = GetPrintHost();
        if (host.commandRight && !host.commandRight(kModelSetupCommand))
            return;
        const int answer =
            TaskMessageBox(this, ResourceText(ids::kParametrerModeleDetaille),
                           kTaskYes | kTaskNo | kTaskCancel, nullptr, TaskIcon::Information, 0);
        if (answer != IDYES && answer != IDNO)
            return;
        const bool detailed = answer == IDYES;
        CIconCombo& combo = detailed ? m_general.DetailedCombo() : m_general.SimplifiedCombo();
        if (!combo.IsWindow() || combo.GetCurSel() < 0)
            return;
        Chaine& model = detailed ? m_job->detailedModel : m_job->simplifiedModel;
        model = Chosen(combo);
        OpenModelDesigner(detailed ? m_job->detailedFamily : m_job->simplifiedFamily, model);
    }

protected:
    BOOL OnInitDialog() override {
        CPrintDlg::OnInitDialog();
        SetWindowText(ResourceText(ids::kImpressionDEB).c_str());
        m_general.SetPrintJob(m_job);
        m_general.SetDates(&m_job->Start, &m_job->End, Chaine(GetWindowText().c_str()), false);
        EnableExportAvance(false);
        return TRUE;
    }

private:
    static Chaine Chosen(CIconCombo& combo) {
        return combo.IsWindow() && combo.GetCurSel() >= 0
                   ? Chaine(combo.GetLBText(combo.GetCurSel()).c_str())
                   : Chaine();
    }

    SPreparePrintAllDEB* m_job;
    COptionDEB m_general;
};

// Plays the lines filed under the declaration's flow and `number`, in their order, and ends the
// report; a declaration without lines gives an ended report with nothing played. 0 when the
// report ended, 1 when a play was refused.
uint32_t PlayDeclarationLines(TReportTarlen& report, CLDEB& lines, uint8_t flux, int32_t number) {
    unsigned char prefix[5];
    prefix[0] = flux;
    std::memcpy(prefix + 1, &number, sizeof number);
    lines.SetKeyRange(0, prefix, int(sizeof prefix), nullptr, 0);
    int played = 1;
    for (int32_t pos = lines.GetFirst(); pos >= 0 && played != 0; pos = lines.GetNext())
        played = report.PlayRecord(kSectionLigne);
    if (played == 0)
        return 1;
    report.End();
    return 0;
}

// One declaration of the period print, read again at its position.
uint32_t ReportAllDEB(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintAllDEB*>(context->job);
    TReportTarlen report(context);
    CEDEB declarations;
    CLDEB lines;
    AddInfosToReport(&job);
    BindTableToReport(declarations, &job);
    BindTableToReport(lines, &job);
    if (declarations.RePos(job.Declaration) < 0) {
        report.End();
        return 1;
    }
    const EDEB declaration = declarations.Rec();
    return PlayDeclarationLines(report, lines, declaration.Flux(), declaration.NumeroDEB());
}

Chaine ProgressText(const EDEB& declaration) {
    return Chaine().FormatRes(
        ids::kProgressionDEB,
        declaration.DateDeclaration().DateToString(kStyleDateProgression).c_str(),
        ResourceText(declaration.Flux() == kFluxExpedition ? ids::kFluxExpedition
                                                           : ids::kFluxIntroduction)
            .c_str(),
        ResourceText(declaration.bDetaillee() != 0 ? ids::kGenreDetaillee : ids::kGenreSimplifiee)
            .c_str(),
        int(declaration.NiveauObligation()));
}

// The period print: one report per declaration into the batch's output.
uint32_t ReportPrepareAllDEB(tx::report::SReport* context) {
    auto& batch = *static_cast<SPreparePrintAllDEB*>(context->job);
    tx::report::TReport report(context);
    report.SetProgressText(ResourceText(ids::kFiltrePremiereDEB));
    CPrintEDEB& declarations = batch.Declarations;
    if (!declarations.GetExclusiveCursor(false))
        return 0;
    for (int32_t pos = declarations.GetFirst(); pos >= 0 && !report.IsCanceled();
         pos = declarations.GetNext()) {
        const EDEB declaration = declarations.Rec();
        const bool detailed = declaration.bDetaillee() != 0;
        auto one = std::make_unique<SPrintAllDEB>();
        // The output, copies and document of the batch; the model of the declaration's kind.
        static_cast<tx::report::SPrintBase&>(*one) = batch;
        one->ReportName = FamilleDuGenre(declaration.bDetaillee());
        one->Model = detailed ? batch.detailedModel : batch.simplifiedModel;
        one->ModelPath = detailed ? batch.DetailedPath : batch.SimplifiedPath;
        one->OptionFlags &= ~1u;
        one->EndCode = batch.EndCode;
        one->Declaration = pos;
        if (report.IsCanceled())
            break;
        const Chaine title = one->ReportName;
        LancerEtat(title, &ReportAllDEB, one.release(), batch.CompositeDoc, batch.EndCode);
        report.SetProgressText(ProgressText(declaration));
    }
    return 0;
}

// The print of the declaration a window shows.
class SPrintDEB : public SPrintOption {
public:
    SPrintDEB(CEDEB& declaration, int32_t number) : Declaration(declaration), Number(number) {
        TableNumber = int32_t(EDEB::kTable);
    }
    CEDEB& Declaration; // the window's, its buffer holding the declaration shown
    int32_t Number;
    CLDEB Lines;
};

class CPrintDEBDlg : public CDlgPrintCopies {
public:
    static constexpr UINT kTemplate = 4305;
    explicit CPrintDEBDlg(SPrintDEB& job) : CDlgPrintCopies(job, kTemplate, EDEB::kTable) {}
};

uint32_t ReportDEB(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintDEB*>(context->job);
    TReportTarlen report(context);
    AddInfosToReport(&job);
    // The number the declaration is saved under, and its period as it prints it, from the
    // dates the window shows.
    job.Declaration.Rec().SetNumeroDEB(job.Number);
    job.Declaration.CalcPeriode();
    BindTableToReport(job.Declaration, &job);
    BindTableToReport(job.Lines, &job);
    return PlayDeclarationLines(report, job.Lines, job.Declaration.Rec().Flux(), job.Number);
}

} // namespace

bool PrintAllDEB() {
    if (Dictionary() == nullptr)
        return false;
    const Chaine title = ResourceText(ids::kImpressionDEB);
    auto batch = std::make_unique<SPreparePrintAllDEB>();
    {
        CPrintDEB dialog(batch.get());
        batch->EndCode = dialog.DoModal();
    }
    if (!SetOutputForEndCode(*batch, title))
        return false;
    batch->ModelPath = batch->SimplifiedPath;
    // Every declaration goes into one output named by the simplified family.
    tx::report::CompositeDoc* composite = StartRunOutput(batch->ReportName, *batch);
    if (composite == nullptr)
        return false;
    const Chaine runTitle = RunTitle(batch->EndCode, title);
    batch.release()->Run(&ReportPrepareAllDEB, runTitle, composite);
    return true;
}

bool PrintDEB(CEDEB& declaration, int32_t number) {
    if (Dictionary() == nullptr)
        return false;
    const Chaine title = ResourceText(ids::kImpressionDEB);
    auto job = std::make_unique<SPrintDEB>(declaration, number);
    job->ReportName = FamilleDuGenre(declaration.Rec().bDetaillee());
    job->ModelPath = GetModelPath(job->ReportName, job->Model);
    {
        CPrintDEBDlg dialog(*job);
        job->EndCode = dialog.DoModal();
    }
    if (!SetOutputForEndCode(*job, title))
        return false;
    job.release()->Run(&ReportDEB, title, nullptr);
    return true;
}

} // namespace tx::print
