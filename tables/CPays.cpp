// Countries.
#include "tables/CPays.h"

#include <cstring>

namespace {
// Finds a country by name, adding it when absent, or by number to select it in a list; both ways
// leave the country found in the record buffer.
constexpr int kTable = 1991;
constexpr int kNameWidth = tx::rec::Pays::kNomPaysWidth;
} // namespace

CPays::CPays() : GDataTable(kTable) {}

int32_t CPays::GetOrInsertPays(Chaine& name) {
    name.MakeUpper();
    char key[kNameWidth] = {};
    // One byte less than the field's width is copied, so the key ends with a zero and a longer
    // name is cut.
    name.CopyPadded(key, kNameWidth - 1, '\0');
    if (GetEqual(1, key, kNameWidth) >= 0)
        return Rec().NumPays();
    InitBuffer();
    // The number starts at 0 and is read again from the record once Insert has succeeded.
    Rec().SetNumPays(0);
    Rec().SetCreeParNom(0);
    Rec().SetNomPays(name.c_str());
    // A country that cannot be created is reported, not replaced by another one.
    return Insert() >= 0 ? Rec().NumPays() : -1;
}

void CPays::SelectComboPays(ChoiceList& list, int16_t number) {
    if (number == 0) {
        list.SetCurSel(0);
        return;
    }
    if (GetEqual(0, &number, sizeof number) < 0)
        return;
    if (int index = list.FindStringExact(Chaine(Rec().NomPays().data(), int(Rec().NomPays().size())));
        index >= 0)
        list.SetCurSel(index);
}
