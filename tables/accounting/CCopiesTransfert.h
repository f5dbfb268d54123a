// What each transfer to accounting sent, kept with the transfer's history so that it can be
// sent again or deleted with it (entries and due dates, stored whole), and the due dates of
// the linked accounting dossier. Nothing is copied while the history does not record
// transfers.
#pragma once

#include "dictionary/rec/Echeance.h"
#include "dictionary/rec/EcheancesCompta.h"
#include "dictionary/rec/EcrituresCompta.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CHistoTransfertsCompta;

class CEcheance : public GDataTable {
public:
    CEcheance();
    tx::rec::Echeance Rec() const { return tx::rec::Echeance(GetBuffer()); }
    void SetRangeCompte(std::string_view compte);
};

class CEcheancesCompta : public GDataTable {
public:
    static constexpr int kImage = 128;
    CEcheancesCompta();
    tx::rec::EcheancesCompta Rec() const { return tx::rec::EcheancesCompta(GetBuffer()); }
    int32_t AjouteEcheance(const unsigned char* image, const CHistoTransfertsCompta& histo);
    void SetRangeTransfert(int32_t transfert);
};

class CEcrituresCompta : public GDataTable {
public:
    static constexpr int kImage = 252;
    CEcrituresCompta();
    tx::rec::EcrituresCompta Rec() const { return tx::rec::EcrituresCompta(GetBuffer()); }
    int32_t AjouteEcriture(const unsigned char* image, const CHistoTransfertsCompta& histo);
    int32_t MajEcriture(int32_t pos, const unsigned char* image,
                        const CHistoTransfertsCompta& histo);
    void SetRangeTransfert(int32_t transfert);
    // The entry of the current transfer whose first 63 bytes are the search image's and whose
    // text at image offset 182 is the search image's text at 54; -1 when none.
    int32_t ChercheEcriture(const CHistoTransfertsCompta& histo, const unsigned char* recherche);
};
