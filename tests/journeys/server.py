"""A database server of the journey's own: the tests' throwaway PostgreSQL cluster, run by its
program (`pgcluster`, $TARLENIX_PGCLUSTER), stopped and removed when the journey ends.

with Server() as server:
    j.start(dossier, env=server.env)     # the programs reach it through its service file
    server.restart()                     # every connection cut, the data kept
"""

import os
import subprocess
import time

from journey import JourneyFailed, WAIT


class Server:
    def __init__(self):
        self.program = os.path.abspath(os.environ.get("TARLENIX_PGCLUSTER", ""))
        self.process = None
        self.env = {}
        self.service = None

    def __enter__(self):
        if not os.access(self.program, os.X_OK):
            raise JourneyFailed(f"no cluster program (TARLENIX_PGCLUSTER={self.program!r})")
        self.process = subprocess.Popen([self.program], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        for line in iter(self.process.stdout.readline, ""):
            line = line.strip()
            if line == "ready":
                break
            name, _, value = line.partition("=")
            if name == "PGSERVICEFILE":
                self.env["PGSERVICEFILE"] = value
            elif name == "SERVICE":
                self.service = value
        if "PGSERVICEFILE" not in self.env or self.service is None:
            raise JourneyFailed("the database server did not start")
        return self

    def __exit__(self, *_):
        if self.process is not None:
            self.process.stdin.close()
            try:
                self.process.wait(WAIT)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return False

    def location(self, schema):
        return f"pgsql:{self.service}/{schema}"

    def restart(self):
        """Restarts the server as a site's restarts: every connection is cut."""
        self._ask("restart")

    def _ask(self, command):
        began = time.monotonic()
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != "done":
            raise JourneyFailed(f"the server did not {command} ({answer!r}, "
                                f"{time.monotonic() - began:.1f} s)")
