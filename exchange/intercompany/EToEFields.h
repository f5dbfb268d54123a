// The field rules of the exchanged documents file: a record written into an element as one
// child per non-empty stored field (arrays as a "TAB" group of indexed elements), and read back
// field by field, a field without an element keeping its value.
#pragma once

#include "platform/xml/XmlTree.h"

#include <cstdint>
#include <set>

class DRubricTable;
class EDataTable;

namespace tx::exchange {

void WriteFieldsToXml(const unsigned char* record, const DRubricTable& rubric,
                      tx::xml::XmlNode& element, const std::set<uint32_t>& exclusions,
                      EDataTable* blobs);
void ReadFieldsFromXml(const tx::xml::XmlNode& element, unsigned char* record,
                       const DRubricTable& rubric, EDataTable* blobs);

} // namespace tx::exchange
