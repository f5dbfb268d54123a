// Masked edits of a document number (a 3-character prefix and up to 10 digits, kept in a
// counter record) and of a duration in hours and minutes (kept as a text "%6dh%02d" and as a
// decimal number of hours).
#pragma once

#include "tables/company/PieceKey.h"
#include "windows/bound/EMaskEdit.h"

#include <cstddef>

class EEditNoPiece : public EMaskEdit {
    DECLARE_DYNAMIC(EEditNoPiece)
public:
    void InitMask();
    // The document number edited (not owned), shown at once.
    virtual void SetPieceKey(sNumeroPiece* key);
    // The typed prefix and number into the key; a number beyond 32 bits is refused (told,
    // set to 0 and shown again).
    void OnModifyValue() override;

private:
    sNumeroPiece* m_key = nullptr;
};

class EEditHeure : public EMaskEdit {
    DECLARE_DYNAMIC(EEditHeure)
public:
    void InitMask();
    // The text (of `size` bytes) and the number of hours edited (not owned), shown at once.
    void SetValue(char* text, size_t size, double* hours);
    // The typed hours and minutes into both; 60 minutes or more carry one hour.
    void OnModifyValue() override;
    // Hours and minutes as typed, 60 minutes or more carrying one hour: the decimal number of
    // hours, and the text "%6dh%02d" into `text` (of `size` bytes) unless both are 0.
    static double Convertit(int hours, int minutes, char* text, size_t size);

private:
    char* m_text = nullptr;
    size_t m_size = 0;
    double* m_hours = nullptr;
};
