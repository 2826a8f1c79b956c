#!/usr/bin/env python3
"""The interface's translation catalogues: which English keys exist, and the .ts files.

  translations.py [--root DIR] COMMAND …    DIR: the source tree (default: this checkout)
  translations.py keys [--unresolved]      every key reaching localized() and friends, as JSON
  translations.py update                   writes/merges resources/translations/quorvane_<lang>.ts
  translations.py import <lang> <file>     sets translations from a JSON object {key: text}
  translations.py export-missing <lang>    JSON of the keys with no translation yet
  translations.py check [--languages a,b]  every key present and translated, placeholders equal
  translations.py check-file <file.ts>     placeholders of one catalogue (the build runs this)

Keys are the English texts handed to localized(), localizedFormat() or
localizedCount() as literals, and every literal marked QV_TEXT("…") or
QV_COUNTED("…") where a text is defined away from its lookup. Standard library only.
"""

import argparse
import collections
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE_DIRS = ("Quorvane", "CameraExtension")
CATALOGUE_DIR = os.path.join("resources", "translations")
CONTEXT = "Quorvane"

# The thirteen interface languages besides English: stored code -> file suffix.
LANGUAGES = collections.OrderedDict([
    ("pt-BR", "pt_BR"), ("es", "es"), ("fr", "fr"), ("de", "de"), ("it", "it"),
    ("nl", "nl"), ("tr", "tr"), ("ru", "ru"), ("ar", "ar"), ("hi", "hi"),
    ("ja", "ja"), ("ko", "ko"), ("zh-Hans", "zh_Hans"),
])

# How many plural forms each language has, as lrelease counts them (it drops extra
# forms and says nothing of missing ones, so the tools check the number).
PLURAL_FORMS = {"pt-BR": 2, "es": 2, "fr": 2, "de": 2, "it": 2, "nl": 2, "tr": 1, "ru": 3,
                "ar": 6, "hi": 2, "ja": 1, "ko": 1, "zh-Hans": 1}

LOOKUPS = {"localized": "text", "localizedFormat": "format", "localizedCount": "count"}
MARKERS = {"QV_TEXT": "text", "QV_COUNTED": "count"}
# Calls that only turn a literal into a QString; the literal inside is the text.
WRAPPERS = {"QStringLiteral", "QString", "QLatin1String", "QLatin1StringView", "QStringView",
            "QString::fromUtf8", "QString::fromLatin1", "u8", "QByteArray", "QT_TRANSLATE_NOOP"}

PLACEHOLDER = re.compile(r"%%|%(?:\d+\$)?(?:@|ll[dui]|l[dui]|\d*\.?\d*[dfisxX]|u)|%L?\d+|%n")


def placeholders(text):
    return collections.Counter(PLACEHOLDER.findall(text))


COUNT_PLACEHOLDERS = ("%lld", "%n")


def same_placeholders(key, text, counts):
    """The rule the program applies too (platform/Localization.cpp): equal multisets;
    a plural form may leave the count out ("%lld", "%n"), never add one."""
    want, got = placeholders(key), placeholders(text)
    if not counts:
        return want == got
    for p in COUNT_PLACEHOLDERS:
        if got[p] > want[p]:
            return False
        want.pop(p, None)
        got.pop(p, None)
    return want == got


# ---------------------------------------------------------------- C++ reading

TOKEN = re.compile(r"""
    (?P<comment>//[^\n]*|/\*.*?\*/)
  | (?P<raw>(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<rawbody>.*?)\)(?P=delim)")
  | (?P<string>(?P<prefix>u8|u|U|L)?"(?P<body>(?:[^"\\\n]|\\.)*)")
  | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
  | (?P<name>[A-Za-z_]\w*(?:::[A-Za-z_]\w*)*)
  | (?P<number>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<punct>::|->|\+\+|--|&&|\|\||<<|>>|[<>=!+\-*/%&|^]=|.)
""", re.S | re.X)

