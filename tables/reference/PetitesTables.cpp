// Reference tables that only open their file.
#include "tables/reference/PetitesTables.h"

#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/ModeTransport.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/NatTrans.h"
#include "dictionary/rec/Unite.h"

CUnite::CUnite() : GDataTable(int(tx::rec::Unite::kTable)) {}

CLocalisation::CLocalisation() : GDataTable(int(tx::rec::Localisation::kTable)) {}

CNAF::CNAF() : GDataTable(int(tx::rec::NAF::kTable)) {}

CCNC8::CCNC8() : GDataTable(int(tx::rec::CNC8::kTable)) {}

CDEEE::CDEEE() : GDataTable(int(tx::rec::DEEE::kTable)) {
    ReadBlobs(true);
}

CModeTransport::CModeTransport() : EDataTable(int(tx::rec::ModeTransport::kTable)) {}

CNatTrans::CNatTrans() : EDataTable(int(tx::rec::NatTrans::kTable)) {}
