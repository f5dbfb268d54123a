/*
 * Fills the accounting controls of the customer card from its record buffer and, when an
 * accounting dossier is linked, from the matching account there. OnInitDialog binds the edits and
 * fills the drop-downs once; ShowRecord, ShowBalances and ShowWarning then refresh what is not
 * bound, and each returns early without a window or a record. A choice in a drop-down is written
 * to the record before the page is sent the field-modified message. The balances are read again
 * when the page becomes active and when the account edit is left.
 */
#include "cards/parties/ClientComptaPage.h"

#include "cards/parties/CardLinks.h"
#include "cards/parties/ClientView.h"
#include "cards/parties/PartyWorkCopies.h"
#include "cards/parties/ReferenceCard.h"
#include "core/Loc.h"
#include "core/ResourceText.h"
#include "core/Rounding.h"
#include "dictionary/rec/Client.h"
#include "dossier/AppContext.h"
#include "platform/ui/StdControls.h"
#include "platform/ui/Text.h"
#include "resources/StringIds.h"
#include "tables/accounting/CCompte.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "windows/CardView.h"

#include <QComboBox>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>

namespace tx::parties {

namespace {

// The user right of the accounting entries consultation.
constexpr int kAccountEntriesRight = 33;
// The order is shared with the amounts array of ShowBalances: amount i is shown on button i, so
// both must change together.
constexpr UINT kBalanceButtons[] = {CCliCompta::kEchu,  CCliCompta::kAEchoir, CCliCompta::kTotal,
                                    CCliCompta::kDebit, CCliCompta::kCredit,  CCliCompta::kSolde};
enum : UINT {
    kShownAccount = 25139,
    kFaxDunning = 25635,
    kOpeningDate = 26772,
    kRisk = 25448,
    kDunningType = 26241,
    kLastDunning = 26841,
    kCurrentBalance = 26987,
    kNoBillingAddress = 28172,
    kUndeliverable = 28173,
    kNoEmail = 28174,
    kNoFax = 28175,
};
// ShowWarning hides every control listed here except the one it chose, so a new warning has to be
// added to the list.
constexpr UINT kWarnings[] = {kNoBillingAddress, kUndeliverable, kNoEmail, kNoFax};
// The dunning types: none, e-mail, letter, fax.
enum : uint8_t { kDunningEmail = 1, kDunningLetter = 2, kDunningFax = 3 };
constexpr int kDayMonthYear = 229;
constexpr COLORREF kWarningRed = RGB(255, 0, 0);

// An invalid date, such as one never filled in, gives an empty text instead of being formatted.
Chaine DateText(const EDate& date) {
    return date.IsValid() ? date.DateToString(kDayMonthYear) : Chaine();
}

// The drop-down `id` of `page` filled with `texts`, each with its place as its data; a change of
// choice gives the record's field through `take`, and the card is told.
void FillChoices(ClientPage& page, UINT id, std::initializer_list<Chaine> texts,
                 std::function<void(uint8_t)> take) {
    QComboBox* combo = FormCombo(page, id);
    if (!combo)
        return;
    ChoiceList list;
    // The size before the insertion becomes the item's data, so the texts get 0, 1, 2 and so on,
    // the same numbers as their places.
    for (const Chaine& text : texts)
        list.AddItem(text, int(list.Items().size()));
    FillFormCombo(*combo, list);
    // Qt emits activated only when the user chooses, not when setCurrentIndex is called, so
    // ShowRecord can select an item without writing to the record. Choosing the same item again
    // still writes the field and sends the message.
    QObject::connect(combo, &QComboBox::activated, combo, [&page, id, take](int index) {
        take(uint8_t(index));
        page.SendMessage(tx::windows::kMsgFieldModified, id, 0);
    });
}

} // namespace

// The range covers every command from 26323 to 26329, so a new control with an identifier between
// them would also open the consultation.
BEGIN_MESSAGE_MAP(CCliCompta, ClientPage)
ON_COMMAND_RANGE(CCliCompta::kEchu, CCliCompta::kSolde, OnBalance)
END_MESSAGE_MAP()

BOOL CCliCompta::OnInitDialog() {
    ClientPage::OnInitDialog();
    // Unless the company lets the account be typed, the card only shows the one it forms.
    const bool typedAccount = CClientView::Settings().saisieCompte;
    // The edit is bound even when it is hidden; exactly one of the edit and the read-only text is
    // shown.
    if (PageEdit* account = BindRecordEdit(kCompte, 2412)) {
        // PageEdit calls this only after accepting the typed value, so a refused account number
        // starts no search.
        account->onLeft = [this] { ShowBalances(); };
        account->ShowWindow(typedAccount ? SW_SHOW : SW_HIDE);
    }
    if (CWnd* shown = GetDlgItem(int(kShownAccount)))
        shown->ShowWindow(typedAccount ? SW_HIDE : SW_SHOW);
    // The fax flag follows the dunning type: nothing to tick.
    if (EButton* fax = BindRecordCheck(kFaxDunning, 8369))
        fax->ShowWindow(SW_HIDE);
    BindRecordEdit(26989, 1293);
    BindRecordCheck(26988, 1294);
    for (UINT id : kBalanceButtons)
        if (CWnd* button = GetDlgItem(int(id)))
            button->GetWidget()->setToolTip(tx::ui::LoadText(tx::res::ids::kConsultationEcritures));
    using tx::core::ResourceText;
    namespace ids = tx::res::ids;
    // The place of each text is the value stored in the record, from 0 to 4. Changing the order
    // would change what the saved risks mean.
    FillChoices(
        *this, kRisk,
        {ResourceText(ids::kRisqueNul), ResourceText(ids::kRisqueFaible),
         ResourceText(ids::kRisqueReduit), ResourceText(ids::kRisqueMoyen),
         ResourceText(ids::kRisqueEleve)},
        [this](uint8_t risk) { tx::rec::Client(m_card.GetRecordBuffer()).SetNiveauRisque(risk); });
    // The places must match the dunning constants: 0 for the blank entry, 1 for e-mail, 2 for
    // letter and 3 for fax.
    FillChoices(*this, kDunningType,
                {Chaine(" "), ResourceText(ids::kModeContactEmail),
                 ResourceText(ids::kTypeActionCourrier), ResourceText(ids::kModeContactTelecopie)},
                [this](uint8_t type) {
                    tx::rec::Client customer(m_card.GetRecordBuffer());
                    customer.SetModeContact(type);
                    // The fax flag is derived here because its check box is hidden: type 3 sets it
                    // to 1 and the others reset it to 0.
                    customer.SetRelanceFax(type == kDunningFax ? 1 : 0);
                    // ShowWarning reads the type back from the record, so it has to follow
                    // SetModeContact.
                    ShowWarning();
                });
    for (UINT id : kWarnings)
        if (CWnd* warning = GetDlgItem(int(id)))
            tx::ui::SetTextColour(warning->GetWidget(), kWarningRed);
    ShowRecord();
    return TRUE;
}

BOOL CCliCompta::OnSetActive() {
    ShowBalances();
    ShowRecord();
    return ClientPage::OnSetActive();
}

void CCliCompta::Reload() {
    ClientPage::Reload();
    ShowRecord();
}

void CCliCompta::ShowRecord() {
    unsigned char* record = m_card.GetRecordBuffer();
    if (!IsWindow() || record == nullptr)
        return;
    const tx::rec::Client customer(record);
    for (auto [id, value] : {std::pair{kRisk, customer.NiveauRisque()},
                             std::pair{kDunningType, customer.ModeContact()}})
        if (QComboBox* combo = FormCombo(*this, id)) {
            const QSignalBlocker quiet(combo);
            // A stored value with no matching item clears the selection: a risk of 7 with five
            // items gives -1, while 4 selects the last one.
            combo->setCurrentIndex(value < combo->count() ? int(value) : -1);
        }
    if (CWnd* shown = GetDlgItem(int(kShownAccount)))
        shown->SetWindowText(FieldText(customer.CompteComptable()).c_str());
    for (auto [id, date] : {std::pair{kOpeningDate, customer.DateCreation()},
                            std::pair{kLastDunning, customer.DateRelance()}})
        if (CWnd* text = GetDlgItem(int(id)))
            text->SetWindowText(DateText(date).c_str());
    if (CWnd* balance = GetDlgItem(int(kCurrentBalance))) {
        // A zero is formatted here too, unlike on the balance buttons, which are then left blank.
        balance->SetWindowText(ELoc::Instance().Language().FormatAmount(
            customer.Encours(), AppContext::Get().precisions.montant));
        // The colour is set at each refresh, so the one of the previous amount does not stay.
        tx::ui::SetTextColour(balance->GetWidget(), GetCouleurMontant(customer.Encours()));
    }
    ShowWarning();
}

// Settles on one control identifier at most, with 0 for no warning, then applies it to all four
// controls, so the warning of the previous type disappears. Type 0 and any value above 3 give no
// warning.
void CCliCompta::ShowWarning() {
    unsigned char* record = m_card.GetRecordBuffer();
    if (!IsWindow() || record == nullptr)
        return;
    UINT shown = 0;
    const std::string code(m_card.Code());
    const uint8_t type = tx::rec::Client(record).ModeContact();
    if (type == kDunningEmail || type == kDunningFax) {
        // The card's own copy of the contacts, read without moving the contacts page's.
        StampedContactsTemp contacts(m_card.Copies().Stamp());
        const bool found = contacts.GetFirstClientIndex8(code) >= 0;
        const std::string_view reach =
            type == kDunningEmail ? contacts.Rec().Email() : contacts.Rec().Telecopie();
        // When no contact was found, the current record says nothing about this customer, so its
        // text is ignored and the warning is shown.
        if (!found || reach.empty())
            shown = type == kDunningEmail ? kNoEmail : kNoFax;
    } else if (type == kDunningLetter) {
        StampedAddressesTemp addresses(m_card.Copies().Stamp());
        // The order of the tests decides the message. An address flagged incomplete is reported as
        // undeliverable even if it is blank; otherwise it counts as absent only when street,
        // postcode and town are all empty, so a town alone is enough to avoid the warning.
        if (addresses.GetDefautClient1(code) < 0)
            shown = kNoBillingAddress;
        else if (const tx::rec::Adresses address = addresses.Rec(); address.Incomplete() != 0)
            shown = kUndeliverable;
        else if (address.Adresse().empty() && address.CodePostal().empty() &&
                 address.Ville().empty())
            shown = kNoBillingAddress;
    }
    for (UINT id : kWarnings)
        if (CWnd* warning = GetDlgItem(int(id)))
            warning->ShowWindow(id == shown ? SW_SHOW : SW_HIDE);
}

// The balances of the customer's account in the linked accounting dossier; all zero when the
// dossier has no such account. A zero shows as nothing.
void CCliCompta::ShowBalances() {
    const unsigned char* record = m_card.GetRecordBuffer();
    if (!IsWindow() || record == nullptr)
        return;
    // Without a link the accounts are not searched; the amounts stay at zero, which leaves the
    // buttons blank and disabled.
    const bool linked = AppContext::Get().LienCompta != 0;
    double amounts[std::size(kBalanceButtons)] = {};
    if (linked) {
        CCompte accounts;
        char key[tx::rec::Compte::kNumCompteWidth] = {};
        const std::string_view account =
            tx::rec::Client(const_cast<unsigned char*>(record)).CompteComptable();
        // The search below takes the key at its full field width, so the bytes after the number
        // must be zero. Copying at most one byte less than the width also keeps a final zero.
        account.copy(key, std::min(account.size(), sizeof key - 1));
        if (accounts.GetEqualKey(key, 0, int(sizeof key)) >= 0) {
            const CCompte::Soldes soldes = accounts.GetSoldes(nullptr);
            amounts[0] = soldes.echu;
            amounts[1] = soldes.aEchoir;
            // The total is not read from the account but added up from the first two amounts:
            // 120.50 overdue and 79.50 not yet due give 200.00.
            ComputeAmount(amounts[0], kAmountAdd, amounts[1], &amounts[2],
                          AppContext::Get().precisions.devise, true);
            amounts[3] = soldes.totaux.TotalDebit;
            amounts[4] = soldes.totaux.TotalCredit;
            amounts[5] = soldes.totaux.Solde;
        }
    }
    for (size_t i = 0; i < std::size(kBalanceButtons); ++i)
        if (CWnd* button = GetDlgItem(int(kBalanceButtons[i]))) {
            button->SetWindowText(amounts[i] == 0
                                      ? Chaine()
                                      : ELoc::Instance().Language().FormatAmount(
                                            amounts[i], AppContext::Get().precisions.montant));
            // Only the link counts here: when the dossier is linked but has no such account, the
            // buttons are blank yet can still be pressed.
            button->EnableWindow(linked);
        }
}

// Each balance opens the consultation of the customer's entries, with its right.
void CCliCompta::OnBalance(UINT) {
    if (!ReferenceCard::HasRight(kAccountEntriesRight)) {
        TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kPasLeDroit), kTaskOk, nullptr,
                       TaskIcon::Error, 0);
        return;
    }
    // The consultation is opened by the position of the customer's record, so nothing happens
    // while that position is negative.
    if (m_card.GetPosition() >= 0)
        OpenAccountEntries(int32_t(m_card.GetPosition()));
}

} // namespace tx::parties