ESCAPE = re.compile(r"\\(?:u([0-9A-Fa-f]{4})|U([0-9A-Fa-f]{8})|x([0-9A-Fa-f]+)|([0-7]{1,3})|(.))", re.S)
SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
                  "\\": "\\", "'": "'", '"': '"', "?": "?"}


def decode_literal(body, wide):
    """The text of a C++ string literal's body; narrow literals are UTF-8 bytes."""
    out = bytearray()
    pos = 0
    for m in ESCAPE.finditer(body):
        out += body[pos:m.start()].encode("utf-8")
        pos = m.end()
        u4, u8_, hexa, octal, simple = m.groups()
        if u4 or u8_:
            out += chr(int(u4 or u8_, 16)).encode("utf-8")
        elif hexa or octal:
            value = int(hexa, 16) if hexa else int(octal, 8)
            out += chr(value).encode("utf-8") if wide or value > 0xFF else bytes([value])
        else:
            out += SIMPLE_ESCAPES.get(simple, simple).encode("utf-8")
    out += body[pos:].encode("utf-8")
    return out.decode("utf-8", errors="replace")


Token = collections.namedtuple("Token", "kind value line start end")


def tokenize(text):
    tokens = []
    line = 1
    pos = 0
    for m in TOKEN.finditer(text):
        line += text.count("\n", pos, m.start())
        pos = m.start()
        if m.group("comment") is not None:
            continue
        if m.group("raw") is not None:
            tokens.append(Token("string", m.group("rawbody"), line, m.start(), m.end()))
        elif m.group("string") is not None:
            tokens.append(Token("string", decode_literal(m.group("body"), bool(m.group("prefix"))), line, m.start(), m.end()))
        elif m.group("char") is not None:
            tokens.append(Token("char", m.group("char"), line, m.start(), m.end()))
        elif m.group("name") is not None:
            tokens.append(Token("name", m.group("name"), line, m.start(), m.end()))
        elif m.group("number") is not None:
            tokens.append(Token("number", m.group("number"), line, m.start(), m.end()))
        elif not m.group("punct").isspace():
            tokens.append(Token("punct", m.group("punct"), line, m.start(), m.end()))
    return tokens


def skip_preprocessor(text):
    """Blanks #define/#include lines (keeping line numbers) so macros' own text isn't read."""
    def blank(m):
        return re.sub(r"[^\n]", " ", m.group(0))
    return re.sub(r"^[ \t]*#(?:[^\n\\]|\\.)*", blank, text, flags=re.M | re.S)


OPEN = {"(": ")", "[": "]", "{": "}"}


def call_arguments(tokens, start):
    """The argument token lists of the call whose '(' is tokens[start]; and the index after ')'."""
    args, current, depth, i = [], [], 0, start + 1
    while i < len(tokens):
        t = tokens[i]
        if t.kind == "punct" and t.value in OPEN:
            depth += 1
        elif t.kind == "punct" and t.value in (")", "]", "}"):
            if depth == 0:
                args.append(current)
                return args, i + 1
            depth -= 1
        elif t.kind == "punct" and t.value == "," and depth == 0:
            args.append(current)
            current = []
            i += 1
            continue
        current.append(t)
        i += 1
    return args, i


def split_top(tokens, separators):
    parts, current, depth = [], [], 0
    for t in tokens:
        if t.kind == "punct" and t.value in OPEN:
            depth += 1
        elif t.kind == "punct" and t.value in (")", "]", "}"):
            depth -= 1
        if depth == 0 and t.kind == "punct" and t.value in separators:
            parts.append(current)
            current = []
            continue
        current.append(t)
    parts.append(current)
    return parts


def unwrap(tokens):
    """Strips QStringLiteral(…)-style wrappers and parentheses around one expression."""
    while tokens:
        if tokens[0].kind == "punct" and tokens[0].value == "(" and tokens[-1].value == ")":
            inner, end = call_arguments(tokens, 0)
            if end == len(tokens) and len(inner) == 1:
                tokens = inner[0]
                continue
        if (len(tokens) >= 3 and tokens[0].kind == "name" and tokens[0].value in WRAPPERS
                and tokens[1].value == "(" and tokens[-1].value == ")"):
            inner, end = call_arguments(tokens, 1)
            if end == len(tokens) and inner:
                tokens = inner[0]
                continue
        break
    return tokens


