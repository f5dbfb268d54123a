// The parameter record of the linked accounting dossier (read-only): its financial year, the
// lengths of its account numbers, the roots and ranges of its chart of accounts; and the tests
// of account numbers by their class in the general chart of accounts.
#pragma once

#include "dictionary/rec/Dossier.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CDossier : public GDataTable {
public:
    CDossier();
    tx::rec::Dossier Rec() const { return tx::rec::Dossier(GetBuffer()); }

    // Default start and end of a consultation period, within the financial year; a mode of 0
    // is stored back as the year's start (1) or today (2).
    EDate GetDateDebutDefaut(EDate& date);
    EDate GetDateFinDefaut(EDate& date);

    // The account number begins with the root (an empty root accepts every number).
    bool IsRacine1(std::string_view compte) const;
    bool IsRacine2(std::string_view compte) const;
    bool IsRacine3(std::string_view compte) const;
    bool IsRacine4(std::string_view compte) const;
    bool IsRacine5(std::string_view compte) const;
    bool IsRacine6(std::string_view compte) const;
    bool IsCompteClient(std::string_view compte) const;
    bool IsCompteFournisseur(std::string_view compte) const;
    bool IsRacine9(std::string_view compte) const;
    bool IsRacine10(std::string_view compte) const;
    // Within the range: not below the lowest account over its length, not above the highest
    // over its length.
    bool IsPlage1(std::string_view compte) const;
    bool IsPlage2(std::string_view compte) const;
    bool IsPlage3(std::string_view compte) const;
    // A customer's or supplier's account, or one of personnel, social bodies, partners and
    // sundry debtors and creditors.
    bool IsCompteTiers(std::string_view compte) const;
};

// `compte` begins with `racine`; an empty root accepts every number.
bool CommencePar(std::string_view compte, std::string_view racine);

// Classes of fixed assets and depreciation.
bool IsCompteImmobilisation(std::string_view compte);
bool IsCompteImmoIncorporelle(std::string_view compte);
bool IsCompteImmoCorporelle(std::string_view compte);
bool IsCompteImmoAutre(std::string_view compte);
bool IsCompteAmortissement(std::string_view compte);
