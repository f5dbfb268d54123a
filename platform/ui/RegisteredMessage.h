// Messages registered by name: the same name gives the same number for the whole process, taken
// from the range above the fixed messages, so that windows of separate libraries agree on a
// message without sharing a header.
#pragma once

#include "platform/ui/UiTypes.h"

UINT RegisterWindowMessage(const char* name);
