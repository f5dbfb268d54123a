// The instalments of a payment method as its card edits them: ten lines in order, each a share
// of the amount with its due-date rule, in a working table of its own. They are read from the
// method's record and written back into it packed: the lines without a share are left out.
#pragma once

#include "dictionary/rec/EcheanceModeRegl.h"
#include "dictionary/rec/ModeRegl.h"
#include "dossier/GDataTable.h"

class CEcheancesModeRegl : public GDataTable {
public:
    static constexpr int kLines = tx::rec::ModeRegl::kPourcentageCount;
    // The variables of the line's values, as the grid's columns show them (the term's bytes
    // follow the kind).
    enum : uint32_t {
        kPercentage = 59902,
        kDays = 59903,
        kKind = 59904,
        kDayOfMonth = kKind + 1,
        kThirtyDayMonths = kKind + 2,
    };
    // The kind of a slot without an instalment.
    static constexpr uint8_t kNoKind = 255;

    CEcheancesModeRegl();

    tx::rec::EcheanceModeRegl Rec() const { return tx::rec::EcheanceModeRegl(GetBuffer()); }
    uint8_t Kind() const { return Rec().Terme(0); }
    uint8_t DayOfMonth() const { return Rec().Terme(1); }
    uint8_t ThirtyDayMonths() const { return Rec().Terme(2); }

    // The ten lines made again from `method`: its slots with a share first, in order (a kind
    // unknown shown as net), then empty lines.
    bool Load(const tx::rec::ModeRegl& method);
    // The lines with a share written into the slots of `method` in order, the other slots
    // emptied; the sum of the shares.
    int Store(tx::rec::ModeRegl method);
    // Line `line` (from 0) in the buffer; false when there is none.
    bool ReadLine(int line);
    // What the ten lines' shares leave to reach 100; 0 when they reach it.
    int Rest();

    // Every slot of `method` empty.
    static void ClearSlots(tx::rec::ModeRegl method);
};