def literal_values(tokens):
    """The texts an argument expression can take when it is made of literals only:
    adjacent literals joined, each branch of a ?: taken. None when anything else."""
    parts = split_top(tokens, ("?",))
    if len(parts) > 1:
        # cond ? a : b ? c : d — the first part is a condition; the rest alternate.
        branches = []
        for part in parts[1:]:
            branches.extend(split_top(part, (":",)))
        # "x ? a : b" splits as [cond], [a, b]; the condition itself holds no text.
        values = []
        for branch in branches:
            got = literal_values(branch)
            if got is None:
                return None
            values.extend(got)
        return values
    tokens = unwrap(tokens)
    if tokens and all(t.kind == "string" for t in tokens):
        return ["".join(t.value for t in tokens)]
    return None


def nested_lookup(tokens):
    return any(t.kind == "name" and (t.value in LOOKUPS or t.value in MARKERS) for t in tokens)


def source_files():
    for top in SOURCE_DIRS:
        for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith((".cpp", ".h", ".hpp", ".cc")):
                    yield os.path.join(folder, name)


# Where the lookups themselves are declared and defined: no keys there.
OWN_FILES = {os.path.join("Quorvane", "platform", "Localization.h"),
             os.path.join("Quorvane", "platform", "Localization.cpp")}


def scan(files=None):
    """(keys, unresolved): key -> {"where": [...], "kinds": set}; unresolved call sites."""
    keys = collections.OrderedDict()
    unresolved = []
    for path in files or source_files():
        rel = os.path.relpath(path, ROOT)
        if rel in OWN_FILES:
            continue
        with open(path, encoding="utf-8") as f:
            text = f.read()
        tokens = tokenize(skip_preprocessor(text))
        for i, t in enumerate(tokens):
            if t.kind != "name" or i + 1 >= len(tokens) or tokens[i + 1].value != "(":
                continue
            kind = LOOKUPS.get(t.value) or MARKERS.get(t.value)
            if kind is None:
                continue
            if i > 0 and tokens[i - 1].value in (".", "->", "::"):
                continue  # someone else's member of that name
            args, _ = call_arguments(tokens, i + 1)
            if not args or not args[0]:
                continue
            values = literal_values(args[0])
            where = "%s:%d" % (rel, t.line)
            if values is None:
                if not nested_lookup(args[0]) and t.value in LOOKUPS:
                    written = text[args[0][0].start:args[0][-1].end]
                    unresolved.append({"where": where, "argument": " ".join(written.split())})
                continue
            for value in values:
                if not value:
                    continue
                entry = keys.setdefault(value, {"where": [], "kinds": set()})
                entry["where"].append(where)
                entry["kinds"].add(kind)
    return keys, unresolved


def key_table(keys):
    table = collections.OrderedDict()
    for key in sorted(keys):
        entry = keys[key]
        table[key] = {
            "where": entry["where"],
            "format": any(p != "%%" for p in placeholders(key)),
            "counts": "count" in entry["kinds"],
        }
    return table


# ---------------------------------------------------------------- catalogues

def catalogue_path(code):
    return os.path.join(ROOT, CATALOGUE_DIR, "quorvane_%s.ts" % LANGUAGES[code])


def language_code(name):
    for code, suffix in LANGUAGES.items():
        if name in (code, suffix):
            return code
    sys.exit("unknown language %r (one of: %s)" % (name, ", ".join(LANGUAGES)))


Message = collections.namedtuple("Message", "source counts translations state")
# translations: list of texts (one, or the plural forms); state: "", "unfinished", "vanished"


