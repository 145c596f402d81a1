"""Packs the Windows package's folder into its zip, the same bytes from every
build of one commit, and writes the zip's checksum beside it.

    python3 pack_zip.py FOLDER ZIP SOURCE_DATE_EPOCH SUMS

The zip holds FOLDER (its name as the zip's one folder) and everything in it,
in the order of their paths, each folder before what it holds. Every entry
carries the time SOURCE_DATE_EPOCH (seconds since 1970, read as UTC; 1980,
the first time a zip can hold, when earlier) and Windows' attributes only
(a folder or a file, no owner, no permissions of the build machine), and no
extra field. SUMS gets the zip's SHA-256 in the form `sha256sum -c` reads.
Each file is written beside its place and renamed into it: never half-written.
"""
import hashlib
import os
import sys
import time
import zipfile

FIRST_ZIP_TIME = 315532800  # 1980-01-01 00:00 UTC
MSDOS = 0
MSDOS_FOLDER = 0x10


def entry(name, epoch):
    info = zipfile.ZipInfo(name, date_time=time.gmtime(max(epoch, FIRST_ZIP_TIME))[:6])
    info.create_system = MSDOS
    info.external_attr = MSDOS_FOLDER if name.endswith('/') else 0
    info.compress_type = zipfile.ZIP_STORED if name.endswith('/') else zipfile.ZIP_DEFLATED
    return info


def entries(folder):
    """(name in the zip, path on disk or None for a folder), sorted by name."""
    top = os.path.basename(os.path.normpath(folder))
    found = [(top + '/', None)]
    for root, dirs, files in os.walk(folder):
        relative = os.path.relpath(root, folder)
        prefix = top + '/' if relative == '.' else top + '/' + relative.replace(os.sep, '/') + '/'
        found += [(prefix + d + '/', None) for d in dirs]
        found += [(prefix + f, os.path.join(root, f)) for f in files]
    return sorted(found)


def pack(folder, zip_path, epoch):
    partial = zip_path + '.partial'
    with zipfile.ZipFile(partial, 'w') as archive:
        for name, path in entries(folder):
            data = b''
            if path is not None:
                with open(path, 'rb') as f:
                    data = f.read()
            archive.writestr(entry(name, epoch), data, compresslevel=9)
    os.replace(partial, zip_path)


def write_sums(zip_path, sums_path):
    with open(zip_path, 'rb') as f:
        digest = hashlib.sha256(f.read()).hexdigest()
    partial = sums_path + '.partial'
    with open(partial, 'w', newline='\n') as f:
        f.write(f'{digest}  {os.path.basename(zip_path)}\n')
    os.replace(partial, sums_path)


def main(argv):
    if len(argv) != 5 or not argv[3].isdigit():
        sys.exit('usage: pack_zip.py FOLDER ZIP SOURCE_DATE_EPOCH SUMS')
    folder, zip_path, epoch, sums_path = argv[1], argv[2], int(argv[3]), argv[4]
    pack(folder, zip_path, epoch)
    write_sums(zip_path, sums_path)


if __name__ == '__main__':
    main(sys.argv)
