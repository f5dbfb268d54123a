// The dialog that creates a display format or modifies one: its name, and the properties its
// category uses (decimals, thousands, pattern or suffix, yes/no texts, negative values in red,
// letter case). The category is chosen at creation only. OK refuses what the list refuses
// (an empty or taken name, a pattern that does not suit the category, ...) and stays open.
#pragma once

#include "platform/formats/ListFormat.h"
#include "windows/frames/GDialog.h"

class CDlgFormat : public GDialog {
    DECLARE_DYNAMIC(CDlgFormat)
public:
    enum : UINT {
        IDD = 9178,
        kNom = 7790,
        kCategorie = 7791,
        kDecimales = 7792,
        kDecimalesVariables = 7793,
        kMilliers = 7794,
        kModele = 7795,
        kOui = 7796,
        kNon = 7797,
        kNegatifsRouges = 7798,
        kCasse = 7799,
    };

    // `editing` null creates a format of `category`; otherwise the dialog modifies that format.
    CDlgFormat(CListFormat& list, const CFormat* editing, FormatCategory category, CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

    // The format created or modified by OK.
    uint32_t FormatId() const { return m_format.id; }

protected:
    void OnCategorie();
    DECLARE_MESSAGE_MAP()

private:
    // The dialog's values from the format, and back.
    void ShowFormat(const CFormat& format);
    void TakeValues();
    void EnableForCategory();

    CListFormat& m_list;
    bool m_creating;
    CFormat m_format;
    Chaine m_nom, m_modele, m_oui, m_non;
    int m_categorie = 0, m_decimales = 0, m_variables = 0, m_milliers = 0, m_rouges = 0,
        m_casse = 0;
};

// Creates a format of `category` through the dialog; 1 when one was added (its identifier in
// `id` when given).
int WizardCreateFormat(CListFormat& list, FormatCategory category, CWnd* parent,
                       uint32_t* id = nullptr);
// Modifies the format `id` through the dialog; 1 when it was changed.
int DlgModifyFormat(CListFormat& list, uint32_t id, CWnd* parent);
