// The record operations through which the filter dialogs keep the user's saved filters: set and
// get each field of the current record, save, read, find, walk, delete and unlock. A table class
// implements them over the dossier's saved-filters table; the dialogs only call them.
#pragma once

#include "core/Chaine.h"

#include <cstdint>

class CFilterTable {
public:
    virtual ~CFilterTable() = default;

    virtual void SetIdFiltre(int32_t value) = 0;
    virtual void SetCle1(int32_t value) = 0;
    virtual void SetCle2(int32_t value) = 0;
    virtual void SetChaine1(const char* text) = 0;
    virtual void SetChaineCle(const char* text) = 0;
    virtual void SetEntier1(int32_t value) = 0;
    virtual void SetEntier2(int32_t value) = 0;
    virtual void SetEntier3(int32_t value) = 0;
    virtual void SetChaine2(const char* text) = 0;
    virtual void SetEntier5(int32_t value) = 0;
    virtual void SetEntier4(int32_t value) = 0;
    virtual void SetZone(const void* zone) = 0;
    virtual int32_t GetIdFiltre() = 0;
    virtual int32_t GetCle1() = 0;
    virtual int32_t GetCle2() = 0;
    virtual Chaine& GetChaine1(Chaine& text) = 0;
    virtual Chaine& GetChaineCle(Chaine& text) = 0;
    virtual int32_t GetEntier1() = 0;
    virtual int32_t GetEntier2() = 0;
    virtual int32_t GetEntier3() = 0;
    virtual Chaine& GetChaine2(Chaine& text) = 0;
    virtual int32_t GetEntier5() = 0;
    virtual int32_t GetEntier4() = 0;
    virtual void GetZone(void* zone) = 0;
    virtual bool Enregistre() = 0;
    virtual bool Lit(int32_t number, bool lock) = 0;
    virtual bool Cherche(const char* text, int32_t first, int32_t second) = 0;
    virtual void Unlock() = 0;
    virtual bool Premier(const char* text) = 0;
    virtual bool Suivant() = 0;
    virtual bool FinParcours() = 0;
    virtual bool Supprime() = 0;

protected:
    // Key 1 of the saved filters: two numbers, then the first 64 bytes of the key text.
    static constexpr int kKeyLength = 72;
    unsigned char m_key[kKeyLength] = {};
};
