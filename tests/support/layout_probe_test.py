#!/usr/bin/env python3
"""The layout probe runs its LibreOffice with a /tmp of its own, yet reaches every
path its jobs file names wherever it lies in the shared /tmp: a workbook in a
folder of its own there opens and is checked, and the copies a case keeps (the
workbook, a sheet alone) are left at the paths the case gives, in folders the
probe makes.
Usage: layout_probe_test.py. Exit 77 (skipped) without LibreOffice or its Python
bridge, or where the machine refuses an account a user namespace (the probe then
runs in the shared /tmp)."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'platform', 'excel', 'crypto'))
import office_client  # noqa: E402  (a one-sheet workbook to check)
import office_profile  # noqa: E402

SKIPPED = 77
PROBE = os.path.join(HERE, 'layout_probe.py')


def probe_from_shared_tmp():
    """The faults of one probe run whose workbook and kept copies lie in folders of
    their own right under the shared /tmp (its jobs file and profile where the test
    runs)."""
    work = tempfile.mkdtemp(prefix='layout-probe-test.')
    books = tempfile.mkdtemp(prefix='layout-probe-test.', dir='/tmp')
    paper = tempfile.mkdtemp(prefix='layout-probe-test.', dir='/tmp')
    failures = []
    try:
        book = os.path.join(books, 'book.xlsx')
        office_client.make(book, 'FROM THE SHARED TMP')
        kept, sheet = os.path.join(paper, 'paper', 'book.xlsx'), os.path.join(paper, 'paper', 'Sheet1.ods')
        jobs = os.path.join(work, 'layout-jobs.json')
        with open(jobs, 'w', encoding='utf-8') as f:
            json.dump({'cases': [{'name': 'shared-tmp', 'workbook': book, 'password': '', 'sheets': {},
                                  'everySheet': True, 'keep': kept,
                                  'keepSheets': [{'sheet': 'Sheet1', 'path': sheet}]}]}, f)
        probe = subprocess.run(['/usr/bin/python3', PROBE, jobs, os.path.join(work, 'layout-profile')],
                               capture_output=True, text=True, timeout=600)
        if probe.returncode != 0:
            failures.append('the probe failed (exit status %d): %s' % (probe.returncode, probe.stderr.strip()))
        else:
            cases = json.loads(probe.stdout)['cases']
            if [c['faults'] for c in cases] != [[]]:
                failures.append('the workbook was not checked as it is: %s' % cases)
        failures += ['no kept copy at %s' % path for path in (kept, sheet)
                     if not os.path.isfile(path) or os.path.getsize(path) == 0]
    finally:
        for folder in (work, books, paper):
            shutil.rmtree(folder, ignore_errors=True)
    return failures


def main():
    missing = office_profile.private_tmp_missing()
    if missing:
        print(missing + ': skipped')
        return SKIPPED
    failures = probe_from_shared_tmp()
    print('\n'.join(['FAILED: ' + f for f in failures] + ['%d failed' % len(failures) if failures else 'passed']))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
