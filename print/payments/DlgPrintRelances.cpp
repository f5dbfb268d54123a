#include "print/payments/DlgPrintRelances.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "print/payments/RelancesJob.h"
#include "resources/StringIds.h"

namespace tx::print {

namespace ids = tx::res::ids;

CDlgPrintRelances::CDlgPrintRelances(CPrintRelances* job, bool yesterday)
    : CPrintDlg(tx::rec::Client::kTable, job), m_relances(job) {
    job->InitOptions(nullptr);
    if (yesterday) {
        EDate date = job->Options().DateReference();
        date.PreviousDay();
        job->Options().SetDateReference(date);
    }
    job->LoadOptions();
    AddPage(&m_general);
    SetReportTitle(tx::core::ResourceText(ids::kImpressionLettresRelance));
}

CDlgPrintRelances::CDlgPrintRelances(CPrintRelances* job, const SRelanceAvancee& criteres)
    : CPrintDlg(tx::rec::Client::kTable, job), m_relances(job) {
    job->InitOptions(nullptr);
    job->TakeCriteres(criteres);
    AddPage(&m_general);
    SetReportTitle(tx::core::ResourceText(ids::kImpressionLettresRelance));
}

BOOL CDlgPrintRelances::OnInitDialog() {
    m_menuId = kMenu;
    return CPrintDlg::OnInitDialog();
}

bool CDlgPrintRelances::ValidateOptions() {
    auto options = m_relances->Options();
    const auto refuse = [this](uint32_t message) {
        TaskMessageBox(this, tx::core::ResourceText(message), kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    };
    if (options.NumRelance() < 1 || options.NumRelance() > 3)
        return refuse(ids::kNiveauRelance);
    if (options.Mode() == kRelanceJoursDepasse) {
        if (options.NbJoursRel1() >= options.NbJoursRel2() ||
            options.NbJoursRel2() >= options.NbJoursRel3())
            return refuse(ids::kJoursNiveauxRelance);
        options.SetNbJours(options.NbJoursRel1());
    } else {
        options.SetNbJoursRel1(options.NbJours());
    }
    m_relances->SaveOptions();
    CPrintDlg::ValidateOptions();
    const bool localCurrency =
        ERegValue(ERegKey(kRegAppUser, GetReportTitle()), "DeviseLocale").GetBool(true);
    m_relances->InEuro = localCurrency ? 1 : 0;
    options.SetMonnaieLocale(m_relances->InEuro);
    m_relances->KeyRange.key = GetSortKeyNumber();
    m_relances->Clients.SetCondition(m_relances->Filter);
    m_relances->SaveOptions();
    return true;
}

} // namespace tx::print
