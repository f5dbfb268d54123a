/*
 * Each constructor hands the job to CDlgPrintCopies with its own dialog template and a party
 * table: customers for the bank slip, suppliers for the other two.
 */
#include "print/payments/RemiseWindowDialogs.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"

CPrintRemiseBqDlg::CPrintRemiseBqDlg(tx::print::SPrintOption& job)
    : CDlgPrintCopies(job, kTemplate, tx::rec::Client::kTable) {}

CPrintRemiseVirDlg::CPrintRemiseVirDlg(tx::print::SPrintOption& job)
    : CDlgPrintCopies(job, kTemplate, tx::rec::Fourn::kTable) {}

CPrintLettreCheque::CPrintLettreCheque(tx::print::SPrintOption& job)
    : CDlgPrintCopies(job, kTemplate, tx::rec::Fourn::kTable) {}
