#include "doclists/lines/CLigneHisto.h"

#include "doclists/lines/HistoriqueView.h"

// Adds the view's criteria to the base filter, which is asked first.
bool CLigneHisto::IsInFilter() {
    return CLigne::IsInFilter() && m_view.Keeps(Rec());
}
