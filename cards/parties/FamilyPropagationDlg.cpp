/*
 * Asks which changed family settings to copy to the members, then runs the copy. The base dialog
 * handles the boxes, the progress window and the result; each derived dialog supplies its boxes
 * with their flags and the call that applies them. Flags set before opening become ticks in
 * OnInitDialog, OnOK reads the ticks back into them, and Apply works from the flags and the
 * dialog's own copy of the family record.
 */
#include "cards/parties/FamilyPropagationDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "resources/StringIds.h"
#include "tables/parties/FamilyPropagation.h"
#include "windows/controls/ProgressDialogs.h"

namespace tx::parties {

namespace {

enum : UINT { kPropagationText = 25922 };

std::vector<unsigned char> PropagatedFamilyCopy(const unsigned char* record, size_t length) {
    return std::vector<unsigned char>(record, record + length);
}

} // namespace

FamilyPropagationDlg::FamilyPropagationDlg(UINT templateId, uint32_t textId, uint32_t doneId,
                                           std::string code, std::string label, CWnd* parent)
    : CDialog(templateId, parent), m_textId(textId), m_doneId(doneId), m_code(std::move(code)),
      m_label(std::move(label)) {}

BOOL FamilyPropagationDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (CWnd* text = GetDlgItem(int(kPropagationText)))
        text->SetWindowText(Chaine().FormatRes(m_textId, m_code.c_str(), m_label.c_str()).c_str());
    // The changed settings come ticked, the focus on the last of them.
    for (const Choice& choice : Choices())
        if (CWnd* box = GetDlgItem(int(choice.box)); box && *choice.chosen) {
            box->SendMessage(BM_SETCHECK, 1);
            box->SetFocus();
        }
    // FALSE keeps the focus set above; TRUE would let the dialog manager move it to the first
    // control.
    return FALSE;
}

// A box missing from the template counts as unticked. With nothing ticked Apply is not run and
// Changed() gives 0; otherwise it gives what Apply answered. The dialog closes with IDOK in both
// cases.
void FamilyPropagationDlg::OnOK() {
    bool any = false;
    for (const Choice& choice : Choices()) {
        CWnd* box = GetDlgItem(int(choice.box));
        *choice.chosen = box && box->SendMessage(BM_GETCHECK) == 1;
        any = any || *choice.chosen;
    }
    m_changed = any ? RunPropagation(*this, m_doneId,
                                     [this](IProgressDlg& progress) { return Apply(progress); })
                    : 0;
    EndDialog(IDOK);
}

// Only a positive count is announced; 0 and negative answers go back to the caller without a
// message.
long RunPropagation(CWnd& owner, uint32_t doneId, const std::function<long(IProgressDlg&)>& apply) {
    CProgressClient progress;
    progress.Create(&owner);
    const long changed = apply(progress);
    // The progress window goes first, so that it does not stay up behind the message.
    progress.DestroyWindow();
    if (changed > 0)
        TaskMessageBox(&owner, Chaine().FormatRes(doneId, int(changed)), kTaskOk, nullptr,
                       TaskIcon::Information, 0);
    return changed;
}

// The code and label are read from the caller's buffer because the base is built before m_family.
// The record is then copied, so Apply does not depend on that buffer later.
CModifParamsClients::CModifParamsClients(const unsigned char* family, CWnd* parent)
    : FamilyPropagationDlg(
          4446, tx::res::ids::kAppliquerParamsFamilleClients, tx::res::ids::kFichesClientModifiees,
          std::string(tx::rec::FamCli(const_cast<unsigned char*>(family)).CodeFam()),
          std::string(tx::rec::FamCli(const_cast<unsigned char*>(family)).LibFam()), parent),
      m_family(PropagatedFamilyCopy(family, tx::rec::FamCli::kBufferLength)) {}

// autoLiquidation lies outside `choices` and is not passed to the propagation, yet its box counts
// in OnOK: ticked alone, it still makes the propagation run.
std::vector<FamilyPropagationDlg::Choice> CModifParamsClients::Choices() {
    return {{26044, &choices.regime},   {26464, &choices.historique}, {27293, &choices.option},
            {26045, &choices.compte},   {26540, &choices.ttc},        {25740, &choices.remise},
            {26046, &choices.escompte}, {26047, &choices.tarif},      {26585, &choices.code2},
            {26062, &choices.code1},    {27578, &choices.modeles},    {28357, &autoLiquidation}};
}

long CModifParamsClients::Apply(IProgressDlg& progress) {
    return PropagateCustomerFamily(tx::rec::FamCli(m_family.data()), choices, &progress);
}

CModifParamsFourn::CModifParamsFourn(const unsigned char* family, CWnd* parent)
    : FamilyPropagationDlg(
          4447, tx::res::ids::kAppliquerParamsFamilleFourn, tx::res::ids::kFichesFournModifiees,
          std::string(tx::rec::FamilleFourn(const_cast<unsigned char*>(family)).CodeFam()),
          std::string(tx::rec::FamilleFourn(const_cast<unsigned char*>(family)).LibFam()), parent),
      m_family(PropagatedFamilyCopy(family, tx::rec::FamilleFourn::kBufferLength)) {}

std::vector<FamilyPropagationDlg::Choice> CModifParamsFourn::Choices() {
    return {{26044, &type}, {26045, &account}};
}

// The account flag goes before the type flag, the reverse of Choices(). Both are bool, so a swap
// would compile and apply the wrong setting.
long CModifParamsFourn::Apply(IProgressDlg& progress) {
    return PropagateSupplierFamily(tx::rec::FamilleFourn(m_family.data()), account, type,
                                   &progress);
}

} // namespace tx::parties
