#include "print/payments/EnvoiRelance.h"

#include "core/AppServices.h"
#include "core/NativePath.h"
#include "core/ResourceText.h"
#include "platform/report/ReportFormats.h"
#include "print/framework/CompositeOutput.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintServices.h"
#include "print/payments/PaymentPrintRecords.h"
#include "print/payments/PrintRelances.h"
#include "print/payments/RelancesJob.h"
#include "resources/StringIds.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

constexpr int kEnvoiEmail = 1;

RelanceMail& TheRelanceMail() {
    static RelanceMail mail;
    return mail;
}

// The run walks the customer's code alone, in the letters' options and in its key range.
void LimiteAuClient(CPrintRelances& job, const std::string& code) {
    job.Options().SetCodeClientDeb(code);
    job.Options().SetCodeClientFin(code);
    job.UseKeyRange = 1;
    job.KeyRange = {};
    job.KeyRange.key = 0;
    const size_t length = std::min(code.size(), size_t(tx::rec::Client::ksCliCodeWidth));
    std::memcpy(job.KeyRange.low, code.data(), length);
    std::memcpy(job.KeyRange.high, code.data(), length);
    job.KeyRange.lowLength = job.KeyRange.highLength = int32_t(tx::rec::Client::ksCliCodeWidth);
}

} // namespace

void SetRelanceMail(RelanceMail mail) {
    TheRelanceMail() = std::move(mail);
}

bool SendRelanceClient(const SRelanceAvancee& criteres, const unsigned char* customer, int mode) {
    const RelanceMail& mail = TheRelanceMail();
    if (mode != kEnvoiEmail || customer == nullptr || !mail.dialog || !mail.mailer)
        return false;
    const tx::rec::Client client(const_cast<unsigned char*>(customer));
    const Chaine code = PaymentFieldText(client.sCliCode());
    auto job = std::make_unique<SPreparePrintRelances>();
    job->InitOptions(nullptr);
    job->TakeCriteres(criteres);
    job->Flags.telephone = false;
    LimiteAuClient(*job, code.c_str());
    // The letters' model last chosen, else the first.
    job->Model = SavedModel(job->ReportName);
    job->ModelPath = GetModelPath(job->ReportName, job->Model);
    // The letter shows its amounts as the window lists them.
    job->InEuro = criteres.deviseLocale ? 1 : 0;
    job->Options().SetMonnaieLocale(job->InEuro);
    job->EndCode = mail.dialog(nullptr, *job, customer, criteres.dateReference);
    if (job->EndCode != kEndPrint)
        return false;
    job->OutputKind = tx::report::kOutputPdf;
    job->PrinterId = tx::report::kPrinterPdf;
    // The letter goes in the format chosen; one of an earlier e-mail under that name is not
    // sent again.
    const Chaine output = job->GetPrefOutputPathName();
    tx::report::RemoveOutputFiles(tx::core::NativePath(output));
    const tx::report::SPrintBase envoi = *job;
    RelanceEcritures ecritures;
    ecritures.date = criteres.dateReference;
    job->Ecritures = &ecritures;
    const Chaine title = tx::core::ResourceText(ids::kImpressionLettresRelance);
    tx::report::CompositeDoc* composite = StartRunOutput(title, *job);
    job.release()->Run(&PlayPrepareRelances, title, composite);
    // The letter's file is written once the run closed its output.
    if (tx::report::OutputFiles(tx::core::NativePath(output)).empty()) {
        Chaine text;
        text.FormatRes(ids::kAucuneRelanceClient, code.c_str());
        TaskMessageBox(nullptr, text, kTaskOk, nullptr, TaskIcon::Information, 0);
        return false;
    }
    if (!mail.mailer(envoi, output))
        return false;
    EcrireRelances(ecritures);
    return true;
}

} // namespace tx::print
