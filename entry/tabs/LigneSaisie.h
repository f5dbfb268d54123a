// The typing line of an editable combo of a document tab.
#pragma once

#include "platform/ui/Controls.h"

#include <QComboBox>
#include <QLineEdit>

namespace tx::entry {

// Null for a combo the user only chooses in.
inline QLineEdit* LigneSaisie(const CComboBox& combo) {
    auto* box = qobject_cast<QComboBox*>(combo.GetWidget());
    return box != nullptr ? box->lineEdit() : nullptr;
}

} // namespace tx::entry
