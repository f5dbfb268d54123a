// The data-bound controls of a document tab: each is made in place of its item of the tab's
// form (keeping the item's id and text), bound to a field of the working copy's record, either
// by the field's name in the document table's dictionary or by its bytes (the parts of an
// address block), and read again whenever the tab refreshes.
#pragma once

#include "windows/bound/EControl.h"

#include <cstdint>
#include <vector>

class CWnd;
class EOwnTableEdit;

namespace tx::entry {

class ChampsPiece {
public:
    // `control` in place of `form`'s item `id`, bound to the document table's field `champ`
    // of `record`. Nothing when the form has no such item (a control of the other forms).
    template <class Control>
    void Lie(CWnd& form, Control& control, unsigned id, const char* champ, unsigned char* record) {
        if (Place(form, control, id))
            Ajoute(control, champ, record);
    }
    // The same over `length` bytes at `field`, holding a value of `type`.
    template <class Control>
    void LieOctets(CWnd& form, Control& control, unsigned id, int16_t type, unsigned char* field,
                   int length) {
        if (Place(form, control, id) && control.Bind(type, field, length))
            m_controls.push_back(&control);
    }
    // A lookup of a table of its own (transport modes ...) in place of `form`'s item `id`,
    // bound to the document table's field `champ` of `record`.
    void LieTable(CWnd& form, EOwnTableEdit& lookup, unsigned id, const char* champ,
                  unsigned char* record);
    // A control already placed and bound now edits the field `champ` of `record` instead.
    void Relie(EControl& control, const char* champ, unsigned char* record);
    // Every control shows its field again.
    void Relit();

    // A bound control announced a new value (message 2125, lParam the control): the value goes
    // into the record now, so that the reaction that follows reads it there.
    static void Valide(intptr_t control);

private:
    static bool Place(CWnd& form, CWnd& control, unsigned id);
    void Ajoute(EControl& control, const char* champ, unsigned char* record);
    static bool Bind(EControl& control, const char* champ, unsigned char* record);

    std::vector<EControl*> m_controls;
};

} // namespace tx::entry
