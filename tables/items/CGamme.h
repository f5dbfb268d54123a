// Variant ranges: items are declined along up to three range levels (sizes, colours...), each
// with its table of values. The company record says how many levels the dossier uses and how
// long each level's codes are; the dictionary names the levels. The icons and bitmaps of levels
// and values are drawn by the window layer from the pictures (CImages) named here.
#pragma once

#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/Gamme2.h"
#include "dictionary/rec/Gamme3.h"
#include "dossier/GDataTable.h"

#include <string_view>

class CWnd;

class CGamme1 : public GDataTable {
public:
    CGamme1() : CGamme1(tx::rec::Gamme1::kTable, 1) {}
    explicit CGamme1(int table) : CGamme1(table, 1) {}

    tx::rec::Gamme1 Rec() const { return tx::rec::Gamme1(GetBuffer()); }
    int Niveau() const { return m_niveau; }
    // The code range of the filter: the first code, then the last 10 bytes further; not owned.
    void SetFiltreCodes(const char* range) { m_filtreCodes = range; }

    int32_t Insert() override;
    bool DeleteOne(int32_t pos = -1) override;
    void CalcExtensions() override;
    bool IsInFilter() override;
    // False (record refused) when an imported value code is longer than the level's codes.
    bool OnImporteCode(const Chaine& code) const;
    void SetCleImage();
    // Upper case, padded with '0' to the level's code length.
    void FormatCode();
    bool IsSupprimable(CWnd* parent, bool messages);
    bool CanDeleteRecord(CWnd* parent, Chaine*) override { return IsSupprimable(parent, true); }
    // Owner code of a value's picture: the level followed by the code.
    static Chaine CleImage(int level, std::string_view code);

protected:
    CGamme1(int table, int level);

private:
    int m_niveau;
    const char* m_filtreCodes = nullptr;
};

class CGamme2 : public CGamme1 {
public:
    CGamme2() : CGamme1(tx::rec::Gamme2::kTable, 2) {}
};

class CGamme3 : public CGamme1 {
public:
    CGamme3() : CGamme1(tx::rec::Gamme3::kTable, 3) {}
};

// Levels in use and code length of a level, from the company record.
int NbNiveauxGammes();
int LongueurCodeGamme(int level);
// The header, description and table number of level n's dictionary entry; empty or 0 when the
// dictionary has none.
Chaine GetLibelleGamme(int level);
Chaine GetDescriptionGamme(int level);
uint32_t GetAcceleratorGamme(int level);
uint32_t GetAcceleratorCodeGamme(int level);
Chaine GetListeLibellesGammes();
Chaine GetLibellesGammesMasque(int mask);
// The range-combinations table's name, ":", then the labels of the levels in the mask.
Chaine GetTitreCombiGammes(int mask);
