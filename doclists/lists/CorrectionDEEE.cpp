/*
 * Applies the choice of counting the eco-tax in the net to pay or not, either to one document
 * through CorrigerPiece or to a period through the dialog, whose OnOK calls CorrigerPiece on each
 * document found. Both ways share m_exclure: 0 includes the tax, another value leaves it out. The
 * period is kept as date bytes in m_debut and m_fin, to which the two date controls are bound.
 */
#include "doclists/lists/CorrectionDEEE.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dossier/AppContext.h"
#include "platform/engine/EDate.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/ProgressDialogs.h"

#include <cstring>

namespace {
// The icon of the period correction's progress window.
constexpr UINT kCorrectionDEEEIcone = 4014;
// Key 1 of the documents: kind, then date.
constexpr int kPieceDateKey = 1;
// One byte of kind followed by the four bytes of the date.
constexpr int kPieceDateKeyLength = 5;
} // namespace

BEGIN_MESSAGE_MAP(CCorrectionDEEE, GDialog)
ON_BN_CLICKED(CCorrectionDEEE::kExclure, OnExclure)
END_MESSAGE_MAP()

CCorrectionDEEE::CCorrectionDEEE(uint8_t kind, uint8_t exclure, CWnd* parent)
    : GDialog(kTemplate, parent), m_kind(kind), m_exclure(exclure) {
    EDate today;
    today.Today();
    today.ToBytes(m_debut);
    today.ToBytes(m_fin);
}

BOOL CCorrectionDEEE::OnInitDialog() {
    GDialog::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_du, *this, kDu);
    tx::windows::CreateInPlaceOf(m_au, *this, kAu);
    m_du.BindDate(m_debut);
    m_au.BindDate(m_fin);
    m_du.ValueInString();
    m_au.ValueInString();
    return TRUE;
}

void CCorrectionDEEE::OnExclure() {
    m_exclure = m_exclure != 0 ? 0 : 1;
}

void CCorrectionDEEE::CorrigerPiece(int32_t position, bool message) {
    if (m_pieces.RePos(position) < 0)
        return;
    // Read before the recalculation, which may change the total; the test below needs the amount
    // as it stood.
    const double deeeAvant = m_pieces.Rec().TotalDEEE();
    m_pieces.Rec().SetDEEEHorsNet(m_exclure);
    if (m_exclure == 0) {
        // This first pass brings TotalDEEE up to date for the comparison; the call after the block
        // writes the adjustment if it was cleared.
        m_pieces.CalcAndWrite(false, true, nullptr, 0);
        // An adjustment that only made up for the eco-tax of a document without any is undone.
        double ecart = m_pieces.Rec().MontantDiversTTC() - m_pieces.Rec().TotalDEEE();
        // With an adjustment of 5.00, no eco-tax before and 5.00 after, the gap is 0 and the
        // adjustment is cleared; had the tax been 5.00 before, it would stay. Rounding removes the
        // binary residue that would defeat the exact test.
        RoundDecimals(ecart, AppContext::Get().precisions.montant);
        if (ecart == 0.0 && deeeAvant == 0.0)
            m_pieces.Rec().SetMontantDiversTTC(0.0);
    }
    m_pieces.CalcAndWrite(false, true, nullptr, 0);
    if (message)
        TaskMessageBox(nullptr, tx::core::ResourceText(tx::res::ids::kMiseAJourTerminee), kTaskOk,
                       nullptr, TaskIcon::Information, 0);
}

void CCorrectionDEEE::OnOK() {
    // A date typed and not yet left is taken as it stands.
    m_du.ValidateOnLeave(nullptr);
    m_au.ValidateOnLeave(nullptr);
    CProgressClientIcon progress(kCorrectionDEEEIcone);
    progress.Create(nullptr);
    progress.ShowProgressBar(false, 100);
    unsigned char low[kPieceDateKeyLength] = {m_kind};
    unsigned char high[kPieceDateKeyLength] = {m_kind};
    std::memcpy(low + 1, m_debut, sizeof m_debut);
    std::memcpy(high + 1, m_fin, sizeof m_fin);
    // The walk has a table of its own, because CorrigerPiece repositions and rewrites m_pieces and
    // would lose the place in the range.
    CPiece walk;
    walk.SetCurKey(kPieceDateKey);
    walk.SetKeyRange(kPieceDateKey, low, kPieceDateKeyLength, high, kPieceDateKeyLength);
    for (int32_t at = walk.GetFirst(); at >= 0; at = walk.GetNext()) {
        CorrigerPiece(at, false);
        progress.SetOperationText(m_pieces.GetTitre(false).c_str());
        progress.SetDetailText(walk.Rec().DatePiece().DateToString(229).c_str());
        progress.StepIt();
    }
    progress.DestroyWindow();
    GDialog::OnOK();
}
