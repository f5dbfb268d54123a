"""The records of a dossier, read from its database once the program has quit, or from the
database server a dossier lies on.

A table is stored one row per record (`t<number>`, the record's bytes in `rec`); the fields are
decoded by the layouts of the dictionary sources (dictionary/<Table>.tbl), so a journey names
tables and fields as the program does.
"""

import re
import sqlite3
import struct
import subprocess
from pathlib import Path

_FORMATS = {"short": "<h", "ushort": "<H", "long": "<i", "ulong": "<I", "int64": "<q",
            "double": "<d", "float": "<f", "byte": "<B", "sbyte": "<b", "flag": "<B"}


class Layout:
    def __init__(self, path):
        self.number = None
        self.name = None
        self.fields = {}
        for line in Path(path).read_text(encoding="utf-8").splitlines():
            words = line.split()
            if len(words) >= 3 and words[0] == "table":
                self.number, self.name = int(words[1]), words[2]
            elif len(words) >= 6 and words[0] == "field":
                offset, width, kind = int(words[1]), int(words[2]), words[3]
                self.fields[words[5]] = (offset, width, kind)

    def decode(self, record):
        values = {}
        for name, (offset, width, kind) in self.fields.items():
            raw = record[offset:offset + width]
            if len(raw) < width:
                continue
            if kind in ("text", "fixedtext"):
                values[name] = raw.split(b"\0", 1)[0].decode("cp1252")
            elif kind in _FORMATS and struct.calcsize(_FORMATS[kind]) == width:
                values[name] = struct.unpack(_FORMATS[kind], raw)[0]
            else:
                values[name] = raw
        return values


class _Records:
    """The tables of a dossier by their dictionary names; `rows` reads a table's records."""

    def __init__(self, source):
        self.layouts = {}
        for tbl in sorted((Path(source) / "dictionary").glob("*.tbl")):
            layout = Layout(tbl)
            if layout.number is not None:
                self.layouts[layout.name] = layout

    def records(self, table):
        """Every record of the table (by its dictionary name), as {field: value}, in the order
        they were written."""
        layout = self.layouts[table]
        return [layout.decode(row) for row in self.rows(table)]


class ServerDossier(_Records):
    """The tables of a dossier on a database server, at its location "pgsql:<service>/<schema>",
    read with the server's own client (`env` names the service file)."""

    def __init__(self, location, source, env):
        super().__init__(source)
        found = re.fullmatch(r"pgsql:([A-Za-z0-9_.-]+)/([a-z_][a-z0-9_]*)", location)
        if found is None:
            raise ValueError(f"not a server location: {location!r}")
        self.service, self.schema = found.groups()
        self.env = env

    def rows(self, table):
        number = self.layouts[table].number
        query = (f"SELECT encode(rec, 'hex') FROM {self.schema}.t{number} ORDER BY pos"
                 if self._has(f"t{number}") else "SELECT 1 WHERE false")
        return [bytes.fromhex(line) for line in self._psql(query).split()]

    def _has(self, name):
        return self._psql("SELECT count(*) FROM pg_tables WHERE schemaname = "
                          f"'{self.schema}' AND tablename = '{name}'").strip() == "1"

    def _psql(self, query):
        result = subprocess.run(["psql", f"service={self.service}", "-X", "-A", "-t", "-q",
                                 "-v", "ON_ERROR_STOP=1", "-c", query],
                                env=self.env, capture_output=True, text=True)
        if result.returncode != 0:
            raise RuntimeError(f"psql: {result.stderr.strip()}")
        return result.stdout


class Dossier(_Records):
    """The database of the dossier in folder (the folder the dossier file is in)."""

    def __init__(self, folder, source):
        super().__init__(source)
        folder = Path(folder)
        databases = sorted(folder.glob("*.0/*.db"))
        if not databases:
            raise FileNotFoundError(f"no database in {folder}")
        self.path = databases[0]

    def rows(self, table):
        """The stored bytes of every record of the table, in the order they were written: for a
        record whose layout the dictionary does not describe field by field."""
        number = self.layouts[table].number
        uri = f"file:{self.path}?mode=ro"
        with sqlite3.connect(uri, uri=True) as db:
            exists = db.execute("SELECT 1 FROM sqlite_master WHERE name = ?",
                                (f"t{number}",)).fetchone()
            if not exists:
                return []
            rows = db.execute(f"SELECT rec FROM t{number} ORDER BY pos").fetchall()
        return [bytes(row[0]) for row in rows]
