/*
 * Copies what the user confirmed from the dialog and its pages into the job and the method choice,
 * and returns the variable that groups the report.
 */
#include "print/payments/PaymentPrintChoices.h"

#include "platform/os/RegKey.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintJob.h"
#include "print/payments/PaymentMethodChoice.h"

namespace tx::print {

uint32_t TakePaymentPrintChoices(CPrintDlg& dialog, const CPrintDefaultPage& general,
                                 COptionModeRegl* modes, SPrintOption& job,
                                 PaymentMethodChoice& choice) {
    // A page that was never shown has no window, and its range is then not taken: `used` false
    // makes the later tests let methods through.
    choice.used = modes != nullptr && modes->IsActivated() && modes->IsWindow();
    if (choice.used)
        choice.range = modes->TakeRange();
    const ERegKey settings(kRegAppUser, dialog.GetReportTitle());
    job.InEuro = ERegValue(settings, "DeviseLocale").GetBool(true) ? 1 : 0;
    job.KeyRange.key = dialog.GetSortKeyNumber();
    const CTriVariableComboPrint* orders = general.GetSortVariableCombo();
    return orders != nullptr ? orders->GetSortVariable() : 0;
}

} // namespace tx::print
