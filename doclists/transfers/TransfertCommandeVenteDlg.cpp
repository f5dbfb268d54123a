/*
 * Adds SMS notices to the sales order run. Confirme makes a trial list from the selected orders to
 * tell the user how many messages would go out; OnPieceTraitee then gathers the recipients again,
 * from the orders really processed, and OnFinTraitement sends to those. Both paths go through
 * AjouteDestinataires and ConstruitSMS, so the count and the sending follow the same rules.
 * Recipients with the same list of orders share one message.
 */
#include "doclists/transfers/TransfertCommandeVenteDlg.h"

#include "core/Guid.h"
#include "core/ResourceText.h"
#include "doclists/transfers/TransfertCommandeSMSDlg.h"
#include "platform/sms/SmsSender.h"
#include "platform/ui/DataExchange.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "tables/parties/SmsRecipient.h"
#include "tables/reference/CPays.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTransfertCommandeVenteDlg, CTransfertCommandeDlg)

BEGIN_MESSAGE_MAP(CTransfertCommandeVenteDlg, CTransfertCommandeDlg)
ON_BN_CLICKED(CTransfertCommandeVenteDlg::kMessage, OnMessage)
END_MESSAGE_MAP()

namespace ids = tx::res::ids;
using tx::core::ResourceText;

namespace {

constexpr const char* kFacturationValue = "SMS.Facturation";
constexpr const char* kLivraisonValue = "SMS.Livraison";
constexpr const char* kTexteValue = "SMSText";

Chaine Text(std::string_view text) {
    return Chaine(std::string(text).c_str());
}

} // namespace

// m_smsSettings is built from m_provider, so m_provider has to be declared before it in the class:
// members are initialised in the order of declaration.
CTransfertCommandeVenteDlg::CTransfertCommandeVenteDlg(CPieceCommandesGlobales& orders,
                                                       bool livraison, CWnd* parent)
    : CTransfertCommandeDlg(orders, livraison, parent),
      m_provider(ESMSSettingsFile::DefaultProvider()),
      m_smsSettings(ESMSProvidersFile::Instance().Provider(m_provider)) {
    m_facturation = ERegValue(Settings(), kFacturationValue).GetBool(false) ? 1 : 0;
    m_livraison = ERegValue(Settings(), kLivraisonValue).GetBool(false) ? 1 : 0;
    m_text = ERegValue(Settings(), kTexteValue).Get(DefaultText());
}

// The default text follows the firm's name: it is not kept.
CTransfertCommandeVenteDlg::~CTransfertCommandeVenteDlg() {
    ERegValue(Settings(), kLivraisonValue).SetBool(m_livraison != 0);
    ERegValue(Settings(), kFacturationValue).SetBool(m_facturation != 0);
    // With the value deleted, the next opening falls back on DefaultText() in the constructor.
    if (m_text == DefaultText())
        ERegValue(Settings(), kTexteValue).Delete();
    else
        ERegValue(Settings(), kTexteValue).Set(m_text);
}

Chaine CTransfertCommandeVenteDlg::DefaultText() {
    const tx::print::PrintHost& host = tx::print::GetPrintHost();
    // The host may have no companyName function set; the firm's name is then empty in the text.
    const Chaine firm = host.companyName ? host.companyName() : Chaine();
    return Chaine().FormatRes(ids::kSmsMessageDefaut, firm.c_str());
}

void CTransfertCommandeVenteDlg::DoDataExchange(CDataExchange* pDX) {
    CTransfertCommandeDlg::DoDataExchange(pDX);
    DDX_Check(pDX, kSmsFacturation, m_facturation);
    DDX_Check(pDX, kSmsLivraison, m_livraison);
}

// Adds an order's contacts to the list, the first for invoicing and the second for delivery,
// according to the boxes ticked. A recipient appears once, with the references of all the orders
// that concern them.
void CTransfertCommandeVenteDlg::AjouteDestinataires(const tx::rec::Piece& order,
                                                     SmsDestinataires& recipients) const {
    if (!Notifie())
        return;
    const InfoPays* country = CPays::FindInfoPays(order.TiersAdresse1CodePa());
    const tx::parties::ThirdParty customer{Text(order.NomTiers())};
    // The reference shown in the message is the prefix followed by the number: "CC" and 12 give
    // "CC12".
    const Chaine reference =
        Chaine().Format("%s%i", Text(order.Prefixe()).c_str(), int(order.Numero()));
    const auto add = [&](const unsigned char* contact) {
        const tx::parties::SmsRecipient found = tx::parties::SmsRecipient::FromThirdPartyContact(
            tx::parties::ContactBlock::Read(reinterpret_cast<const char*>(contact)), customer,
            country, Chaine());
        const ESMSRecipient recipient(found.number, found.countryCode, found.name);
        // A contact without a valid number is passed over silently, so an order may add nobody.
        if (!recipient.IsValid())
            return;
        auto known = std::find_if(recipients.begin(), recipients.end(),
                                  [&](const auto& entry) { return entry.first == recipient; });
        // Adding to the list can invalidate its iterators, so known is taken again from emplace
        // before it is used.
        if (known == recipients.end())
            known = recipients.emplace(recipients.end(), recipient, std::vector<Chaine>{});
        // Someone who is both contacts of an order would otherwise have its reference twice.
        if (std::find(known->second.begin(), known->second.end(), reference) == known->second.end())
            known->second.push_back(reference);
    };
    if (m_facturation != 0)
        add(order.Contact1());
    if (m_livraison != 0)
        add(order.Contact2());
}

