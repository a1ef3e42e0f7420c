"""A seeded LibreOffice profile for the test scripts, as the program seeds its own
(platform/excel/OfficeProfile.h): a new profile is a first start to LibreOffice,
which then runs its graphics render tests and the work of an upgrade before it
converts anything, and a `--convert-to` run never records that it ran. A profile
that records the installed version (ooSetupLastVersion) starts in a fraction of
the time.
"""
import os
import re
import shutil

_versions = {}


def installed_version(soffice=None):
    """The product version ("7.4") of the LibreOffice of `soffice` (default: the
    one on PATH), or None."""
    soffice = soffice or shutil.which('soffice')
    if not soffice:
        return None
    layer = os.path.join(os.path.dirname(os.path.realpath(soffice)), '..', 'share', 'registry', 'main.xcd')
    if layer not in _versions:
        try:
            with open(layer, encoding='utf-8') as f:
                match = re.search(r'<prop oor:name="ooSetupVersion"[^>]*>\s*<value>([0-9][0-9.]*)</value>', f.read())
            _versions[layer] = match.group(1) if match else None
        except OSError:
            _versions[layer] = None
    return _versions[layer]


def seed(profile, soffice=None):
    """Seeds the profile folder `profile` (made owner-only) unless it holds settings already."""
    user = os.path.join(profile, 'user')
    os.makedirs(user, mode=0o700, exist_ok=True)
    settings = os.path.join(user, 'registrymodifications.xcu')
    version = installed_version(soffice)
    if os.path.exists(settings) or not version:
        return
    with open(settings + '.part', 'w', encoding='utf-8') as f:
        f.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                '<oor:items xmlns:oor="http://openoffice.org/2001/registry" '
                'xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">\n'
                '<item oor:path="/org.openoffice.Setup/Product"><prop oor:name="ooSetupLastVersion" oor:op="fuse">'
                '<value>%s</value></prop></item>\n</oor:items>\n' % version)
    os.replace(settings + '.part', settings)


def private_profile(profile):
    """Where to put the profile meant for `profile`, so that no other account
    can compute the name of LibreOffice's single-instance pipe from its path:
    in a folder of a random name inside an owner-only folder beside it (which
    nobody else can list, even where its own folder lists to anyone).
    LibreOffice gets it in its environment (office_environment), never on its
    command line."""
    import secrets
    import tempfile
    parent = os.path.dirname(os.path.abspath(profile))
    os.makedirs(parent, exist_ok=True)
    holder = tempfile.mkdtemp(prefix='office-', dir=parent)  # mode 0700
    folder = os.path.join(holder, secrets.token_hex(16))
    os.mkdir(folder, 0o700)
    return os.path.join(folder, os.path.basename(profile))


def office_environment(profile, env=None):
    """The environment of a LibreOffice with `profile`: the profile's URL in
    UserInstallation, which no other account can read, unlike a command line."""
    env = dict(os.environ if env is None else env)
    env['UserInstallation'] = 'file://' + os.path.abspath(profile)
    return env


def office_pipe(prefix):
    """A UNO pipe name nobody else can guess."""
    import secrets
    return '%s_%s' % (prefix, secrets.token_hex(16))
