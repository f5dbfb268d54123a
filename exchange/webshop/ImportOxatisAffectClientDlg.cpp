// The customer assignment dialog of the order download.
#include "exchange/webshop/ImportOxatisAffectClientDlg.h"

#include "dictionary/rec/Contacts.h"
#include "exchange/webshop/OxaOrderRecords.h"
#include "platform/engine/EDataTable.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CContacts.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/LookupEdits.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CImportOxatisAffectClientDlg, GDialog)

using namespace tx::webshop;

namespace {

constexpr int kAffectContactByCustomerEmail = 7;

// A text as a key of `width` bytes after `lead`.
std::string AffectKey(const std::string& lead, size_t leadWidth, const std::string& text,
                      size_t width) {
    // Both parts are padded with zero bytes, or cut, to fixed widths. With "AB", 11 and 91, the
    // code takes bytes 0 and 1, zeros follow up to byte 10, and the e-mail starts at byte 11.
    std::string key = lead;
    key.resize(leadWidth, '\0');
    key += text;
    key.resize(width, '\0');
    return key;
}

} // namespace

CImportOxatisAffectClientDlg::CImportOxatisAffectClientDlg(const uint8_t* order,
                                                           const uint8_t* buyer, char* code,
                                                           CWnd* parent)
    : GDialog(kTemplate, parent), m_order(order), m_buyer(buyer), m_code(code) {
    // Copies 11 bytes whatever the length of the code, so the caller's buffer must hold that many.
    // The twelfth byte stays zero and ends the text.
    std::memcpy(m_bound, code, sizeof m_bound - 1);
}

BOOL CImportOxatisAffectClientDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    SetDlgItemText(kNumeroCommande, GetText(m_order, order::kNumber, 81).c_str());
    const struct {
        UINT id;
        int offset, width;
    } identity[] = {{kPrenom, buyer::kFirstName, buyer::kFirstNameWidth},
                    {kNom, buyer::kLastName, buyer::kLastNameWidth},
                    {kSociete, buyer::kCompany, buyer::kCompanyWidth},
                    {kEmail, buyer::kEmail, buyer::kEmailWidth},
                    {kAdresse, buyer::kAddress, buyer::kAddressWidth},
                    {kCodePostal, buyer::kZip, buyer::kZipWidth},
                    {kEtat, buyer::kState, buyer::kStateWidth},
                    {kPays, buyer::kCountry, buyer::kCountryWidth}};
    for (const auto& field : identity)
        SetDlgItemDataText(field.id, GetText(m_buyer, field.offset, field.width).c_str());
    tx::windows::CreateInPlaceOf(m_customer, *this, kClient);
    if (m_customer.Bind(kTypeZString, m_bound, int(sizeof m_bound) - 1) &&
        BindLookup(m_customer, LookupRef::Client))
        m_customer.ValueInString();
    ShowContact(m_bound);
    return TRUE;
}

// Gives the code in the form used for the lookup: " dup01 " becomes "DUP01".
std::string CImportOxatisAffectClientDlg::TypedCustomer() const {
    Chaine typed(GetDlgItemText(kClient).c_str());
    typed.TrimLeft(' ');
    typed.TrimRight(' ');
    typed.MakeUpper();
    return typed.c_str();
}

void CImportOxatisAffectClientDlg::ShowContact(const std::string& customer) {
    CContacts contacts;
    const std::string email = GetText(m_buyer, buyer::kEmail, buyer::kEmailWidth).c_str();
    const std::string key = AffectKey(customer, 11, email, 91);
    // The second lookup runs only when no contact has both this customer and this e-mail.
    // Whichever succeeds leaves its record current, and that record's e-mail is shown.
    if (contacts.GetEqualKey(key.data(), kAffectContactByCustomerEmail, 91) >= 0 ||
        contacts.GetFirstClientIndex8(customer) >= 0)
        SetDlgItemText(kContact, std::string(contacts.Rec().Email()).c_str());
    else
        SetDlgItemText(kContact, "");
}

void CImportOxatisAffectClientDlg::OnOK() {
    const std::string code = TypedCustomer();
    CClient customers;
    // Returning without the base OnOK keeps the dialog open and the caller's buffer untouched, for
    // an empty code as for an unknown one.
    if (code.empty() || customers.GetEqualKey(AffectKey(code, 11, "", 11).data(), 0, 11) < 0)
        return;
    // The whole buffer is cleared first, so a code shorter than the proposed one leaves no
    // trailing characters of it. Copying at most one byte less than the width keeps the final
    // zero.
    std::memset(m_code, 0, buyer::kCodeWidth);
    std::memcpy(m_code, code.data(), std::min<size_t>(code.size(), buyer::kCodeWidth - 1));
    GDialog::OnOK();
}
