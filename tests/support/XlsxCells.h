// Reading back the cells of an Excel workbook through Python's zip and XML readers (readers
// independent of the one that wrote it): each cell's reference ("B3") and text, the shared
// strings resolved; a number cell as its value and number format ("3932.58 [#,##0.00]", a date
// as its day number: "46084 [dd/mm/yyyy]").
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace tx::test {

inline std::map<std::string, std::string> XlsxCells(const std::filesystem::path& book,
                                                    int sheet = 1) {
    static constexpr const char* kScript = R"(
import sys, zipfile, xml.etree.ElementTree as ET
m = '{http://schemas.openxmlformats.org/spreadsheetml/2006/main}'
book = zipfile.ZipFile(sys.argv[1])
shared = []
if 'xl/sharedStrings.xml' in book.namelist():
    for si in ET.fromstring(book.read('xl/sharedStrings.xml')).iter(m + 'si'):
        shared.append(''.join(t.text or '' for t in si.iter(m + 't')))
formats = {0: 'General', 1: '0', 2: '0.00', 3: '#,##0', 4: '#,##0.00'}
styles = ET.fromstring(book.read('xl/styles.xml'))
for f in styles.iter(m + 'numFmt'):
    formats[int(f.get('numFmtId'))] = f.get('formatCode')
cellFormats = [int(x.get('numFmtId', 0)) for x in styles.find(m + 'cellXfs').iter(m + 'xf')]
out = open(sys.argv[3], 'w', encoding='utf-8')
for c in ET.fromstring(book.read('xl/worksheets/sheet' + sys.argv[2] + '.xml')).iter(m + 'c'):
    v = c.find(m + 'v')
    text = '' if v is None else shared[int(v.text)] if c.get('t') == 's' else v.text
    if v is not None and c.get('t') in (None, 'n'):
        text += ' [' + formats.get(cellFormats[int(c.get('s', 0))], '?') + ']'
    out.write(c.get('r') + '\t' + text.replace('\n', ' ') + '\n')
)";
    const std::filesystem::path script = book.string() + ".read.py";
    const std::filesystem::path cells = book.string() + ".cells.txt";
    std::ofstream(script) << kScript;
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + book.string() +
                                "' " + std::to_string(sheet) + " '" + cells.string() + "'";
    std::map<std::string, std::string> read;
    if (std::system(command.c_str()) == 0) {
        std::ifstream in(cells);
        for (std::string line; std::getline(in, line);)
            if (const size_t tab = line.find('\t'); tab != std::string::npos)
                read[line.substr(0, tab)] = line.substr(tab + 1);
    }
    std::filesystem::remove(script);
    std::filesystem::remove(cells);
    return read;
}

} // namespace tx::test
