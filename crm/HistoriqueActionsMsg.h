// The action history grid's handler: a new line belongs to the window's customer with the next
// action number, today's date and the current user, and takes the tab's kind; an empty line is
// dropped; the kind column takes a kind by its label, the deal column only an existing deal;
// the kind and subject cells drop down their choices, and a subject written is remembered
// among its kind's subjects. An e-mail to send, written not done, is sent and marked done.
#pragma once

#include "tables/base/ChoiceList.h"
#include "windows/controls/EGridMsg.h"

#include <cstdint>
#include <vector>

class CHistoriqueActions;

class CCHistoriqueActionsMsg : public EGridMsg {
public:
    // The dictionary variables of the action table the grid shows.
    enum : uint32_t {
        kVarHeure = 52053,
        kVarDate = 52054,
        kVarDuree = 52055,
        kVarType = 52056,
        kVarAffaire = 52057,
        kVarObjet = 52061,
        kVarPriorite = 52062,
        kVarExecutee = 52063,
        kVarFichier = 52064,
        kVarContactNom = 52067,
        kVarContactEmail = 52068,
        kVarTitrePiece = 52074,
        kVarNomUtilisateur = 52075,
        kVarDureeTexte = 52076,
        kVarLibelleType = 52077,
    };
    enum : uint16_t { kTypeEmailSortant = 4 };
    // The height of the lines that keep none, and of a new line until one is written.
    static constexpr int kHauteurLigne = 21;
    // The columns of a kind tab (0 "Tous", 4 "E-mail"), in their order.
    static std::vector<uint32_t> DefaultColumns(uint16_t type);

    explicit CCHistoriqueActionsMsg(CHistoriqueActions& view);

    // The durations offered, item data the minutes; every action read adds its own.
    ChoiceList& Durees() { return m_durees; }
    // The users' names offered; the current user's among them even when none is declared.
    static std::vector<Chaine> NomsUtilisateurs();

    bool IsEditCol(uint32_t column) override;
    void BeforeInsertLine(const unsigned char* previous, const unsigned char* next) override;
    bool BeforeWriteLine() override;
    bool OnModifyControl(uint32_t column, const Chaine& value) override;
    bool GetDropDownList(uint32_t column, ChoiceList& list) override;
    void AfterWriteLine() override;
    void OnMenu(int zone, CPoint point) override;
    void OnDblClickHeading(uint32_t column) override;
    bool HasLookup(uint32_t column) override;
    int GetSizeLine(int row) override;
    void SetSizeLine(int row, int height) override;
    void OnOpenList(uint32_t column, const Chaine& text) override;

private:
    // The duration chosen by its text, or typed as a number of minutes; false for another text.
    bool PrendDuree(const Chaine& value);
    void PrendUtilisateur(const Chaine& name);
    // The customer's contact of that name, or none for an empty name; false when the customer
    // has no such contact.
    bool PrendContact(const Chaine& name);

    CHistoriqueActions& m_view;
    ChoiceList m_durees;
    // The height a new line takes: the empty row's, as the user sized it.
    int m_hauteurDefaut = kHauteurLigne;
};
