/*
 * Edits the proxy of one protocol, HTTP or FTP, with a single page class whose two small
 * subclasses supply the protocol and the caption. OnInitDialog reads the proxy file into the
 * members and shows them; OnOK takes the controls back and writes the file, reporting a failure to
 * the user.
 */
#include "preferences/internet/PrefInternet.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CNewPrefInternet, GResizablePage)
IMPLEMENT_DYNAMIC(CPrefConfigProxy, GResizablePage)
IMPLEMENT_DYNAMIC(CNewPrefConfigProxyHTTP, CPrefConfigProxy)
IMPLEMENT_DYNAMIC(CNewPrefConfigProxyFTP, CPrefConfigProxy)

namespace {

// Why the settings of a page could not be kept.
constexpr UINT kInternetNotSaved = 74362;

} // namespace

Chaine InternetPageCaption(UINT name) {
    // "::" puts the page under the "Internet" node of the tree.
    return tx::core::ResourceText(tx::res::ids::kBarInternet) + "::" + tx::core::ResourceText(name);
}

void ReportUnsavedSettings(CWnd* page, UINT name) {
    Chaine text;
    text.FormatRes(kInternetNotSaved, tx::core::ResourceText(name).c_str());
    TaskMessageBox(page, text, kTaskOk, nullptr, TaskIcon::Error, 0);
}

BEGIN_MESSAGE_MAP(CPrefConfigProxy, GResizablePage)
ON_BN_CLICKED(CPrefConfigProxy::kUtiliser, OnUtiliser)
END_MESSAGE_MAP()

CPrefConfigProxy::CPrefConfigProxy(tx::os::ProxyProtocol protocol, UINT caption)
    : GResizablePage(IDD, 0), m_protocol(protocol), m_caption(caption) {
    SetCaption(InternetPageCaption(caption).c_str());
}

BOOL CPrefConfigProxy::OnInitDialog() {
    // Read before the base call, whose data exchange copies the members to the controls; later,
    // the page would open on the members' initial values.
    const tx::os::InetProxy proxy = tx::os::ReadProxyFile(m_protocol);
    m_utiliser = proxy.useProxy ? 1 : 0;
    m_serveur = proxy.server;
    m_port = proxy.port;
    m_utilisateur = proxy.user;
    m_motDePasse = proxy.password;
    GResizablePage::OnInitDialog();
    EnableProxyFields();
    return TRUE;
}

void CPrefConfigProxy::DoDataExchange(CDataExchange* pDX) {
    GResizablePage::DoDataExchange(pDX);
    DDX_Check(pDX, kUtiliser, m_utiliser);
    DDX_Text(pDX, kServeur, m_serveur);
    DDX_Text(pDX, kPort, m_port);
    // MFC wants a check right after the exchange of the control it concerns, so that a refusal
    // returns to that edit. A port of 70000 makes UpdateData fail, and OnOK then writes nothing.
    DDV_MinMaxInt(pDX, m_port, 0, 65535);
    DDX_Text(pDX, kUtilisateur, m_utilisateur);
    DDX_Text(pDX, kMotDePasse, m_motDePasse);
}

void CPrefConfigProxy::OnUtiliser() {
    EnableProxyFields();
}

void CPrefConfigProxy::EnableProxyFields() {
    CWnd* check = GetDlgItem(int(kUtiliser));
    // The box itself is asked, because m_utiliser does not follow a click until the next
    // UpdateData.
    const bool used = check != nullptr && check->SendMessage(BM_GETCHECK) == 1;
    for (UINT id : {UINT(kServeur), UINT(kPort), UINT(kUtilisateur), UINT(kMotDePasse)})
        if (CWnd* field = GetDlgItem(int(id)))
            field->EnableWindow(used);
}

void CPrefConfigProxy::OnOK() {
    // A page never shown has no controls to read, and writing its initial members would erase the
    // stored proxy.
    if (!IsWindow() || !UpdateData(TRUE))
        return;
    tx::os::InetProxy proxy;
    proxy.useProxy = m_utiliser != 0;
    // Server, port and account are written even when the box is unticked, so they are still there
    // when the proxy is turned on again.
    proxy.server = m_serveur;
    proxy.port = m_port;
    proxy.user = m_utilisateur;
    proxy.password = m_motDePasse;
    if (!tx::os::WriteProxyFile(m_protocol, proxy))
        ReportUnsavedSettings(this, m_caption);
}

// Settings an older version kept elsewhere are moved into the proxy file before it is read.
CNewPrefConfigProxyHTTP::CNewPrefConfigProxyHTTP()
    : CPrefConfigProxy(tx::os::ProxyProtocol::Http, tx::res::ids::kPrefProxyHttp) {
    tx::os::ReadHttpProxySettings();
}

CNewPrefConfigProxyFTP::CNewPrefConfigProxyFTP()
    : CPrefConfigProxy(tx::os::ProxyProtocol::Ftp, tx::res::ids::kPrefProxyFtp) {}
