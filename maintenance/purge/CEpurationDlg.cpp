// The purge's progress window (see CEpurationDlg.h).
#include "maintenance/purge/CEpurationDlg.h"

#include "core/ChainePath.h"
#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "maintenance/purge/CWizEpuration.h"
#include "platform/ui/WaitCursor.h"
#include "print/documents/PrintPieces.h"
#include "resources/StringIds.h"
#include "tables/company/PieceKey.h"

#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr int kEpurationPdfEndCode = 25161;
// The rest after each copy: the purge holds the dossier for a long while, and leaves the other
// work of the machine (the prints, the server's other users) room between two documents; the
// window answers meanwhile.
constexpr auto kPauseApresPdf = std::chrono::milliseconds(300);

// The steps in the order of PurgeRunView::Step.
Chaine StepLabel(PurgeRunView::Step step) {
    namespace ids = tx::res::ids;
    constexpr uint32_t kLabels[] = {ids::kPurgeStepSales, ids::kPurgeStepPurchases,
                                    ids::kPiecesDeStock, ids::kLibellePaiements};
    return tx::core::ResourceText(kLabels[step]);
}

} // namespace

CEpurationDlg::CEpurationDlg(CWizEpuration& sheet)
    : CProgressDlg(IDD, TRUE), m_run(sheet.m_selection, *this, PurgeRun::DefaultFolder()) {}

void CEpurationDlg::DoDataExchange(CDataExchange* pDX) {
    CProgressDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STEPS, m_steps);
}

BOOL CEpurationDlg::OnInitDialog() {
    CProgressDlg::OnInitDialog();
    std::vector<Chaine> labels;
    for (const Step step : {kSales, kPurchases, kStock, kPayments})
        labels.push_back(StepLabel(step));
    m_steps.SetSteps(labels);
    return TRUE;
}

bool CEpurationDlg::Run() {
    CWaitCursor wait;
    return m_run.Run();
}

void CEpurationDlg::SetCurrentStep(Step step) {
    if (m_steps.GetSafeHwnd())
        m_steps.SetCurrent(StepLabel(step));
    Pump();
}

void CEpurationDlg::StepDone() {
    if (m_steps.GetSafeHwnd())
        m_steps.Step();
    Pump();
}

void CEpurationDlg::PrintPdf(CPiece& pieces, const Chaine& folder) {
    const tx::rec::Piece rec = pieces.Rec();
    sPieceKey key;
    key.type = rec.TypePiece();
    key.SetPrefixe(rec.Prefixe());
    key.numero = rec.Numero();
    Chaine name;
    name.Format("%d-%s-%d.pdf", int(key.type), key.prefixe, int(key.numero));
    name.MakeValidFileName(true);
    // The print reads the document through tables of its own; this walk keeps its place.
    tx::print::PrintDocument(key, kEpurationPdfEndCode, CombinePath(folder, name));
    const auto until = std::chrono::steady_clock::now() + kPauseApresPdf;
    while (std::chrono::steady_clock::now() < until) {
        Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
