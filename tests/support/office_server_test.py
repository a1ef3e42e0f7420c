#!/usr/bin/env python3
"""The tests' office server keeps its LibreOffice's pipes out of the shared
/tmp: while it runs, the UNO pipe its LibreOffice's command line names is in
the server's own tmp/ (owner-only) and not in /tmp, and a workbook in a
folder of the shared /tmp still converts, its PDF where the client asked.
Usage: office_server_test.py. Exit 77 (skipped) without LibreOffice or its
Python bridge, or where the machine refuses an account a user namespace."""
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'platform', 'excel', 'crypto'))
import office_client  # noqa: E402  (a one-sheet workbook to convert)
import office_profile  # noqa: E402

SKIPPED = 77
SERVER = os.path.join(HERE, 'office_server.py')


def group_pipes(group):
    """The UNO pipe names on the command lines of process group `group`."""
    names = []
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open('/proc/%s/stat' % pid) as f:
                if int(f.read().rsplit(')', 1)[1].split()[2]) != group:
                    continue
            with open('/proc/%s/cmdline' % pid, 'rb') as f:
                names += re.findall(r'--accept=pipe,name=([^;\x00]+)', f.read().decode('utf-8', 'replace'))
        except (OSError, IndexError, ValueError):
            pass
    return names


def own_entry(path):
    """Whether `path` is there and this account's (another account's listener
    under the name, as a test of a second account binds, is not the server's)."""
    try:
        return os.lstat(path).st_uid == os.getuid()
    except OSError:
        return False


def main():
    missing = office_profile.private_tmp_missing()
    if missing:
        print('%s: skipped' % missing)
        return SKIPPED
    root = tempfile.mkdtemp(prefix='office-server-test.')
    shared = tempfile.mkdtemp(prefix='office-server-test.', dir='/tmp')
    socket_path = os.path.join(root, 'socket')
    failures = []
    try:
        if subprocess.run(['/usr/bin/python3', SERVER, 'start', socket_path, root]).returncode != 0:
            print('the server did not start')
            return 1
        with open(os.path.join(root, 'server.pid')) as f:
            group = int(f.read())
        pipes = group_pipes(group)
        if not pipes:
            failures.append('no LibreOffice of the server found')
        for name in pipes:
            socket_name = 'OSL_PIPE_%d_%s' % (os.getuid(), name)
            if own_entry(os.path.join('/tmp', socket_name)):
                failures.append('its pipe %s is in /tmp' % name)
            private = os.path.join(root, 'tmp', socket_name)
            if not os.path.exists(private) or not stat.S_ISSOCK(os.lstat(private).st_mode):
                failures.append('its pipe %s is not in its own tmp/' % name)
        own = os.path.join(root, 'tmp')
        if not os.path.isdir(own) or stat.S_IMODE(os.lstat(own).st_mode) != 0o700:
            failures.append('its tmp/ is not owner-only')
        book, pdf = os.path.join(shared, 'book.xlsx'), os.path.join(shared, 'book.pdf')
        office_client.make(book, 'FROM THE SHARED TMP')
        converted = subprocess.run(['/usr/bin/python3', SERVER, 'convert', socket_path, book, pdf])
        text = subprocess.run(['pdftotext', pdf, '-'], capture_output=True, text=True).stdout \
            if os.path.exists(pdf) else ''
        if converted.returncode != 0 or 'FROM THE SHARED TMP' not in text:
            failures.append('a workbook in the shared /tmp did not convert')
    finally:
        subprocess.run(['/usr/bin/python3', SERVER, 'stop', socket_path, root])
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(shared, ignore_errors=True)
    for failure in failures:
        print('FAILED: ' + failure)
    print('passed' if not failures else '%d failed' % len(failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
