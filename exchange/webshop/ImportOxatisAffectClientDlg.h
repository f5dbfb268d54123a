// "Choix du client": the identity an order placed on the web shop carries, and the customer of
// the dossier (with its contact) the user says it belongs to. OK only with a customer that
// exists; the chosen code goes back to the download in the caller's buffer.
#pragma once

#include "windows/controls/GEditCombo.h"
#include "windows/frames/GDialog.h"

#include <cstdint>

class CImportOxatisAffectClientDlg : public GDialog {
    DECLARE_DYNAMIC(CImportOxatisAffectClientDlg)
public:
    static constexpr UINT kTemplate = 4474;
    enum : UINT {
        kNumeroCommande = 26222,
        kPrenom = 26250,
        kNom = 26253,
        kSociete = 26273,
        kEmail = 26257,
        kAdresse = 26261,
        kCodePostal = 26265,
        kEtat = 26267,
        kPays = 26269,
        kClient = 4559,
        kContact = 25217,
    };

    // `code` holds the proposed customer (12 bytes) and receives the chosen one on OK.
    CImportOxatisAffectClientDlg(const uint8_t* order, const uint8_t* buyer, char* code,
                                 CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The customer's contact for the order's e-mail, else its first contact.
    void ShowContact(const std::string& customer);
    std::string TypedCustomer() const;

    const uint8_t* m_order;
    const uint8_t* m_buyer;
    char* m_code;
    GEditCombo m_customer;
    char m_bound[12] = {};
};
