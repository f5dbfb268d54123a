// "Import des pièces de vente": the exchanged documents file to import, proposed as the last
// one imported or chosen with "...", and whether the documents other than invoices keep the
// sender's numbers.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Dialog.h"

#include <string>

class CReceptionPiecesXML : public CDialog {
    DECLARE_DYNAMIC(CReceptionPiecesXML)
public:
    static constexpr UINT kTemplate = 4513;
    enum : UINT { kFichier = 26473, kGarderNumeros = 26684, kParcourir = 7600 };

    explicit CReceptionPiecesXML(CWnd* parent = nullptr);

    // After OK.
    const Chaine& Fichier() const { return m_fichier; }
    bool m_garderNumeros = false;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // "...": an XML file chosen from the disk, starting from the one named.
    void OnParcourir();

    Chaine m_fichier;
    DECLARE_MESSAGE_MAP()
};
