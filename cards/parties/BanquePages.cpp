#include "cards/parties/BanquePages.h"

#include "cards/parties/BankDetails.h"
#include "cards/parties/BanqueView.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Banque.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/AutoRichEditCtrl.h"

#include <QTextEdit>

namespace tx::parties {

namespace {

using Rec = tx::rec::Banque;

enum : UINT {
    kIbanCountry = 25127,
    kIbanCheck = 26191,
    kIbanAccount = 26190,
    kRibBank = 26957,
    kRibBranch = 26960,
    kRibAccount = 26961,
    kRibKey = 26964,
    kNotesEditor = 26980,
};
constexpr UINT kRibControls[] = {27000, 27001,       kRibBank, 27002,  kRibBranch,
                                 27003, kRibAccount, 27004,    kRibKey};

EIBAN& BankIBAN(unsigned char* bank) {
    return *reinterpret_cast<EIBAN*>(bank + Rec::kIBANPaysOffset);
}

sRIB& BankRIB(unsigned char* bank) {
    return *reinterpret_cast<sRIB*>(bank + Rec::kCodeBanqueRibOffset);
}

} // namespace

BankAddressPage::BankAddressPage(CBanqueView& card) : RecordPage(card, 4032) {}

BOOL BankAddressPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindRecordEdit(26953, 1178);
    BindRecordEdit(26954, 1179);
    BindRecordEdit(26955, 1180);
    return TRUE;
}

BankAccountingPage::BankAccountingPage(CBanqueView& card) : RecordPage(card, 4034) {}

BOOL BankAccountingPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindRecordEdit(26968, 1175);
    BindRecordEdit(26970, 1176);
    return TRUE;
}

BankNotesPage::BankNotesPage(CBanqueView& card) : RecordPage(card, 4035), m_card(card) {}

BankNotesPage::~BankNotesPage() = default;

BOOL BankNotesPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    m_editor = std::make_unique<CAutoRichEditCtrl>();
    tx::windows::CreateInPlaceOf(*m_editor, *this, kNotesEditor);
    // Typing into the notes puts the card in edit mode, as a field does.
    if (auto* text = qobject_cast<QTextEdit*>(m_editor->GetWidget()))
        QObject::connect(text, &QTextEdit::textChanged, text, [this] {
            if (!m_loading)
                m_card.SendMessage(tx::windows::kMsgFieldModified, kNotesEditor, 0);
        });
    return TRUE;
}

BOOL BankNotesPage::OnSetActive() {
    if (!m_card.m_notesShown)
        ShowMemo();
    m_card.m_notesShown = true;
    return RecordPage::OnSetActive();
}

void BankNotesPage::ShowMemo() {
    if (!m_editor || !m_editor->IsWindow())
        return;
    const EBlobValue& memo = m_card.Memo().GetBlob(0);
    m_loading = true;
    m_editor->SetRTF(Chaine(memo.GetData() ? memo.GetData() : "", int(memo.GetSize())));
    m_loading = false;
}

Chaine BankNotesPage::GetRTF() {
    return m_editor && m_editor->IsWindow() ? m_editor->GetRTF() : Chaine();
}

bool BankNotesPage::IsEmpty() {
    auto* text = m_editor ? qobject_cast<QTextEdit*>(m_editor->GetWidget()) : nullptr;
    return !text || text->toPlainText().trimmed().isEmpty();
}

BankDetailsPage::BankDetailsPage(CBanqueView& card) : RecordPage(card, 4033) {}

BOOL BankDetailsPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    constexpr std::pair<UINT, uint32_t> kEdits[] = {
        {kIbanCountry, 32202}, {kIbanCheck, 32203},  {kIbanAccount, 32204}, {kRibBank, 23615},
        {kRibBranch, 23616},   {kRibAccount, 23617}, {kRibKey, 23618},      {26009, 27463},
        {26966, 1174},         {26967, 27462}};
    for (auto [id, variable] : kEdits)
        BindRecordEdit(id, variable);
    for (auto [id, variable] : {std::pair{26054u, 13839u}, {26055u, 28724u}, {28368u, 28816u}})
        BindRecordCheck(id, variable);
    // The accounting mode is the index of its entry: none, one entry per payment, one in all.
    auto mode = std::make_unique<EComboBox>();
    tx::windows::CreateInPlaceOf(*mode, *this, 26241);
    if (mode->IsWindow() && mode->BindVariable(Dico(), 28817, m_view.GetRecordBuffer())) {
        for (uint32_t text :
             {tx::res::ids::kComptabilisationAucune, tx::res::ids::kComptabilisationUnitaire,
              tx::res::ids::kComptabilisationGlobale})
            mode->AddString(tx::core::ResourceText(text));
        m_controls.push_back(std::move(mode));
    }
    ShowRibControls();
    return TRUE;
}

BOOL BankDetailsPage::OnSetActive() {
    ShowRibControls();
    return RecordPage::OnSetActive();
}

void BankDetailsPage::Reload() {
    RecordPage::Reload();
    ShowRibControls();
}

void BankDetailsPage::ShowRibControls() {
    if (unsigned char* bank = m_view.GetRecordBuffer())
        tx::parties::ShowRibControls(*this, BankIBAN(bank), kRibControls);
}

LRESULT BankDetailsPage::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = RecordPage::RelayToCardView(wParam, lParam);
    unsigned char* bank = m_view.GetRecordBuffer();
    if (!bank)
        return result;
    switch (UINT(wParam)) {
    case kIbanCountry:
    case kIbanAccount:
        IbanToRib(BankIBAN(bank), BankRIB(bank));
        Redisplay();
        ShowRibControls();
        break;
    case kRibBank:
    case kRibBranch:
    case kRibAccount:
    case kRibKey:
        RibToIban(BankRIB(bank), BankIBAN(bank));
        Redisplay();
        ShowRibControls();
        break;
    default:
        break;
    }
    return result;
}

} // namespace tx::parties
