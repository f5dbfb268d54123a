// A telephone number edited straight in a fixed-size text field of a record buffer (the
// dossier's numbers on the company sheet and in the new-dossier wizard), without a data
// control. The owner keeps the buffer alive as long as the edit stays bound to it.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"

namespace tx::shell {

class PhoneEdit : public CEdit {
public:
    // Binds the edit to `size` bytes, the terminating zero included. When the edit exists it
    // shows the field's text (up to its first zero byte) and takes at most size - 1
    // characters; before that the field is only remembered.
    void BindToBuffer(char* field, unsigned size);
    // Copies the validated text into the bound field, padded with zero bytes (a longer text is
    // cut to size - 1 characters and ended by a zero byte).
    bool Validate(const Chaine& text);

protected:
    // The edit validates its text when the user leaves it.
    QWidget* CreateWidget(QWidget* parent) override;

private:
    char* m_field = nullptr;
    unsigned m_size = 0;
};

} // namespace tx::shell
