// Small text helpers the table classes share: key values padded to their width, bounds of
// filter records, case-insensitive order, the characters of generated codes and the time stamp
// of a record.
#pragma once

#include "platform/dictionary/RecordView.h"

#include <cstring>
#include <string>
#include <string_view>

// `value` cut or zero-padded to `width` bytes, as keys hold it.
std::string KeyText(std::string_view value, size_t width);

// The text of a zero-terminated record field, without the zeros that pad it.
inline std::string_view TexteChampZ(std::string_view field) {
    return field.substr(0, field.find('\0'));
}

// The text of a zero-terminated bound field of a filter record.
template <size_t N> std::string_view Borne(const char (&field)[N]) {
    return std::string_view(field, strnlen(field, N));
}

// The order of two Windows-1252 texts, ignoring case.
int CompareSansCasse(std::string_view a, std::string_view b);

// A character of a code built from a label: digits and letters (in capitals) stay, anything
// else becomes '0'.
char CaractereCode(char c);

// The local time now, as records stamp it.
tx::dico::RecTime HeureCourante();
