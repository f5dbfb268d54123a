// A small dictionary for the field tests. Table 100 "Client" (buffer 50 bytes):
//   0 Code text 10 | 10 Num long | 14 Qte double[3] | 38 Montant double | 46 Calc long (computed)
// keys: 0 "Num" on Num (duplicates allowed), 1 "Code" on Code (unique), 2 "NumCode" on Num
// then Code; link "Pays" on Num to table 200 key 0. Table 200 "Pays": 0 Id long | 4 Nom text 20.
// Table 300 "Infos", without a key (as the company's record): 0 Texte text 30.
#pragma once

#include "platform/dictionary/DDico.h"

namespace fieldtest {

inline constexpr uint32_t kClient = 100, kPays = 200, kInfos = 300;
inline constexpr uint32_t kCodeId = 101, kNumId = 102, kQteId = 103;
inline constexpr int kClientBuffer = 50;

const tx::dico::DictionaryDesc& Dictionary();
// The dictionary built over it (one per process).
const DDico& Dico();

} // namespace fieldtest