// Groups recipients by their joined references: if A and B both have C1 and C2 while D has C1
// alone, there are two groups, one for A and B and one for D. The order counts, so C2 then C1
// makes another group.
std::map<std::string, ESMSRecipientCollection>
CTransfertCommandeVenteDlg::GroupeDestinataires(const SmsDestinataires& recipients) {
    std::map<std::string, ESMSRecipientCollection> groups;
    for (const auto& [recipient, references] : recipients) {
        std::string joined;
        for (const Chaine& reference : references)
            joined += (joined.empty() ? "" : "\n") + std::string(reference.c_str());
        groups[joined].Add(recipient);
    }
    return groups;
}

ESMSList CTransfertCommandeVenteDlg::ConstruitSMS(const SmsDestinataires& recipients) const {
    ESMSList list;
    for (const auto& [references, group] : GroupeDestinataires(recipients)) {
        const std::string text = std::string(m_text.c_str()) + "\n" + references;
        list.push_back({ESMSText(Chaine(text.c_str())), group});
    }
    return list;
}

// The recipients go to a local list and not to m_recipients, so a No leaves nothing waiting to be
// sent. A missing provider or an empty list of messages changes the question but does not prevent
// the delivery.
bool CTransfertCommandeVenteDlg::Confirme(const std::vector<int32_t>& selected) {
    const Chaine question = ResourceText(ids::kConfirmezOperation);
    if (!Notifie())
        return AskConfirmation(question);
    SmsDestinataires recipients;
    CPiece orders;
    for (const int32_t pos : selected)
        if (orders.RePos(pos) >= 0)
            AjouteDestinataires(orders.Rec(), recipients);
    const ESMSList list = ConstruitSMS(recipients);
    const Chaine none = ResourceText(ids::kSmsAucunAEnvoyer);
    const ESMSProvider* provider = ESMSProvidersFile::Instance().Provider(m_provider);
    if (!provider)
        return AskConfirmation(Chaine().FormatRes(
            ids::kSmsConfirmeSansFournisseur, none.c_str(),
            ResourceText(ids::kSmsConfigurerFournisseur).c_str(), question.c_str()));
    int messages = 0, people = 0;
    for (const ESMS& sms : list) {
        // A long text counts as several messages: one that takes 2, sent to 3 people, gives 6
        // messages for 3 people. Each recipient belongs to a single group, so nobody is counted
        // twice.
        messages += sms.text.SMSCount(provider->Encoding()) * sms.RecipientCount();
        people += sms.RecipientCount();
    }
    if (messages == 0)
        return AskConfirmation(
            Chaine().FormatRes(ids::kSmsConfirmeAucun, none.c_str(), question.c_str()));
    return AskConfirmation(
        Chaine().FormatRes(ids::kSmsConfirmeNombre, question.c_str(), messages, people));
}

void CTransfertCommandeVenteDlg::OnPieceTraitee(int32_t pos) {
    CPiece orders;
    if (orders.RePos(pos) >= 0)
        AjouteDestinataires(orders.Rec(), m_recipients);
}

void CTransfertCommandeVenteDlg::OnFinTraitement() {
    const ESMSList list = ConstruitSMS(m_recipients);
    // Emptied before the early return, so the recipients of one run cannot be carried into
    // another.
    m_recipients.clear();
    if (list.empty())
        return;
    const std::shared_ptr<ESendSMSAsync> sender = ESendSMSAsync::Alloc(EGuid::NewGuid());
    sender->Add(m_provider, m_smsSettings, list);
    sender->Start();
}

// The dialog works on copies, and the three values are taken back together on OK only, so the
// settings always match the provider.
void CTransfertCommandeVenteDlg::OnMessage() {
    CTransfertCommandeSMSDlg dialog(this);
    dialog.m_text = m_text;
    dialog.m_settings = m_smsSettings;
    dialog.m_provider = m_provider;
    if (dialog.DoModal() != IDOK)
        return;
    m_text = dialog.m_text;
    m_smsSettings = dialog.m_settings;
    m_provider = dialog.m_provider;
}