def read_catalogue(path):
    messages = collections.OrderedDict()
    if not os.path.exists(path):
        return messages
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            counts = message.get("numerus") == "yes"
            state = translation.get("type", "") if translation is not None else "unfinished"
            if translation is None:
                forms = []
            elif counts:
                forms = [f.text or "" for f in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            messages[source] = Message(source, counts, forms, state)
    return messages


def write_catalogue(path, code, messages):
    root = ET.Element("TS", {"version": "2.1", "language": LANGUAGES[code], "sourcelanguage": "en"})
    context = ET.SubElement(root, "context")
    ET.SubElement(context, "name").text = CONTEXT
    for source in sorted(messages):
        m = messages[source]
        element = ET.SubElement(context, "message", {"numerus": "yes"} if m.counts else {})
        ET.SubElement(element, "source").text = source
        translation = ET.SubElement(element, "translation", {"type": m.state} if m.state else {})
        if m.counts:
            for form in m.translations or [""]:
                ET.SubElement(translation, "numerusform").text = form
        else:
            translation.text = m.translations[0] if m.translations else ""
    ET.indent(root, space="    ")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(ET.tostring(root, encoding="unicode"))
        f.write("\n")


def translated(message):
    return bool(message.translations) and all(t.strip() for t in message.translations)


def update(table, codes):
    for code in codes:
        path = catalogue_path(code)
        old = read_catalogue(path)
        new = collections.OrderedDict()
        for key, info in table.items():
            before = old.get(key)
            if before is not None and before.counts == info["counts"] and translated(before):
                state = "" if before.state in ("", "vanished") else before.state
                new[key] = before._replace(state=state)
            elif before is not None and translated(before):
                # The key now counts (or stopped): keep the text as the first form, to review.
                new[key] = Message(key, info["counts"], before.translations[:1], "unfinished")
            else:
                new[key] = Message(key, info["counts"], [], "unfinished")
        for key, before in old.items():
            if key not in new and translated(before):
                new[key] = before._replace(state="vanished")  # kept should the key come back
        write_catalogue(path, code, new)
        done = sum(1 for k in table if translated(new[k]) and new[k].state == "")
        print("%s: %d keys, %d translated" % (os.path.relpath(path, ROOT), len(table), done))


def import_translations(code, table, path):
    with open(path, encoding="utf-8") as f:
        incoming = json.load(f)
    if not isinstance(incoming, dict):
        sys.exit("%s: expected a JSON object {key: translation}" % path)
    catalogue_file = catalogue_path(code)
    messages = read_catalogue(catalogue_file)
    problems, taken = [], 0
    for key, value in incoming.items():
        if key not in table:
            problems.append("not a key of the source tree: %r" % key)
            continue
        counts = table[key]["counts"]
        forms = value if isinstance(value, list) else [value]
        if not forms or not all(isinstance(x, str) for x in forms):
            problems.append("%r: expected a text%s" % (key, " or a list of plural forms" if counts else ""))
            continue
        if not counts and len(forms) != 1:
            problems.append("%r: counts nothing, so takes one text, not %d" % (key, len(forms)))
            continue
        if counts and len(forms) != PLURAL_FORMS[code]:
            problems.append("%r: %s has %d plural forms, not %d" % (key, code, PLURAL_FORMS[code], len(forms)))
            continue
        wrong = [f for f in forms if f.strip() and not same_placeholders(key, f, counts)]
        if wrong:
            problems.append("%r: placeholders differ from the English text in %r" % (key, wrong[0]))
            continue
        messages[key] = Message(key, counts, forms, "" if all(f.strip() for f in forms) else "unfinished")
        taken += 1
    write_catalogue(catalogue_file, code, messages)
    print("%s: %d translations taken" % (os.path.relpath(catalogue_file, ROOT), taken))
    for p in problems:
        print("  refused: " + p, file=sys.stderr)
    return 1 if problems else 0


def export_missing(code, table):
    messages = read_catalogue(catalogue_path(code))
    out = collections.OrderedDict()
    for key, info in table.items():
        m = messages.get(key)
        if m is None or not translated(m) or m.state == "unfinished":
            out[key] = {"where": info["where"][:3], "format": info["format"], "counts": info["counts"]}
            if info["counts"]:
                out[key]["forms"] = PLURAL_FORMS[code]
    json.dump(out, sys.stdout, ensure_ascii=False, indent=2)
    print()


def catalogue_problems(messages, table=None, require_complete=True, forms=None):
    """Faults of one catalogue; `table` (the source's keys) adds missing keys;
    `forms` is the language's number of plural forms."""
    problems = []
    if table is not None:
        for key in table:
            if key not in messages:
                problems.append("missing key: %r" % key)
    for key, m in messages.items():
        if m.state == "vanished" or (table is not None and key not in table):
            continue
        if require_complete and (not translated(m) or m.state == "unfinished"):
            problems.append("not translated: %r" % key)
        if m.counts and forms and translated(m) and len(m.translations) != forms:
            problems.append("plural forms: %r has %d, the language %d" % (key, len(m.translations), forms))
        for form in m.translations:
            if form.strip() and not same_placeholders(key, form, m.counts):
                want = sorted(placeholders(key).elements())
                got = sorted(placeholders(form).elements())
                problems.append("placeholders differ: %r -> %r (want %s, got %s)" % (key, form, want, got))
    return problems


def check(table, codes, catalogue_dir=None, complete=None):
    failures = 0
    for code in codes:
        path = catalogue_path(code) if catalogue_dir is None else os.path.join(
            catalogue_dir, "quorvane_%s.ts" % LANGUAGES[code])
        if not os.path.exists(path):
            print("%s: no catalogue %s" % (code, path))
            failures += 1
            continue
        must_finish = complete is None or code in complete
        problems = catalogue_problems(read_catalogue(path), table, must_finish, PLURAL_FORMS[code])
        for p in problems:
            print("%s: %s" % (code, p))
        failures += bool(problems)
    if failures:
        print("%d of %d catalogues fail" % (failures, len(codes)))
        return 1
    finished = [c for c in codes if complete is None or c in complete]
    print("%d catalogues sound, %d of them complete (%s); %d keys each"
          % (len(codes), len(finished), ", ".join(finished) or "none", len(table)))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=None, help="the source tree (default: this script's checkout)")
    sub = parser.add_subparsers(dest="command", required=True)
    keys_cmd = sub.add_parser("keys")
    keys_cmd.add_argument("--unresolved", action="store_true",
                          help="list the lookups of computed texts instead (user data, or a missing marker)")
    sub.add_parser("update").add_argument("languages", nargs="*")
    imp = sub.add_parser("import")
    imp.add_argument("language")
    imp.add_argument("file")
    sub.add_parser("export-missing").add_argument("language")
    chk = sub.add_parser("check")
    chk.add_argument("--languages", default=",".join(LANGUAGES),
                     help="comma-separated codes to check (default: all thirteen)")
    chk.add_argument("--complete", default=None,
                     help="comma-separated codes that must be fully translated (default: all checked)")
    chk.add_argument("--catalogues", default=None, help="folder of the .ts files")
    one = sub.add_parser("check-file")
    one.add_argument("file")
    args = parser.parse_args()

    global ROOT
    if args.root:
        ROOT = os.path.abspath(args.root)

    if args.command == "check-file":
        problems = catalogue_problems(read_catalogue(args.file), None, require_complete=False)
        for p in problems:
            print("%s: %s" % (args.file, p), file=sys.stderr)
        return 1 if problems else 0

    keys, unresolved = scan()
    table = key_table(keys)
    if args.command == "keys":
        json.dump(unresolved if args.unresolved else table, sys.stdout, ensure_ascii=False, indent=2)
        print()
        return 0
    if args.command == "update":
        update(table, [language_code(x) for x in args.languages] or list(LANGUAGES))
        return 0
    if args.command == "import":
        return import_translations(language_code(args.language), table, args.file)
    if args.command == "export-missing":
        export_missing(language_code(args.language), table)
        return 0
    codes = [language_code(x) for x in args.languages.split(",") if x]
    complete = None if args.complete is None else {language_code(x) for x in args.complete.split(",") if x}
    return check(table, codes, args.catalogues, complete)


if __name__ == "__main__":
    sys.exit(main())
