#!/usr/bin/env python3
"""The spreadsheet service's helper leaves no LibreOffice behind when the program
that started it goes away (while LibreOffice is still starting, the helper's
first answer then finding no reader, and once the service is ready) and when
the helper itself is killed.
Usage: spreadsheet_service_test.py HELPER_SCRIPT. Exit 77 (skipped) without
LibreOffice or its Python bridge."""
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SKIPPED = 77


def group_members(group):
    """The live processes of process group `group`."""
    found = []
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open('/proc/%s/stat' % pid) as f:
                fields = f.read().rsplit(')', 1)[1].split()
            if int(fields[2]) == group and fields[0] != 'Z':
                found.append(int(pid))
        except (OSError, IndexError, ValueError):
            pass
    return found


def run(helper, soffice, how):
    """Starts the helper as the program does (a socket pair as its input and
    output, a group of its own, what to run on its first line), ends it as
    `how` says and returns the processes of its group still running."""
    work = tempfile.mkdtemp(prefix='service-test.')
    try:
        profile, tmp = os.path.join(work, 'profile'), os.path.join(work, 'tmp')
        os.mkdir(profile)
        os.mkdir(tmp)
        ours, theirs = socket.socketpair()
        helper_process = subprocess.Popen(
            ['/usr/bin/python3', '-I', helper], stdin=theirs, stdout=theirs,
            stderr=subprocess.DEVNULL, start_new_session=True)
        theirs.close()
        ours.sendall((json.dumps({'soffice': soffice, 'profile': profile, 'tmp': tmp}) + '\n').encode())
        group = helper_process.pid
        if how == 'starting':
            time.sleep(0.3)  # LibreOffice is still starting
            ours.close()
        else:
            ours.makefile('r').readline()  # the first answer: ready or not
            if how == 'ready':
                ours.close()
            else:
                helper_process.kill()  # the helper killed; the program still there
        helper_process.wait(90)
        deadline = time.monotonic() + 5
        left = group_members(group)
        while left and time.monotonic() < deadline:
            time.sleep(0.1)
            left = group_members(group)
        for pid in left:
            try:
                os.kill(pid, 9)
            except OSError:
                pass
        ours.close()
        return left
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main(argv):
    soffice = shutil.which('soffice')
    if soffice is None or subprocess.run(['/usr/bin/python3', '-c', 'import uno'],
                                         stderr=subprocess.DEVNULL).returncode != 0:
        print('LibreOffice or its Python bridge missing: skipped')
        return SKIPPED
    failures = 0
    cases = (('the program gone while LibreOffice starts', 'starting'),
             ('the program gone once the service is ready', 'ready'),
             ('the helper killed once the service is ready', 'helper-killed'))
    for name, how in cases:
        left = run(argv[0], soffice, how)
        print('%s: %s' % (name, 'nothing left' if not left else 'left running: %s' % left))
        failures += bool(left)
    print('%d passed, %d failed' % (len(cases) - failures, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
