// The printers of the program as the user sets them up: each declared printer (the delivery
// note, invoice, quote, order and label printers, the fax and the PDF converter, and the
// current printer) bound to a device of the system, and whether the printer is chosen again
// before each print; and that choice itself (printer and copies of one print).
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "windows/frames/GDialog.h"

#include <map>

namespace tx::report {
class SPrintBase;
}

class CPrinterSetupDlg : public GDialog {
public:
    static constexpr UINT kTemplate = 64550;
    enum : UINT { IDC_ROLES = 64551, IDC_DEVICE = 64552, IDC_ASK = 64553 };

    explicit CPrinterSetupDlg(CWnd* parent = nullptr);
    // The device shown for the role chosen in the list; an empty device is the system's default.
    void ChooseRole(int index);
    void SetDevice(const Chaine& device);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    void OnRoleChanged() { ChooseRole(m_roles.GetCurSel()); }
    void OnDeviceChanged();
    DECLARE_MESSAGE_MAP()

    CListBox m_roles;
    CComboBox m_device;
    CButton m_ask;
    std::map<int, Chaine> m_devices; // printer id -> device
};

class CPrinterChoiceDlg : public GDialog {
public:
    static constexpr UINT kTemplate = 64555;
    enum : UINT { IDC_PRINTER = 64556, IDC_COPIES = 64557 };

    CPrinterChoiceDlg(tx::report::SPrintBase& job, CWnd* parent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    CComboBox m_printer;
    CSpinButtonCtrl m_spin;
    tx::report::SPrintBase& m_job;
    int m_copies;
};

namespace tx::print {
// Installs both dialogs where the report engine asks for them.
void InstallPrinterDialogs();
} // namespace tx::print
