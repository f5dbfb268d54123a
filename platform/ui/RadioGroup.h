// Radio groups of a dialog. The radio buttons a template creates are exclusive among all the
// radios of their window; a group made here makes its buttons exclusive among themselves only,
// so that a window can hold several independent choices.
#pragma once

#include <initializer_list>

class CWnd;

// Makes the radio buttons `ids` of `parent` one group of their own (ids that are no radio button
// of the window are passed over).
void GroupRadioButtons(CWnd& parent, std::initializer_list<unsigned> ids);
