// The customer-relations actions print ("Impression Relation Client"): its dialog (the
// "Général" page, then the deals, representatives and customers bounds), the gathering of the
// actions chosen into the job's work tables under a progress window, and the report.
#pragma once

#include "print/crm/CrmPrintJob.h"
#include "print/crm/OptionCRM.h"
#include "print/framework/PrintDlg.h"
#include "print/options/RangePages.h"
#include "print/options/SelectionPages.h"

#include <cstdint>
#include <vector>

namespace tx::print::crm {

class CPrintCRM : public CPrintDlg {
public:
    explicit CPrintCRM(SPrintCRM* job);
    // The pages shown copy their values; the bounds of the customers, representatives and
    // deals pages opened, and the saved filters chosen, go to the job's tables.
    bool ValidateOptions() override;

protected:
    BOOL OnInitDialog() override;

private:
    SPrintCRM* m_crm;
    COptionCRM m_general;
    COptionAffaire m_deals;
    COptionRepresentant m_representatives;
    COptionClient m_customers;
};

// Adds the actions the job selects to its work tables: with its selection printed alone, the
// actions of each selected customer; otherwise every action of the period. The walk shows its
// progress and stops when the user cancels; what was gathered stays.
void GatherActions(SPrintCRM& job);

// The print, from the menu (no selection) or for the customers at `selection` (positions in
// the customers table); false when the dialog was cancelled.
bool PrintCRM(const std::vector<int32_t>& selection);

// The report's play over the gathered actions (its callback): 0 when it was ended.
uint32_t ReportCRM(tx::report::SReport* context);

} // namespace tx::print::crm
