#!/usr/bin/env python3
"""Share of the NEC codes in collections of remote files that the importer takes.

    python3 scripts/nec-share.py ZENTROLA-CLI FOLDER...

A decoder of its own (written apart from the program's, and more lenient)
finds the NEC codes in the Flipper .ir files, LIRC definitions and Linux
keymaps under the folders: parsed NEC/NECext signals, raw signals holding a
NEC frame (lead-in 7-11 ms / 3.5-5.5 ms, 32 bits, marks 250-1000 us, any
carrier from 30 to 60 kHz), NEC LIRC remotes and nec keymap protocols. Then
`zentrola-cli import` reads each file and the script prints how many of those
codes it imported (per file, at most as many as were found there), the
warnings, and why it refused the rest.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile


def flipper_found(text):
    found = 0
    for block in re.split(r"^\s*#.*$", text, flags=re.M):
        fields = {}
        for line in block.splitlines():
            if ":" in line:
                key, value = line.split(":", 1)
                fields[key.strip().lower()] = value.strip()
        if "name" not in fields:
            continue
        if fields.get("type", "").lower() == "parsed":
            found += fields.get("protocol", "").lower() in ("nec", "necext")
        elif fields.get("type", "").lower() == "raw":
            try:
                carrier = float(fields.get("frequency", "38000"))
                data = [float(x) for x in fields.get("data", "").split()]
            except ValueError:
                continue
            found += 30000 <= carrier <= 60000 and raw_is_nec(data)
    return found


def raw_is_nec(d):
    for i in range(0, len(d) - 67, 2):
        if 7000 <= d[i] <= 11000 and 3500 <= d[i + 1] <= 5500:
            bits = d[i + 2:i + 2 + 64]
            marks, spaces = bits[0::2], bits[1::2]
            if all(250 <= m <= 1000 for m in marks) and all(250 <= s <= 2600 for s in spaces) \
                    and 250 <= d[i + 66] <= 1000 and (i + 68 >= len(d) or d[i + 67] > 2600):
                return True
    return False


def lirc_found(text):
    found = 0
    for remote in re.findall(r"begin\s+remote(.*?)end\s+remote", text, flags=re.S | re.I):
        header = remote.split("begin codes")[0] if "begin codes" in remote else remote.split("begin raw_codes")[0]
        flags = re.search(r"^\s*flags\s+(\S+)", header, flags=re.M | re.I)
        flags = flags.group(1).upper().split("|") if flags else []
        numbers = dict((k.lower(), v) for k, v in re.findall(r"^\s*(\w+)\s+(\S+)\s*$", header, flags=re.M))
        pairs = dict((k.lower(), (float(a), float(b)))
                     for k, a, b in re.findall(r"^\s*(\w+)\s+(\d+)\s+(\d+)\s*$", header, flags=re.M))
        if "RAW_CODES" in flags or "begin raw_codes" in remote:
            for code in re.split(r"^\s*name\s+\S+", remote.split("begin raw_codes", 1)[-1], flags=re.M)[1:]:
                found += raw_is_nec([float(x) for x in re.findall(r"\d+", code.split("end raw_codes")[0])])
            continue
        if "SPACE_ENC" not in flags or any(f in flags for f in ("RC5", "RC6", "SHIFT_ENC")):
            continue
        head = pairs.get("header")
        total = sum(int(numbers.get(k, "0"), 0) for k in ("bits", "pre_data_bits", "post_data_bits"))
        if not head or not (7000 <= head[0] <= 11000 and 3500 <= head[1] <= 5500) or total != 32:
            continue
        codes = remote.split("begin codes", 1)[1].split("end codes")[0]
        found += sum(1 for line in codes.splitlines() if line.strip() and not line.strip().startswith("#"))
    return found


def keymap_found(text):
    found = 0
    for protocol in text.split("[[protocols]]")[1:]:
        if re.search(r'^\s*protocol\s*=\s*"nec"', protocol, flags=re.M):
            found += len(re.findall(r"^\s*0x[0-9a-fA-F]+\s*=", protocol, flags=re.M))
    return found


def found_in(path):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8", "replace")
    if re.search(r"^\s*filetype:", text, flags=re.M | re.I):
        return "flipper", flipper_found(text)
    if re.search(r"^\s*begin\s+remote", text, flags=re.M | re.I):
        return "lirc", lirc_found(text)
    if "[[protocols]]" in text:
        return "keymap", keymap_found(text)
    return None, 0


def main():
    cli, folders = sys.argv[1], sys.argv[2:]
    files, found = [], collections.Counter()
    for folder in folders:
        for root, _, names in os.walk(folder):
            for name in sorted(names):
                path = os.path.join(root, name)
                kind, count = found_in(path)
                if kind:
                    files.append((path, kind, count))
                    found[kind] += count
    imported = collections.Counter()
    warned = collections.Counter()
    refused = collections.Counter()
    with tempfile.TemporaryDirectory() as work:
        empty = os.path.join(work, "vacio.zolp")
        open(empty, "w").close()
        for path, kind, count in files:
            run = subprocess.run([cli, "import", empty, path, os.path.join(work, "out.zolp")],
                                 capture_output=True, text=True)
            got = re.search(r"Importados? (\d+) c", run.stderr)
            got = int(got.group(1)) if got else 0
            # Codes the importer takes that this decoder does not count are no share.
            imported[kind] += min(got, count)
            for line in run.stderr.splitlines():
                if line.startswith("Aviso:"):
                    warned[re.sub(r"[\d,]+", "N", line.rsplit(": ", 1)[-1].split(" (")[0])] += 1
                elif line.startswith("No importado:"):
                    refused[re.sub(r"[\d,.]+", "N", line.rsplit(": ", 1)[-1])[:70]] += 1
    total = sum(found.values())
    print("archivos: %d; codigos NEC encontrados: %d (%s)" % (
        len(files), total, ", ".join("%s %d" % kv for kv in sorted(found.items()))))
    done = sum(imported.values())
    print("importados: %d = %.2f %% de los encontrados (%s)" % (
        done, 100.0 * done / max(total, 1), ", ".join("%s %d" % kv for kv in sorted(imported.items()))))
    for reason, count in warned.most_common():
        print("  aviso %5d  %s" % (count, reason))
    for reason, count in refused.most_common(12):
        print("  no importado %5d  %s" % (count, reason))


if __name__ == "__main__":
    main()
