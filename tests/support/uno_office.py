"""A headless LibreOffice of the test scripts' own, driven over UNO.

Shared by the scripts that ask LibreOffice where it places shapes and what it reads
(tests/support/layout_probe.py, tests/platform/excel/clients/office_probe.py). Needs
Debian's /usr/bin/python3, which has the uno module.
"""
import os
import subprocess
import sys
import time

import uno
from com.sun.star.beans import PropertyValue

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import office_profile  # noqa: E402

POINT = 2540.0 / 72  # 1/100 mm per point


def prop(name, value):
    p = PropertyValue()
    p.Name = name
    p.Value = value
    return p


def start(profile, pipe_prefix, paths=()):
    """Starts LibreOffice with its own profile folder and answers (process, desktop,
    inside): `inside` gives the path by which this process and LibreOffice reach a
    path given from outside (one named in a file this script read), `paths` and
    the script's arguments keep their own (see office_profile.enter_private_tmp).

    Exits the script with status 2 when LibreOffice does not answer in time."""
    pipe = office_profile.office_pipe(pipe_prefix)
    profile = office_profile.private_profile(profile)
    # LibreOffice's pipes, and this process's connection to them, in a /tmp of their own.
    inside = office_profile.enter_private_tmp(office_profile.private_tmp(profile), paths=paths,
                                              log=lambda text: print(text, file=sys.stderr))
    office_profile.seed(profile)
    proc = subprocess.Popen(['soffice', '--headless', '--invisible', '--norestore', '--nologo',
                             '--accept=pipe,name=%s;urp;' % pipe],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=office_profile.office_environment(profile))
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstanceWithContext('com.sun.star.bridge.UnoUrlResolver', local)
    deadline = time.time() + 400
    while time.time() < deadline:
        try:
            ctx = resolver.resolve('uno:pipe,name=%s;urp;StarOffice.ComponentContext' % pipe)
            return proc, ctx.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', ctx), inside
        except Exception:
            time.sleep(0.2)
    proc.kill()
    sys.exit(2)
