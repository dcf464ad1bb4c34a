#!/usr/bin/env python3
"""Runs check_layering.py on small trees written to a temporary folder."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_layering.py")

TABLE = """framework: platform
platform:
host/core: framework platform
"""

SOURCES = {
    "platform/sound.h": "",
    "framework/records.h": '#include "platform/sound.h"\n',
    "host/core/host.h": '#include "framework/records.h"\n#include "log.h"\n',
    "host/core/log.h": "",
}


def run(table, sources):
    with tempfile.TemporaryDirectory() as top:
        doc = "# Architecture\n\n```rooms\n" + table + "```\n" if table is not None else "# Architecture\n"
        files = dict(sources, **{"ARCHITECTURE.md": doc})
        for path, text in files.items():
            os.makedirs(os.path.join(top, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(top, path), "w") as f:
                f.write(text)
        result = subprocess.run([sys.executable, SCRIPT, top], capture_output=True, text=True)
        return result.returncode, result.stderr


class CheckLayering(unittest.TestCase):
    def test_a_tree_that_keeps_the_table_passes(self):
        self.assertEqual(run(TABLE, SOURCES), (0, ""))

    def test_faults_name_the_file_line_and_edge(self):
        cases = [
            ("an include up the layers",
             TABLE, {"platform/sound.h": '\n#include "host/core/log.h"\n'},
             "platform/sound.h:2: platform includes host/core (host/core/log.h)"),
            ("a room missing from the table",
             TABLE, {"host/sound/mixer.cpp": '#include "platform/sound.h"\n'},
             "host/sound/mixer.cpp: host/sound is a room the rooms block of ARCHITECTURE.md does not list"),
            ("an include that names no file",
             TABLE, {"host/core/host.cpp": '#include "host/core/gone.h"\n'},
             'host/core/host.cpp:1: #include "host/core/gone.h" names no file'),
            ("a room listed twice",
             TABLE + "platform: host/core\n", {},
             "platform is listed twice"),
            ("a cycle in the table",
             TABLE.replace("platform:\n", "platform: host/core\n"), {},
             "cycle: framework -> platform -> host/core -> framework"),
            ("a table naming an unknown room",
             TABLE + "art: paint\n", {},
             "ARCHITECTURE.md:7: art may include paint, which is no room of the table"),
            ("no rooms block", None, {}, "no closed ```rooms block"),
        ]
        for name, table, extra, message in cases:
            with self.subTest(name):
                code, errors = run(table, dict(SOURCES, **extra))
                self.assertEqual(code, 1)
                self.assertIn(message, errors)

    def test_a_tolerated_cycle_passes_and_only_its_rooms(self):
        table = TABLE.replace("platform:\n", "platform: framework\n")
        self.assertEqual(run(table + "tolerated cycle: framework platform\n", SOURCES), (0, ""))
        code, errors = run(table + "tolerated cycle: framework host/core\n", SOURCES)
        self.assertIn("cycle: framework -> platform -> framework", errors)


if __name__ == "__main__":
    unittest.main()
