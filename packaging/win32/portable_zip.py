#!/usr/bin/python3
"""Writes the portable zip so that the same files give the same bytes: each entry with the given
date and time and no times or owners of the build machine (a zip of `cmake -E tar` carries the
files' access and change times).

Usage: portable_zip.py <out.zip> <YYYY-MM-DD> <file>...
"""
import sys
import zipfile
from pathlib import Path


def main(out, date, files):
    year, month, day = (int(part) for part in date.split("-"))
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in files:
            entry = zipfile.ZipInfo(Path(name).name, date_time=(year, month, day, 12, 0, 0))
            entry.create_system = 0  # MS-DOS attributes, as a zip made on Windows has
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, Path(name).read_bytes())


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3:])
