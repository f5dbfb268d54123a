/*
 * Collects the provider, its settings and an optional deferral for sending the letters as SMS. The
 * provider list drives the settings button and the information control attached to it in
 * OnInitDialog. The letter page is written only in OnOK, after both checks have passed, so leaving
 * by any other way keeps its earlier SMS choices. The page is held by reference and must outlive
 * the dialog.
 */
#include "crm/letters/LettreTypeSMS.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "crm/letters/LettreTypeDlg.h"
#include "env/TimeZone.h"
#include "platform/sms/SmsStorage.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

#include <QDateEdit>
#include <QTimeEdit>

IMPLEMENT_DYNAMIC(CLettreTypeSMS, GDialog)

BEGIN_MESSAGE_MAP(CLettreTypeSMS, GDialog)
ON_CBN_SELCHANGE(CLettreTypeSMS::kFournisseur, OnFournisseur)
ON_BN_CLICKED(CLettreTypeSMS::kOptions, OnOptions)
ON_BN_CLICKED(CLettreTypeSMS::kInfos, OnInfos)
END_MESSAGE_MAP()

namespace {

namespace ids = tx::res::ids;

// Null when the control is missing or its widget is not a date editor; callers test for it.
QDateEdit* SmsDateEdit(const CDialog& dialog) {
    CWnd* control = dialog.GetDlgItem(int(CLettreTypeSMS::kDate));
    return control ? qobject_cast<QDateEdit*>(control->GetWidget()) : nullptr;
}

QTimeEdit* SmsTimeEdit(const CDialog& dialog) {
    CWnd* control = dialog.GetDlgItem(int(CLettreTypeSMS::kHeure));
    return control ? qobject_cast<QTimeEdit*>(control->GetWidget()) : nullptr;
}

} // namespace

CLettreTypeSMS::CLettreTypeSMS(CLettreTypeDlg& page, CWnd* parent)
    : GDialog(kTemplate, parent), m_page(page) {}

// Ties the two member controls to the dialog's, which OnInitDialog needs before it can initialise
// the provider list.
void CLettreTypeSMS::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kFournisseur, m_providers);
    DDX_Control(pDX, kOptions, m_options);
}

BOOL CLettreTypeSMS::OnInitDialog() {
    GDialog::OnInitDialog();
    m_providers.Init(m_page.m_smsProvider);
    m_providers.AttachSettingsButton(&m_options);
    m_providers.AttachUrlInfos(GetDlgItem(int(kInfos)));
    // The pickers start at now; changing either asks for the deferral.
    const auto tick = [this] { DeferralBox()->SetCheck(1); };
    if (QDateEdit* date = SmsDateEdit(*this)) {
        // The value is set before the signal is connected, otherwise filling in today's date would
        // itself tick the deferral box. The time picker follows the same order.
        date->setDate(QDate::currentDate());
        QObject::connect(date, &QDateEdit::dateChanged, date, tick);
    }
    if (QTimeEdit* time = SmsTimeEdit(*this)) {
        time->setTime(QTime::currentTime());
        QObject::connect(time, &QTimeEdit::timeChanged, time, tick);
    }
    return TRUE;
}

void CLettreTypeSMS::OnFournisseur() {
    m_providers.OnSelChange();
}

// Changed options are kept as the user's for the provider.
void CLettreTypeSMS::OnOptions() {
    // Nothing is saved when Edit returns false or when no provider is attached to the button.
    if (m_options.Edit(this) && m_options.Provider() != nullptr)
        m_options.Settings().Save(*m_options.Provider());
}

void CLettreTypeSMS::OnInfos() {
    m_providers.OpenUrlInfos(this);
}

CButton* CLettreTypeSMS::DeferralBox() const {
    return static_cast<CButton*>(GetDlgItem(int(kDifferer)));
}

// A missing picker, or parts that Set refuses in the local zone, gives a null instant, the value
// the page reads as "not deferred".
ETimeStamp CLettreTypeSMS::PickedInstant() const {
    const QDateEdit* date = SmsDateEdit(*this);
    const QTimeEdit* time = SmsTimeEdit(*this);
    if (date == nullptr || time == nullptr)
        return {};
    ETimeStampParts parts;
    parts.year = int16_t(date->date().year());
    parts.month = int16_t(date->date().month());
    parts.day = int16_t(date->date().day());
    parts.hour = int16_t(time->time().hour());
    parts.minute = int16_t(time->time().minute());
    parts.second = int16_t(time->time().second());
    ETimeStamp instant;
    if (!instant.Set(parts, ETimeZone::Local()))
        instant.Clear();
    return instant;
}

void CLettreTypeSMS::OnOK() {
    // The provider is checked first because the next message and the storage both need it. Each
    // failed check returns without EndDialog, so the dialog stays open for correction.
    const ESMSProvider* provider = m_providers.SelectedInfos();
    if (provider == nullptr) {
        TaskMessageBox(this, tx::core::ResourceText(ids::kSmsLettresFournisseur), kTaskOk, nullptr,
                       TaskIcon::Warning, 0);
        return;
    }
    if (!m_options.IsComplete()) {
        TaskMessageBox(
            this, Chaine().FormatRes(ids::kSmsLettresParametres, provider->DisplayName().c_str()),
            kTaskOk, nullptr, TaskIcon::Warning, 0);
        return;
    }
    const bool deferred = DeferralBox()->GetCheck() != 0;
    m_page.m_smsStorage = ESMSStorage::Alloc(provider->Id());
    m_page.m_smsProvider = provider->Id();
    m_page.m_smsSettings = m_options.Settings();
    // The box decides, not the pickers: they hold a date and time from the start, but unticked the
    // page gets a null instant.
    m_page.m_smsDeferred = deferred ? PickedInstant() : ETimeStamp();
    EndDialog(IDOK);
}
