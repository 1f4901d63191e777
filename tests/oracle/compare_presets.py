"""The shipped holiday sets against python-holidays 0.10.1 (Debian's python3-holidays).

Each set is added to a fresh table for 1990..2040 by the real program and its marked dates
are compared, year by year, with the holidays the library gives for the same country and
subdivision in the years the set covers. Every difference must be written in the set's file
beside the rule it concerns, as a line

    # oracle: +DATES: why        (a date we mark and the library does not)
    # oracle: -DATES: why        (a date the library gives and we do not mark)

where DATES is YYYY-MM-DD[,YYYY-MM-DD...], or YEARS "TEXT" for every date of those years
(YYYY or YYYY-YYYY) whose description is TEXT (ours) or whose name holds TEXT (the
library's). A difference not written fails the test, and so does a line that matches none in
its own set (a line of an included set may concern only some of those including it).
"""

import datetime
import os
import re
import subprocess
import sys
import tempfile

import holidays

FIRST, LAST = 1990, 2040

# Set name -> (library class, keyword arguments, compare weekdays only). Where a set marks a
# weekend holiday only on its substitute weekday, the library lists the weekend day itself and
# the substitute "(Observed)": only the weekdays are compared.
SETS = {
    "us-federal": (holidays.US, {}, True),
    "canada-federal": (holidays.Canada, {}, True),
    "de": (holidays.Germany, {}, False),
    "gb-eaw": (holidays.England, {}, True),
    "gb-sct": (holidays.Scotland, {}, True),
    "gb-nir": (holidays.NorthernIreland, {}, True),
    "ie": (holidays.Ireland, {}, True),
    "at": (holidays.Austria, {}, False),
    "fr": (holidays.France, {}, False),
    "fr-alsace-moselle": (holidays.France, {"prov": "Alsace-Moselle"}, False),
    "be": (holidays.Belgium, {}, False),
    "nl": (holidays.Netherlands, {}, False),
    "es": (holidays.Spain, {}, False),
    "it": (holidays.Italy, {}, False),
    # Every Sunday is a holiday in Sweden and Norway; the sets mark the named days.
    "se": (holidays.Sweden, {"include_sundays": False}, False),
    "dk": (holidays.Denmark, {}, False),
    "no": (holidays.Norway, {"include_sundays": False}, False),
    "pl": (holidays.Poland, {}, False),
    "in": (holidays.India, {}, False),
    "nz": (holidays.NewZealand, {}, True),
    "ch": (holidays.Switzerland, {}, False),
    "jp": (holidays.Japan, {}, True),
}
SETS["au"] = (holidays.Australia, {}, True)
for state in ["nsw", "vic", "qld", "sa", "wa", "tas", "nt", "act"]:
    SETS["au-" + state] = (holidays.Australia, {"prov": state.upper()}, True)
for canton in ["zh", "be", "bs", "ge", "vd"]:
    SETS["ch-" + canton] = (holidays.Switzerland, {"prov": canton.upper()}, False)
for state in ["bw", "by", "be", "bb", "hb", "hh", "he", "mv", "ni", "nw", "rp", "sl", "sn",
              "st", "sh", "th"]:
    SETS["de-" + state] = (holidays.Germany, {"prov": state.upper()}, False)

ORACLE = re.compile(r'^# oracle: ([+-])(.*?): (.*)$')
DATES = re.compile(r'^\d{4}-\d{2}-\d{2}(,\d{4}-\d{2}-\d{2})*$')
NAMED = re.compile(r'^(\d{4})(?:-(\d{4}))? "([^"]+)"$')


def set_lines(presets, name, seen=()):
    """The lines of a set's file and of the sets it includes."""
    lines = []
    with open(os.path.join(presets, name + ".holidays"), encoding="utf-8") as text:
        for line in text:
            line = line.strip()
            lines.append((name, line))
            if line.startswith("include ") and line[8:].strip() not in seen:
                lines += set_lines(presets, line[8:].strip(), seen + (name,))
    return lines


def covered_years(lines):
    years = [int(m.group(1)) for _, l in lines for m in [re.match(r"^(\d{4})", l)] if m]
    lasts = [int(m.group(1)) if m.group(1) else 3999
             for _, l in lines for m in [re.match(r"^\d{4}-(\d{4})?\s", l)] if m]
    return max(FIRST, min(years)), min(LAST, max(years + lasts))


def marked_by_us(quorvel, name, first, last):
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, HOME=folder, XDG_CONFIG_HOME=folder, XDG_DATA_HOME=folder,
                   XDG_RUNTIME_DIR=folder, QUORVEL_CONFIG_DIR=folder)
        common = ["--db-dir", folder]
        added = subprocess.run([quorvel, "holidays", "preset", name, "--from", str(first),
                                "--thru", str(last)] + common, env=env, capture_output=True,
                               text=True)
        if added.returncode != 0:
            raise SystemExit(f"{name}: adding failed: {added.stderr}")
        marked = subprocess.run([quorvel, "holidays", "marked", "--from", f"{first}-01-01",
                                 "--to", f"{last}-12-31"] + common, env=env,
                                capture_output=True, text=True, check=True)
    ours = {}
    for line in marked.stdout.splitlines():
        date, description = line.split("\t", 1)
        ours[datetime.date.fromisoformat(date)] = description
    return ours


def main(quorvel, presets):
    faults = []
    for name, (country, options, weekdays_only) in sorted(SETS.items()):
        lines = set_lines(presets, name)
        first, last = covered_years(lines)
        ours = marked_by_us(quorvel, name, first, last)
        theirs = dict(country(years=list(range(first, last + 1)), **options).items())
        if weekdays_only:
            ours = {d: n for d, n in ours.items() if d.weekday() < 5}
            theirs = {d: n for d, n in theirs.items() if d.weekday() < 5}
        only_ours = {d: n for d, n in ours.items() if d not in theirs}
        only_theirs = {d: n for d, n in theirs.items() if d not in ours}
        for source, line in lines:
            match = ORACLE.match(line)
            if not match:
                continue
            sign, which, _ = match.groups()
            pool = only_ours if sign == "+" else only_theirs
            if DATES.match(which):
                hits = [datetime.date.fromisoformat(d) for d in which.split(",")]
                hits = [d for d in hits if d in pool]
            elif NAMED.match(which):
                y1, y2, text = NAMED.match(which).groups()
                y2 = y2 or y1
                hits = [d for d, n in pool.items() if int(y1) <= d.year <= int(y2) and
                        (n == text if sign == "+" else text in n)]
            else:
                faults.append(f"{source}: cannot read '{line}'")
                continue
            # A line of an included set may concern only some of the sets including it.
            if not hits and source == name:
                faults.append(f"{name}: no difference is left for '{line}'")
            for d in hits:
                del pool[d]
        for d, n in sorted(only_ours.items()):
            faults.append(f"{name}: +{d} {n}: marked by us, not by python-holidays")
        for d, n in sorted(only_theirs.items()):
            faults.append(f"{name}: -{d} {n}: given by python-holidays, not marked by us")
        print(f"{name}: {first}-{last} compared, {len(ours)} dates")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
