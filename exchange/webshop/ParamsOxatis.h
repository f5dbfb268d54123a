// "Paramètres d'accès au site de e-commerce": the shop account's identifier and password. OK
// keeps them with the shop address made from the identifier.
#pragma once

#include "exchange/webshop/OxaParams.h"
#include "windows/frames/GDialog.h"

class CParamsOxatis : public GDialog {
    DECLARE_DYNAMIC(CParamsOxatis)
public:
    static constexpr UINT kTemplate = 4703;
    enum : UINT { kIdentifiant = 27466, kMotDePasse = 25668 };

    explicit CParamsOxatis(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    COxaParams m_params;
};

// Shows the account dialog; IDOK when the account was kept.
int OpenParamsOxatis(CWnd* parent = nullptr);
