// Wildcard matching on zero-terminated texts (the Chaine forms are members of Chaine).
#pragma once

#include "core/Chaine.h"

// The number of characters of text the pattern matched, 0 for no match (a match of nothing
// counts as none). With wholeText false the pattern only has to match a beginning of the
// text. captures, when given, receives at its front the texts taken by the '*' elements, in
// pattern order.
int MatchWildcard(const char* text, const char* pattern, bool noCase, bool wholeText,
                  PTableau<Chaine>* captures);
