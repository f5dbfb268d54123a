// The pictures of the variant ranges and of their values as icons: the dossier's images table
// keeps a range's picture under owner kind 6 and code "Gamme<n>", a value's under kind 7 and
// code "<n><value code>". A range without a picture shows the style's folder icon.
#pragma once

#include "core/Chaine.h"

#include <QIcon>

// The icon of range n.
QIcon GetIconGamme(int range);
// The icon of a value of range n; without its own picture, the range's icon when `fallback`
// is set, else a null icon.
QIcon GetIconValeurGamme(int range, const Chaine& code, bool fallback);

class CGamme1;
// The same for the level of a values table: its icon, a value's, and its current value's (with
// no current record, the level's icon when `fallback`, else a null icon).
QIcon GetIconNiveau(const CGamme1& values);
QIcon GetIconValeur(const CGamme1& values, const Chaine& code, bool fallback);
QIcon GetIconCourant(const CGamme1& values, bool fallback);
