#include "crm/letters/DlgLettreType.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "crm/AffecterAffaireDlg.h"
#include "crm/letters/LettreTypeMail.h"
#include "crm/letters/LettreTypeSMS.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/HistAction.h"
#include "entry/EntryHost.h"
#include "platform/sms/SmsLibrary.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"

namespace {

namespace ids = tx::res::ids;

constexpr int kDroitHistoriserLettres = 180;

Chaine LetterReportTitle(uint32_t by) {
    return tx::core::ResourceText(ids::kImpressionPrefix) +
           tx::core::ResourceText(ids::kCourriersLettresTypes) + " " + tx::core::ResourceText(by);
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgLettreType, CPrintDlg)
ON_COMMAND(CDlgLettreType::kEditer, OnEditer)
ON_COMMAND(CDlgLettreType::kImprimer, OnImprimer)
ON_COMMAND(CDlgLettreType::kEnvoiMail, OnEnvoiMail)
ON_COMMAND(CDlgLettreType::kEnvoiSMS, OnEnvoiSMS)
ON_UPDATE_COMMAND_UI(CDlgLettreType::kEnvoiSMS, OnUpdateEnvoiSMS)
END_MESSAGE_MAP()

CDlgLettreType::CDlgLettreType(uint32_t tableNumber, std::vector<int32_t> ids, bool fromMenu,
                               CWnd* parent)
    : CPrintDlg(tableNumber, nullptr, kTemplate, parent) {
    const bool wholeTable = fromMenu && ids.empty();
    if (wholeTable)
        m_letters.SetTable(tableNumber);
    else
        m_letters.SetSelection(tableNumber, std::move(ids));
    AddPage(&m_letters);
    if (wholeTable) {
        if (tableNumber == tx::rec::Client::kTable)
            m_selection = std::make_unique<COptionClient>();
        else
            m_selection = std::make_unique<COptionFournisseur>();
        AddPage(m_selection.get());
        if (tableNumber == tx::rec::Client::kTable) {
            m_birthdays = std::make_unique<COptionPeriodeAnniv>();
            AddPage(m_birthdays.get());
        }
    }
}

BOOL CDlgLettreType::OnInitDialog() {
    m_menuId = kMenu;
    return CPrintDlg::OnInitDialog();
}

void CDlgLettreType::Launch(tx::crm::LetterOutput output, bool print) {
    m_letters.m_output = output;
    m_letters.m_print = print;
    if (!ValidateOptions())
        return;
    // A selection page never shown bounds nothing.
    if (m_selection && m_selection->IsActivated() && m_selection->IsWindow()) {
        m_letters.m_range = m_selection->TakeRange();
        m_letters.m_condition = m_selection->GetCondition();
    }
    // The birthday period bounds the customers once its page was shown.
    if (m_birthdays && m_birthdays->IsActivated() && m_birthdays->IsWindow())
        m_letters.m_birthdays = std::pair(sDate(m_birthdays->Start()), sDate(m_birthdays->End()));
    // Letters to customers may be kept in their history, by the users allowed to.
    if (m_letters.GetTableNumber() == tx::rec::Client::kTable &&
        tx::entry::Host().HasRight(kDroitHistoriserLettres)) {
        const Chaine question = tx::core::ResourceText(ids::kActionCourrierHistorique);
        m_letters.m_recordActions =
            TaskMessageBox(this, Chaine(GetWindowText().c_str()), kTaskYes | kTaskNo, &question,
                           TaskIcon::Information, 0) == kResultYes;
        if (m_letters.m_recordActions)
            ChooseDeal();
    }
    m_letters.LaunchSelected();
    EndDialog(IDOK);
}

void CDlgLettreType::ChooseDeal() {
    // Cancelled, the actions are still filed, without deal.
    std::vector<unsigned char> action(tx::rec::HistAction::kBufferLength, 0);
    CAffecterAffaireDlg deal({action.data()}, this);
    if (deal.DoModal() != IDOK)
        return;
    const tx::rec::HistAction chosen(action.data());
    m_letters.m_dealCode = Chaine(std::string(chosen.CodeAffaire()).c_str());
    m_letters.m_dealSubject = Chaine(std::string(chosen.Objet()).c_str());
}

void CDlgLettreType::OnEditer() {
    Launch(tx::crm::LetterOutput::Open);
}

void CDlgLettreType::OnImprimer() {
    Launch(tx::crm::LetterOutput::Open, true);
}

void CDlgLettreType::OnEnvoiMail() {
    CLettreTypeMail mail(m_letters, this);
    if (mail.DoModal() == IDOK)
        Launch(tx::crm::LetterOutput::Mail);
    else
        EndDialog(IDOK);
}

void CDlgLettreType::OnEnvoiSMS() {
    if (!tx::sms::Installed())
        return;
    CLettreTypeSMS sms(m_letters, this);
    if (sms.DoModal() == IDOK)
        Launch(tx::crm::LetterOutput::Sms);
    else
        EndDialog(IDOK);
}

void CDlgLettreType::OnUpdateEnvoiSMS(CCmdUI* pCmdUI) {
    pCmdUI->Enable(tx::sms::Installed());
}

CDlgLettreTypeClient::CDlgLettreTypeClient(std::vector<int32_t> ids, bool fromMenu, CWnd* parent)
    : CDlgLettreType(tx::rec::Client::kTable, std::move(ids), fromMenu, parent) {
    SetReportTitle(LetterReportTitle(ids::kParClient));
}

CDlgLettreTypeFourn::CDlgLettreTypeFourn(std::vector<int32_t> ids, bool fromMenu, CWnd* parent)
    : CDlgLettreType(tx::rec::Fourn::kTable, std::move(ids), fromMenu, parent) {
    SetReportTitle(LetterReportTitle(ids::kParFournisseur));
}
