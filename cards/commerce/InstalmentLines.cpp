/*
 * Converts the instalment slots of a payment method into ten editable lines and back, and works
 * out the share still to be given. Load moves the used slots to the front and fills up with empty
 * lines; Store packs the lines again, so a gap left by the user does not reach the record.
 */
#include "cards/commerce/InstalmentLines.h"

#include <cstring>
#include <vector>

using tx::rec::EcheanceModeRegl;
using tx::rec::ModeRegl;

namespace {

constexpr uint8_t kLastInstalmentKind = 3;

uint8_t ShownKind(uint8_t kind) {
    // Kinds 0 to 3 pass unchanged; 4 or 255 becomes 0.
    return kind > kLastInstalmentKind ? 0 : kind;
}

} // namespace

CEcheancesModeRegl::CEcheancesModeRegl()
    : GDataTable(int(EcheanceModeRegl::kTable), nullptr, -1, 0, false) {}

void CEcheancesModeRegl::ClearSlots(ModeRegl method) {
    for (int slot = 0; slot < kLines; ++slot) {
        method.SetPourcentage(slot, 0);
        method.SetNbJours(slot, 0);
        method.SetJourDuMois(slot, 0);
        method.SetMois30Jours(slot, 0);
        // An empty slot needs its own mark because 0 is a valid kind.
        method.SetTypeEcheance(slot, kNoKind);
    }
}

bool CEcheancesModeRegl::Load(const ModeRegl& method) {
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    DeleteLoop();
    int line = 0;
    const auto insert = [this, &line](uint8_t share, uint16_t days, uint8_t kind, uint8_t day,
                                      uint8_t thirty) {
        std::memset(GetBuffer(), 0, size_t(GetSizeBuffer()));
        EcheanceModeRegl r = Rec();
        r.SetLigne(uint8_t(line++));
        r.SetPourcentage(share);
        r.SetNbJours(days);
        r.SetTerme(0, kind);
        r.SetTerme(1, day);
        r.SetTerme(2, thirty);
        return Insert() >= 0;
    };
    for (int slot = 0; slot < kLines; ++slot)
        if (method.Pourcentage(slot) != 0 &&
            !insert(method.Pourcentage(slot), method.NbJours(slot),
                    ShownKind(method.TypeEcheance(slot)), method.JourDuMois(slot),
                    method.Mois30Jours(slot)))
            return false;
    while (line < kLines)
        if (!insert(0, 0, kNoKind, 0, 0))
            return false;
    return true;
}

int CEcheancesModeRegl::Store(ModeRegl method) {
    // Emptied first, so that slots beyond the last line with a share keep no old values.
    ClearSlots(method);
    int slot = 0, sum = 0;
    for (int32_t pos = GetFirst(); pos >= 0 && slot < kLines; pos = GetNext()) {
        const EcheanceModeRegl r = Rec();
        if (r.Pourcentage() == 0)
            continue;
        method.SetPourcentage(slot, r.Pourcentage());
        method.SetNbJours(slot, r.NbJours());
        // An empty line carries kNoKind; if the user gave it a share but no kind, it is stored as
        // kind 0.
        method.SetTypeEcheance(slot, ShownKind(Kind()));
        method.SetJourDuMois(slot, DayOfMonth());
        method.SetMois30Jours(slot, ThirtyDayMonths());
        sum += r.Pourcentage();
        ++slot;
    }
    // The sum is returned unchecked, so comparing it with 100 is left to the caller.
    return sum;
}

bool CEcheancesModeRegl::ReadLine(int line) {
    const unsigned char key = uint8_t(line);
    return line >= 0 && line < kLines && GetEqual(0, &key, 1) >= 0;
}

int CEcheancesModeRegl::Rest() {
    // The line being edited lives in the buffer the walk reads into.
    const std::vector<unsigned char> edited(GetBuffer(), GetBuffer() + GetSizeBuffer());
    const int32_t current = GetCurrent();
    int sum = 0;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        sum += Rec().Pourcentage();
    // RePos reads the stored line into the buffer, so the edited bytes must be copied back after
    // it, not before.
    if (current >= 0)
        RePos(current);
    std::memcpy(GetBuffer(), edited.data(), edited.size());
    // The sum uses the shares as stored, not the one being typed: 30 and 50 leave 20, while a sum
    // of 110 gives 0.
    return sum < 100 ? 100 - sum : 0;
}
