// The frequency pages of a periodic invoice: the day rule of each of the six frequencies over
// the line the periodic invoices card edits (its stored bytes), and the next date computed from
// it. Built with the line to edit and whether the line is new (a new line forgets its last
// date before the computation). OK refuses a fixed day outside 1 to 31 on the pages that have
// one; the weekly page takes any choice, none leaving the line without a next date.
#pragma once

#include "dictionary/rec/FactPeriode.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

#include <memory>

class CFrequencePage : public GDialog {
    DECLARE_DYNAMIC(CFrequencePage)
public:
    enum : UINT {
        kJourSemaine = 25638,
        kJourDuMois = 25641,
        kMoisCombo = 25639,
        kPremierMois = 25616,
        kDeuxiemeMois = 25656,
        kTroisiemeMois = 25657,
        kAide = 25628,
    };
    // The controls that differ from page to page.
    struct Gabarit {
        UINT templateId;
        UINT radioRang; // "&Le": a rank and a weekday
        UINT radioJour; // "L&e": a fixed day of the month
        UINT comboRang;
        int moisRadios;      // month-in-cycle radios (0, 2 or 3)
        int moisCombo;       // months the month combo lists (0, 6 or 12)
        uint8_t typeMoisNul; // the month in cycle the computation leaves (-1 as 255: kept)
    };

    CFrequencePage(const Gabarit& gabarit, unsigned char* line, bool nouvelle, CWnd* parent);

    // The next date of the line from its rule.
    void Calculer();
    bool IsModified() const { return m_modified; }

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override;

protected:
    tx::rec::FactPeriode Line() const { return tx::rec::FactPeriode(m_line); }
    // After the computation: the fields the page's frequency does not use.
    virtual void ApresCalcul();
    virtual void Montre();
    virtual bool Prend(UINT id, UINT code);
    virtual bool JourValide() const;
    unsigned char* m_line;
    bool m_modified = false;
    bool m_filling = false;

private:
    void RemplitCombos();
    void EnableRegle();
    Gabarit m_gabarit;
    bool m_nouvelle;
    CComboBox m_rang, m_jour, m_mois;
};

class CFrequenceHebdo : public CFrequencePage {
public:
    static constexpr UINT kTemplate = 4040;
    // The seven day boxes, Sunday first.
    static constexpr UINT kDimanche = 25301;
    CFrequenceHebdo(unsigned char* line, bool nouvelle, CWnd* parent = nullptr);

protected:
    void ApresCalcul() override;
    void Montre() override;
    bool Prend(UINT id, UINT code) override;
    bool JourValide() const override { return true; }
};

class CFrequenceMensuelle : public CFrequencePage {
public:
    static constexpr UINT kTemplate = 4039;
    CFrequenceMensuelle(unsigned char* line, bool nouvelle, CWnd* parent = nullptr);
};

class CFrequenceBimestrielle : public CFrequencePage {
public:
    static constexpr UINT kTemplate = 4627;
    CFrequenceBimestrielle(unsigned char* line, bool nouvelle, CWnd* parent = nullptr);
};

class CFrequenceTrimestrielle : public CFrequencePage {
public:
    static constexpr UINT kTemplate = 4041;
    CFrequenceTrimestrielle(unsigned char* line, bool nouvelle, CWnd* parent = nullptr);
};

class CFrequenceSemestrielle : public CFrequencePage {
public:
    static constexpr UINT kTemplate = 4371;
    CFrequenceSemestrielle(unsigned char* line, bool nouvelle, CWnd* parent = nullptr);
};

class CFrequenceAnnuelle : public CFrequencePage {
public:
    static constexpr UINT kTemplate = 4372;
    CFrequenceAnnuelle(unsigned char* line, bool nouvelle, CWnd* parent = nullptr);
};

namespace tx::doclists {
// The next date of a periodic invoice's stored bytes from its rule; `effaceDerniere` forgets
// its last date first (a line not yet invoiced).
void CalculeProchaineDate(unsigned char* line, bool effaceDerniere);
// The page of a frequency (0 weekly, 1 monthly, 2 quarterly, 3 half-yearly, 4 yearly, 5 every
// two months; any other value quarterly).
std::unique_ptr<CFrequencePage> NewFrequencePage(uint8_t frequence, unsigned char* line,
                                                 bool nouvelle, CWnd* parent);
} // namespace tx::doclists
