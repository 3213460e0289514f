#!/usr/bin/env python3
"""Moves translations between translations/DEzozi_XX.ts and a tab-separated table.

  ts_table.py export XX [--all] > XX.tsv   context, comment, Polish text, translation
                                            (only unfinished texts unless --all); a count
                                            text has one column per plural form
  ts_table.py import XX XX.tsv              sets each listed translation as finished

Line breaks inside a text are written as \\n in the table. After an import run
scripts/update-translations.sh, which writes the files in lupdate's own form.
"""
import html
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MESSAGE = re.compile(r"(<message(?: numerus=\"yes\")?>\s*<source>(.*?)</source>\s*"
                     r"<comment>(.*?)</comment>\s*)"
                     r"<translation(?: type=\"(\w+)\")?>(.*?)</translation>", re.S)
FORM = re.compile(r"<numerusform>(.*?)</numerusform>", re.S)
CONTEXT = re.compile(r"<context>\s*<name>(.*?)</name>(.*?)</context>", re.S)


def ts_path(code):
    return ROOT / "translations" / f"DEzozi_{code.upper()}.ts"


def plain(xml_text):
    return html.unescape(xml_text).replace("\n", "\\n")


def xml(text):
    text = text.replace("\\n", "\n")
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace("'", "&apos;").replace('"', "&quot;"))


def forms(translation):
    """The plural forms of a count text's translation; None for any other text."""
    found = FORM.findall(translation)
    return found if found else None


def export(code, everything):
    for context in CONTEXT.finditer(ts_path(code).read_text(encoding="utf-8")):
        for m in MESSAGE.finditer(context.group(2)):
            plural = forms(m.group(5))
            done = all(plural) if plural else bool(m.group(5))
            if everything or m.group(4) == "unfinished" or not done:
                print("\t".join([context.group(1), plain(m.group(3)), plain(m.group(2))] +
                                 [plain(t) for t in (plural or [m.group(5)])]))


def import_table(code, table):
    wanted = {}
    for line in pathlib.Path(table).read_text(encoding="utf-8").splitlines():
        if not line.strip():
            continue
        fields = line.split("\t")
        if len(fields) < 4 or not all(fields[3:]):
            sys.exit(f"no translation in line: {line!r}")
        wanted[(fields[0], fields[1])] = fields[3:]
    path = ts_path(code)
    text = path.read_text(encoding="utf-8")
    done = set()

    def fill_context(context):
        name = context.group(1)

        def fill(m):
            key = (name, html.unescape(m.group(3)))
            if key not in wanted:
                return m.group(0)
            plural = forms(m.group(5))
            if len(wanted[key]) != (len(plural) if plural else 1):
                sys.exit(f"{code} {key[1]}: {len(plural or [1])} forms wanted")
            done.add(key)
            if not plural:
                return f"{m.group(1)}<translation>{xml(wanted[key][0])}</translation>"
            body = "".join(f"<numerusform>{xml(t)}</numerusform>" for t in wanted[key])
            return f"{m.group(1)}<translation>{body}</translation>"

        return context.group(0).replace(context.group(2), MESSAGE.sub(fill, context.group(2)))

    text = CONTEXT.sub(fill_context, text)
    path.write_text(text, encoding="utf-8")
    for key in sorted(set(wanted) - done):
        print(f"not in {path.name}: {key[0]} {key[1]}", file=sys.stderr)
    print(f"{path.name}: {len(done)} translations set")


if __name__ == "__main__":
    if len(sys.argv) >= 3 and sys.argv[1] == "export":
        export(sys.argv[2], "--all" in sys.argv[3:])
    elif len(sys.argv) == 4 and sys.argv[1] == "import":
        import_table(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
