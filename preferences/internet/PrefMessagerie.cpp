/*
 * Carries the mail settings between storage and the controls by way of the page's members: loading
 * fills the members, the data exchange copies them to and from the controls, and OK converts and
 * saves them. Stored text is UTF-8 while the page works in code page 1252, so text is converted
 * both ways. The position in the encryption list doubles as the MailSecurity value, which ties the
 * order of the choices to that enumeration.
 */
#include "preferences/internet/PrefMessagerie.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "platform/mail/MailSettings.h"
#include "platform/ui/DataExchange.h"
#include "preferences/internet/PrefInternet.h"
#include "resources/StringIds.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CPrefMessagerie, GResizablePage)

namespace {

using tx::mail::MailSecurity;

Chaine ProgramText(const std::string& utf8) {
    return Chaine(tx::core::Utf8ToCp1252Lossy(utf8).c_str());
}

// Trims a copy, so the member keeps what was typed; spaces inside stay: " a b " gives "a b".
std::string MailText(const Chaine& text) {
    Chaine trimmed = text;
    trimmed.TrimLeft(' ').TrimRight(' ');
    return tx::core::Cp1252ToUtf8(trimmed.c_str());
}

} // namespace

CPrefMessagerie::CPrefMessagerie() : GResizablePage(IDD, 0) {
    SetCaption(InternetPageCaption(tx::res::ids::kPrefMessagerie).c_str());
}

BOOL CPrefMessagerie::OnInitDialog() {
    const tx::mail::MailSettings settings = tx::mail::LoadMailSettings();
    m_serveurSmtp = ProgramText(settings.server);
    m_portSmtp = settings.port;
    m_serveurImap = ProgramText(settings.imapServer);
    m_portImap = settings.imapPort;
    m_chiffrement = int(settings.security);
    m_utilisateur = ProgramText(settings.user);
    m_motDePasse = ProgramText(settings.password);
    m_adresse = ProgramText(settings.sender.address);
    m_nom = ProgramText(settings.sender.name);
    GResizablePage::OnInitDialog();
    // In the order of the choices, the first leaving it to the port and the password.
    m_chiffrements.AddString(tx::core::ResourceText(tx::res::ids::kChiffrementAutomatique).c_str());
    for (MailSecurity security : {MailSecurity::Tls, MailSecurity::StartTls, MailSecurity::None})
        m_chiffrements.AddString(tx::mail::SecurityText(security));
    // Set here because the list was still empty during the base class's OnInitDialog, and
    // DoDataExchange skips the selection while there are no entries.
    m_chiffrements.SetCurSel(m_chiffrement);
    return TRUE;
}

void CPrefMessagerie::DoDataExchange(CDataExchange* pDX) {
    GResizablePage::DoDataExchange(pDX);
    DDX_Control(pDX, int(kChiffrement), m_chiffrements);
    DDX_Text(pDX, int(kServeurSmtp), m_serveurSmtp);
    DDX_Text(pDX, int(kPortSmtp), m_portSmtp);
    // Must directly follow its field's exchange: MFC puts the focus back on the control last
    // exchanged when a check fails.
    DDV_MinMaxInt(pDX, m_portSmtp, 1, 65535);
    DDX_Text(pDX, int(kServeurImap), m_serveurImap);
    DDX_Text(pDX, int(kPortImap), m_portImap);
    DDV_MinMaxInt(pDX, m_portImap, 1, 65535);
    if (m_chiffrements.GetCount() > 0)
        DDX_CBIndex(pDX, int(kChiffrement), m_chiffrement);
    DDX_Text(pDX, int(kUtilisateur), m_utilisateur);
    DDX_Text(pDX, int(kMotDePasse), m_motDePasse);
    DDX_Text(pDX, int(kAdresse), m_adresse);
    DDX_Text(pDX, int(kNom), m_nom);
}

void CPrefMessagerie::OnOK() {
    // A port such as 70000 makes UpdateData fail, and nothing is saved.
    if (!IsWindow() || !UpdateData(TRUE))
        return;
    tx::mail::MailSettings settings;
    settings.server = MailText(m_serveurSmtp);
    settings.port = m_portSmtp;
    // With nothing selected the index is -1, which the clamp turns into 0, the automatic choice.
    settings.security = MailSecurity(std::clamp(m_chiffrement, 0, int(MailSecurity::None)));
    settings.imapServer = MailText(m_serveurImap);
    settings.imapPort = m_portImap;
    settings.user = MailText(m_utilisateur);
    // A password is kept as typed: blanks may belong to it.
    settings.password = tx::core::Cp1252ToUtf8(m_motDePasse.c_str());
    settings.sender.address = MailText(m_adresse);
    settings.sender.name = MailText(m_nom);
    if (!tx::mail::SaveMailSettings(settings))
        ReportUnsavedSettings(this, tx::res::ids::kPrefMessagerie);
}
