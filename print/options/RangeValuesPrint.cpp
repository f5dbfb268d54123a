#include "print/options/RangeValuesPrint.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/GammesListe.h"
#include "platform/report/TReport.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "print/options/OptionDefault.h"
#include "print/options/RangeValuesPages.h"
#include "resources/StringIds.h"
#include "tables/items/CGamme.h"

#include <array>
#include <memory>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;
using tx::rec::GammesListe;

// The job: the options record the model reads (the bounds of each range, then the group and
// the value being printed), the three range tables and which ranges print.
class SPrintListeGammes : public SPrintOption {
public:
    SPrintListeGammes() {
        ReportName = GammesListe::kName;
        TableNumber = int32_t(tx::rec::Gamme1::kTable);
    }
    std::array<unsigned char, GammesListe::kBufferLength> Record{};
    CGamme1 Range1;
    CGamme2 Range2;
    CGamme3 Range3;
    std::array<bool, 3> Prints{};

    CGamme1& Range(int index) {
        CGamme1* ranges[] = {&Range1, &Range2, &Range3};
        return *ranges[index];
    }
};

class CDlgPrintGammes : public CPrintDlg {
public:
    explicit CDlgPrintGammes(SPrintListeGammes* job)
        : CPrintDlg(tx::rec::Gamme1::kTable, job), m_job(job) {
        AddPage(&m_general);
        AddPage(&m_codes);
        SetReportTitle(tx::core::ResourceText(ids::kImpressionPrefix) +
                       tx::core::ResourceText(ids::kListeGammes));
    }
    bool ValidateOptions() override {
        CPrintDlg::ValidateOptions();
        m_job->KeyRange.key = GetSortKeyNumber();
        GammesListe record(m_job->Record.data());
        for (int i = 0; i < 3; ++i) {
            m_job->Prints[size_t(i)] = m_general.Prints(i + 1);
            if (!m_codes.IsActivated() || !m_codes.IsWindow())
                continue;
            const CodeRange codes = m_codes.TakeRange(i + 1);
            record.SetCodeDeb(i, codes.from.c_str());
            record.SetCodeFin(i, codes.to.c_str());
            // The table reads its code bounds where the record keeps them: the first code,
            // then the last one a code's width further.
            CGamme1& range = m_job->Range(i);
            range.SetFiltreCodes(reinterpret_cast<const char*>(m_job->Record.data()) +
                                 i * GammesListe::kCodeDebStride);
            range.SetFilter(m_job, 0);
        }
        return true;
    }

private:
    SPrintListeGammes* m_job;
    COptionFicheGammes m_general;
    COptionGammes m_codes;
};

uint32_t ReportGammes(tx::report::SReport* context) {
    auto* job = static_cast<SPrintListeGammes*>(context->job);
    tx::report::TReport report(context);
    if (report.Start() == 0)
        return 1;
    AddRecordToReport(job, nullptr);
    // The group and the value change under the model as the walk goes: the record is bound
    // where the job keeps it.
    tx::report::AddRubricToReport(job->ReportName, job->Record.data(), job->ActivePrint());
    AddInfosToReport(job);
    GammesListe record(job->Record.data());
    bool first = true;
    for (int i = 0; i < 3; ++i) {
        if (!job->Prints[size_t(i)])
            continue;
        CGamme1& range = job->Range(i);
        if (!range.IsOpen())
            continue;
        ReadInJobOrder(range, *job);
        if (!first)
            report.StartPage();
        first = false;
        record.SetTitreGroupe(GetLibelleGamme(i + 1).c_str());
        if (report.Play(1) == 0)
            return 1;
        for (int32_t pos = range.GetFirst(); pos >= 0; pos = range.GetNext()) {
            record.SetCode(range.Rec().Code());
            record.SetLibelle(range.Rec().Libelle());
            if (report.Play(0) == 0)
                return 1;
        }
    }
    report.End();
    return 0;
}

} // namespace

bool PrintListeGammes() {
    if (Dictionary() == nullptr)
        return false;
    RegisterOptionPageTemplates();
    auto job = std::make_unique<SPrintListeGammes>();
    CDlgPrintGammes dialog(job.get());
    return RunPrintDialog(dialog, std::move(job), tx::core::ResourceText(ids::kListeGammes),
                          &ReportGammes, false);
}

} // namespace tx::print
