// "Génération de lignes d'échéances : ": how many equal due dates, how many days apart and with
// which payment method the due-dates tab makes them. The method starts as the document's
// terms' own; an empty or unknown method keeps the dialog open.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

class CFactureDoc;

class CNouvellesEcheances : public GDialog {
    DECLARE_DYNAMIC(CNouvellesEcheances)
public:
    static constexpr UINT kTemplate = 4184;
    enum : UINT { kNombre = 26741, kJours = 26740, kMode = 26734 };

    CNouvellesEcheances(CFactureDoc& doc, CWnd* parent);
    BOOL OnInitDialog() override;
    void OnOK() override;

    int GetNombre() const { return m_nombre; }
    int GetJours() const { return m_jours; }
    const Chaine& GetMode() const { return m_mode; }

private:
    // The number typed in `id` when it lies within [minimum, maximum].
    bool LitNombre(UINT id, int minimum, int maximum, int& value);

    CFactureDoc& m_doc;
    int m_nombre = 1;
    int m_jours = 0;
    Chaine m_mode;
};
