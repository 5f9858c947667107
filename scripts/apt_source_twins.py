#!/usr/bin/python3
"""Prints, in apt's deb822 format, the deb-src twin of every enabled "deb"
entry of the machine's own apt sources: the one-line lists
(sources.list and sources.list.d/*.list) and the deb822 ones
(sources.list.d/*.sources), each with the options it has, its keyring among
them, so that a private list fetches source packages from the archives this
machine already trusts.

    apt_source_twins.py [APT-ETC-FOLDER]    (/etc/apt unless given)
"""
import glob
import os
import sys


def one_line_entries(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if words[0] != "deb":
                continue
            options = {}
            rest = words[1:]
            if rest and rest[0].startswith("["):
                text = " ".join(rest)
                inside, _, after = text[1:].partition("]")
                for option in inside.split():
                    name, _, value = option.partition("=")
                    options[name.lower()] = value
                rest = after.split()
            if len(rest) < 2:
                continue
            stanza = {"Types": "deb-src", "URIs": rest[0], "Suites": rest[1]}
            if len(rest) > 2:
                stanza["Components"] = " ".join(rest[2:])
            for name, value in options.items():
                if name == "signed-by":
                    stanza["Signed-By"] = value
                elif name in ("trusted", "check-valid-until", "allow-insecure", "allow-weak", "allow-downgrade-to-insecure"):
                    stanza[name.title()] = value
            yield stanza


def deb822_entries(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = f.read()
    for block in text.split("\n\n"):
        fields = {}
        last = None
        for line in block.splitlines():
            if line.startswith("#"):
                continue
            if line[:1] in (" ", "\t") and last:
                fields[last] += "\n" + line
                continue
            name, sep, value = line.partition(":")
            if not sep:
                continue
            last = name.strip()
            fields[last] = value.strip()
        lowered = {k.lower(): (k, v) for k, v in fields.items()}
        if "deb" not in lowered.get("types", ("", ""))[1].split():
            continue
        if lowered.get("enabled", ("", "yes"))[1].strip().lower() == "no":
            continue
        stanza = {}
        for key, value in fields.items():
            if key.lower() in ("types", "architectures", "enabled"):
                continue
            stanza[key] = value
        stanza = {"Types": "deb-src", **stanza}
        yield stanza


def main():
    etc = sys.argv[1] if len(sys.argv) > 1 else "/etc/apt"
    stanzas = []
    main_list = os.path.join(etc, "sources.list")
    paths = ([main_list] if os.path.isfile(main_list) else []) + sorted(glob.glob(os.path.join(etc, "sources.list.d", "*.list")))
    for path in paths:
        stanzas.extend(one_line_entries(path))
    for path in sorted(glob.glob(os.path.join(etc, "sources.list.d", "*.sources"))):
        stanzas.extend(deb822_entries(path))
    for stanza in stanzas:
        for key, value in stanza.items():
            print(f"{key}: {value}")
        print()
    return 0 if stanzas else 1


if __name__ == "__main__":
    sys.exit(main())
