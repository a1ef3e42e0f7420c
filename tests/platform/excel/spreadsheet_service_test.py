#!/usr/bin/env python3
"""The spreadsheet service's helper leaves no LibreOffice behind when the program
that started it goes away: while LibreOffice is still starting (the helper's
first answer then finds no reader) and once the service is ready.
Usage: spreadsheet_service_test.py HELPER_SCRIPT. Exit 77 (skipped) without
LibreOffice or its Python bridge."""
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

SKIPPED = 77


def processes_naming(text):
    found = []
    for pid in filter(str.isdigit, os.listdir('/proc')):
        try:
            with open('/proc/%s/cmdline' % pid, 'rb') as f:
                if text.encode() in f.read():
                    found.append(int(pid))
        except OSError:
            pass
    return found


def run(helper, soffice, gone_after_ready):
    """Starts the helper as the program does (a socket pair as its input and
    output, a session of its own), lets the program go away, and returns the
    processes still running that name the helper's profile."""
    work = tempfile.mkdtemp(prefix='service-test.')
    try:
        profile, tmp = os.path.join(work, 'profile'), os.path.join(work, 'tmp')
        os.mkdir(profile)
        os.mkdir(tmp)
        ours, theirs = socket.socketpair()
        helper_process = subprocess.Popen(
            ['/usr/bin/python3', '-I', helper, soffice, profile, tmp], stdin=theirs, stdout=theirs,
            stderr=subprocess.DEVNULL, start_new_session=True)
        theirs.close()
        if gone_after_ready:
            ours.makefile('r').readline()  # the first answer: ready or not
        else:
            time.sleep(0.3)  # LibreOffice is still starting
        ours.close()
        helper_process.wait(90)
        deadline = time.monotonic() + 5
        left = processes_naming(profile)
        while left and time.monotonic() < deadline:
            time.sleep(0.1)
            left = processes_naming(profile)
        for pid in left:
            try:
                os.kill(pid, 9)
            except OSError:
                pass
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
    for name, gone_after_ready in (('the program gone while LibreOffice starts', False),
                                   ('the program gone once the service is ready', True)):
        left = run(argv[0], soffice, gone_after_ready)
        print('%s: %s' % (name, 'nothing left' if not left else 'left running: %s' % left))
        failures += bool(left)
    print('%d passed, %d failed' % (2 - failures, failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
