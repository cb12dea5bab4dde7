#!/usr/bin/python3
"""Writes the portable zip so that the same files give the same bytes: each entry with the given
date and time and no times or owners of the build machine (a zip of `cmake -E tar` carries the
files' access and change times). The files lie in one folder, which unpacks as a whole.

Usage: portable_zip.py <out.zip> <YYYY-MM-DD> <folder> <file>...
"""
import sys
import zipfile
from pathlib import Path


def entry_named(name, date_time):
    entry = zipfile.ZipInfo(name, date_time=date_time)
    entry.create_system = 0  # MS-DOS attributes, as a zip made on Windows has
    return entry


def main(out, date, folder, files):
    year, month, day = (int(part) for part in date.split("-"))
    date_time = (year, month, day, 12, 0, 0)
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        # The folder's own entry, as Windows' "Compressed (zipped) folder" writes one.
        folder_entry = entry_named(folder + "/", date_time)
        folder_entry.external_attr = 0x10  # MS-DOS directory
        archive.writestr(folder_entry, b"")
        for name in files:
            entry = entry_named(f"{folder}/{Path(name).name}", date_time)
            entry.compress_type = zipfile.ZIP_DEFLATED
            archive.writestr(entry, Path(name).read_bytes())


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
