/*
 * Provides the printer setup dialog and the per-print choice dialog, and hooks both into the
 * report engine. The setup dialog works on its own map of printer id to device and writes it to
 * QVXPrn only on OK. The choice dialog writes straight into the job it was given, during its data
 * exchange.
 */
#include "print/framework/PrinterSetup.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "platform/report/PrintBase.h"
#include "platform/report/Printers.h"
#include "resources/StringIds.h"

namespace {

namespace ids = tx::res::ids;
using tx::report::QVXPrn;

// The option that asks for the printer before each print.
constexpr int kAskPrinter = 2;
constexpr UINT kCopiesSpin = 64558;

// The label stands for an empty device name. OnDeviceChanged turns it back into an empty string,
// so the localized text is not what gets stored.
Chaine SystemDefault() {
    return tx::core::ResourceText(ids::kImprimanteSysteme);
}

} // namespace

BEGIN_MESSAGE_MAP(CPrinterSetupDlg, GDialog)
ON_LBN_SELCHANGE(IDC_ROLES, OnRoleChanged)
ON_CBN_SELCHANGE(IDC_DEVICE, OnDeviceChanged)
ON_CONTROL(CBN_EDITCHANGE, IDC_DEVICE, OnDeviceChanged)
END_MESSAGE_MAP()

CPrinterSetupDlg::CPrinterSetupDlg(CWnd* parent) : GDialog(kTemplate, parent) {}

void CPrinterSetupDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ROLES, m_roles);
    DDX_Control(pDX, IDC_DEVICE, m_device);
    DDX_Control(pDX, IDC_ASK, m_ask);
}

BOOL CPrinterSetupDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    for (const int id : QVXPrn::GetPrintersID())
        if (const tx::report::EPrinter* printer = QVXPrn::GetEPrinter(id)) {
            const int item = m_roles.AddString(printer->GetDisplayName().c_str());
            // The id travels with the list item, so later lookups do not depend on the item's
            // position matching the order of the ids.
            m_roles.SetItemData(item, DWORD_PTR(id));
            m_devices[id] = printer->GetDeviceName();
        }
    m_device.AddString(SystemDefault().c_str());
    for (const std::string& name : QVXPrn::SystemPrinters())
        m_device.AddString(tx::core::Utf8ToCp1252Lossy(name).c_str());
    m_ask.SetCheck(QVXPrn::HasOption(kAskPrinter) ? 1 : 0);
    m_roles.SetCurSel(0);
    ChooseRole(0);
    return TRUE;
}

void CPrinterSetupDlg::ChooseRole(int index) {
    // Also covers the -1 of a list without selection, and the call for item 0 when no printer is
    // declared.
    if (index < 0 || index >= m_roles.GetCount())
        return;
    m_roles.SetCurSel(index);
    const Chaine& device = m_devices[int(m_roles.GetItemData(index))];
    const Chaine shown = device.IsEmpty() ? SystemDefault() : device;
    // A bound device the system no longer lists is shown as plain text, so its name stays visible
    // instead of falling back to the default.
    const int item = m_device.FindStringExact(-1, shown.c_str());
    if (item >= 0)
        m_device.SetCurSel(item);
    else
        m_device.SetWindowText(shown.c_str());
}

void CPrinterSetupDlg::SetDevice(const Chaine& device) {
    m_device.SetWindowText(device.IsEmpty() ? SystemDefault().c_str() : device.c_str());
    OnDeviceChanged();
}

void CPrinterSetupDlg::OnDeviceChanged() {
    const int role = m_roles.GetCurSel();
    if (role < 0)
        return;
    Chaine device;
    const int item = m_device.GetCurSel();
    // The list entry is preferred because, when a selection changes, a combo box's edit part can
    // still hold the previous text.
    device = item >= 0 ? Chaine(m_device.GetLBText(item).c_str())
                       : Chaine(m_device.GetWindowText().c_str());
    m_devices[int(m_roles.GetItemData(role))] = device == SystemDefault() ? Chaine() : device;
}

void CPrinterSetupDlg::OnOK() {
    // Writes the binding of each printer in the map, changed or not; leaving the dialog by cancel
    // touches nothing in QVXPrn.
    for (const auto& [id, device] : m_devices)
        QVXPrn::SetDevice(id, device);
    QVXPrn::SetOption(kAskPrinter, m_ask.GetCheck() != 0);
    EndDialog(IDOK);
}

// A job with 0 copies opens at 1, one with 3 opens at 3. The job is held by reference and must
// outlive the dialog.
CPrinterChoiceDlg::CPrinterChoiceDlg(tx::report::SPrintBase& job, CWnd* parent)
    : GDialog(kTemplate, parent), m_job(job), m_copies(std::max<int>(job.Copies, 1)) {}

void CPrinterChoiceDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRINTER, m_printer);
    DDX_Control(pDX, kCopiesSpin, m_spin);
    DDX_Text(pDX, IDC_COPIES, m_copies);
    // The range check stands before the job is written, and 1 to 99 fits the int16_t cast below.
    DDV_MinMaxInt(pDX, m_copies, 1, 99);
    // Writes only when leaving with a printer selected; without one, the job keeps both its former
    // printer and its copies.
    if (pDX->m_bSaveAndValidate && m_printer.GetCurSel() >= 0) {
        m_job.PrinterId = int(m_printer.GetItemData(m_printer.GetCurSel()));
        m_job.Copies = int16_t(m_copies);
    }
}

BOOL CPrinterChoiceDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    for (const int id : QVXPrn::GetPrintersID())
        if (const tx::report::EPrinter* printer = QVXPrn::GetEPrinter(id)) {
            const int item = m_printer.AddString(printer->GetDisplayName().c_str());
            m_printer.SetItemData(item, DWORD_PTR(id));
            if (id == m_job.PrinterId)
                m_printer.SetCurSel(item);
        }
    // The job's printer may not be among those listed; the first one is then proposed.
    if (m_printer.GetCurSel() < 0)
        m_printer.SetCurSel(0);
    m_spin.SetRange(1, 99);
    return TRUE;
}

namespace tx::print {

// Each request builds a fresh modal dialog, and any way out other than OK is answered with false.
void InstallPrinterDialogs() {
    QVXPrn::SetSetup([](int, void* window) {
        CPrinterSetupDlg dialog(static_cast<CWnd*>(window));
        return dialog.DoModal() == IDOK;
    });
    tx::report::SPrintBase::SetPrinterChooser([](tx::report::SPrintBase& job, void* window) {
        CPrinterChoiceDlg dialog(job, static_cast<CWnd*>(window));
        return dialog.DoModal() == IDOK;
    });
}

} // namespace tx::print
