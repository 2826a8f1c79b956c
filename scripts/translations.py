#!/usr/bin/env python3
"""The interface's translation catalogues: which English keys exist, and the .ts files.

  translations.py [--root DIR] COMMAND …    DIR: the source tree (default: this checkout)
  translations.py keys [--unresolved]      every key reaching localized() and friends, as JSON;
                                           fails, naming file:line, on a lookup whose text it
                                           can't trace to a literal or a QV_TEXT/QV_COUNTED mark
  translations.py update                   writes/merges resources/translations/quorvane_<lang>.ts
  translations.py import <lang> <file>     sets translations from a JSON object {key: text}
  translations.py export-missing <lang>    JSON of the keys with no translation yet
  translations.py check [--languages a,b]  every key present and translated, placeholders equal
  translations.py check-file <file.ts>     placeholders of one catalogue (the build runs this)

Keys are the English texts handed to localized(), localizedFormat() or
localizedCount() as literals, every literal marked QV_TEXT("…") or QV_COUNTED("…")
where a text is defined away from its lookup, and the literals the scanner traces
to a lookup through parameters, returns and table fields (see "tracing" below).
Standard library only.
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
MARKERS = {"QV_TEXT": "text", "QV_COUNTED": "count", "QV_TEXT_AS": "text"}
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


SENSE = "\x04"  # between a key's sense and its English text (QV_TEXT_AS)


def literal_values(tokens):
    """The texts an argument expression can take when it is made of literals only:
    adjacent literals joined, each branch of a ?: taken. None when anything else."""
    tokens = unwrap(tokens)
    if len(tokens) >= 4 and tokens[0].value == "QV_TEXT_AS" and tokens[1].value == "(":
        args, end = call_arguments(tokens, 1)
        if end == len(tokens) and len(args) == 2:
            sense, text = literal_values(args[0]), literal_values(args[1])
            if sense and text and len(sense) == 1 and len(text) == 1:
                return [sense[0] + SENSE + text[0]]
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


# What these give back is already shown as it should be: a lookup's result, or a stored name.
LOOKED_UP = {"localizedName", "fillFormat"}


def nested_lookup(tokens):
    return any(t.kind == "name" and (t.value in LOOKUPS or t.value in MARKERS or t.value in LOOKED_UP)
               for t in tokens)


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

# ---------------------------------------------------------------- tracing a lookup's text
#
# A lookup whose text is not a literal must get it from somewhere the scanner can
# follow, or its text is in no catalogue and shows in English everywhere. Followed:
#   - a parameter of the function around the lookup (or a member its constructor
#     fills from one): the function forwards, and every call of it must pass a
#     followable text there (its literals become keys);
#   - a call of a function of the tree whose every return is followable;
#   - a name or field whose every assignment and initialiser in the tree is followable
#     (table rows included);
#   - an empty text (QString(), {}, std::nullopt, nullptr).
# localizedName() shows a stored name (a built-in one stored as its marked English
# text, or the user's own) and is not traced.

NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "return", "sizeof", "decltype", "alignof",
                 "static_assert", "noexcept", "defined", "alignas", "requires"}
AFTER_SIGNATURE = {"const", "override", "final", "noexcept", "mutable", "volatile", "&", "&&"}
EMPTY_TEXTS = {"QString", "QByteArray", "std::nullopt", "nullptr", "std::optional", "NULL"}
# Calls that hand their first argument through unchanged, for tracing purposes.
PASS_THROUGH = WRAPPERS | {"std::move", "QString::fromUtf8", "QString::fromLatin1", "QString::fromStdString",
                           "QLatin1StringView", "std::string", "std::string_view"}
LOOKUP_OF_NAMES = "localizedName"
# A parameter of one of these types can carry a text; one of another type (a flag, a number) can't.
TEXT_TYPES = {"QString", "char", "std::string", "std::string_view", "QStringView", "QByteArray", "QLatin1String",
              "QStringList", "auto", "T"}

# A container's own calls: what they add is a source of its elements, what they read is one.
GROWERS = {"push_back", "emplace_back", "append", "prepend", "push_front", "insert", "emplace"}
READERS = {"back", "front", "at", "first", "last", "value", "operator[]", "constFirst", "constLast"}

Function = collections.namedtuple("Function", "name open close body end params inits lambda_ texts returns owner")


class SourceFile:
    def __init__(self, path, rel):
        self.rel = rel
        with open(path, encoding="utf-8") as f:
            self.text = f.read()
        self.tokens = tokenize(skip_preprocessor(self.text))
        self.match = {}
        stack = []
        for i, t in enumerate(self.tokens):
            if t.kind == "punct" and t.value in OPEN:
                stack.append(i)
            elif t.kind == "punct" and t.value in (")", "]", "}") and stack:
                self.match[stack.pop()] = i
        self.back = {v: k for k, v in self.match.items()}
        self.functions = [f for f in (self.function_at(i) for i, t in enumerate(self.tokens)
                                      if t.value == "{" and t.kind == "punct") if f]

    def at(self, i):
        return self.tokens[i] if 0 <= i < len(self.tokens) else Token("punct", "", 0, 0, 0)

    def where(self, i):
        return "%s:%d" % (self.rel, self.tokens[i].line)

    def written(self, tokens):
        return " ".join(self.text[tokens[0].start:tokens[-1].end].split()) if tokens else ""

    def function_at(self, body):
        """The function (or named lambda) whose body opens at tokens[body], or None."""
        j = body - 1
        while self.at(j).value in AFTER_SIGNATURE:
            j -= 1
        inits = {}
        # A constructor's member initialisers: `: a_(x), b_{y} {`.
        while self.at(j).value in (")", "}") and j in self.back:
            o = self.back[j]
            if self.at(o - 1).kind == "name" and self.at(o - 2).value in (",", ":"):
                inits[self.at(o - 1).value] = self.split_args(o)
                j = o - 3
                if self.at(o - 2).value == ":":
                    while self.at(j).value in AFTER_SIGNATURE:
                        j -= 1
                    break
                continue
            break
        if self.at(j).value != ")" or j not in self.back:
            return None
        open_ = self.back[j]
        before = self.at(open_ - 1)
        lambda_ = before.value == "]"
        if lambda_:
            o = self.back.get(open_ - 1)
            named = o is not None and self.at(o - 1).value == "=" and self.at(o - 2).kind == "name"
            name = self.at(o - 2).value if named else None
        elif before.kind == "name" and before.value not in NOT_FUNCTIONS:
            name = before.value.split("::")[-1]
            owner = before.value.split("::")[-2] if "::" in before.value else self.class_around(open_)
        else:
            return None
        params, texts = [], []
        for arg in self.split_args(open_):
            texts.append(lambda_ or any(t.value in TEXT_TYPES for t in arg))
            arg = split_top(arg, ("=",))[0]
            names = [t for t in arg if t.kind == "name"]
            params.append(arg[-1].value if len(arg) > 1 and arg[-1].kind == "name" else None)
            if not names:
                params[-1] = None
        returns = None if lambda_ else self.at(open_ - 2).value.split("::")[-1]
        return Function(name, open_, j, body, self.match.get(body, len(self.tokens)), params, inits, lambda_, texts,
                        returns, None if lambda_ else owner)

    def split_args(self, open_):
        args, _ = call_arguments(self.tokens, open_)
        return [a for a in args] if any(args) else []

    def class_around(self, i):
        """The class whose body holds token i (an inline member function), or None."""
        best = None
        for k in range(i - 1, -1, -1):
            t = self.tokens[k]
            if t.value == "{" and k in self.match and self.match[k] > i:
                j = k - 1
                while j >= 0 and self.tokens[j].value not in (";", "}", "{", "class", "struct"):
                    j -= 1
                if j >= 0 and self.tokens[j].value in ("class", "struct") and self.at(j + 1).kind == "name":
                    return self.tokens[j + 1].value
        return best

    def includes(self):
        return re.findall(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', self.text, flags=re.M)

    def enclosing(self, i):
        """Functions around token i, innermost first."""
        around = [f for f in self.functions if f.open < i < f.end]
        return sorted(around, key=lambda f: f.body, reverse=True)


def strip_expression(tokens):
    """The expression without pass-through wrappers, a leading '*', '&' or '!', or parentheses."""
    while tokens:
        before = tokens
        if tokens[0].kind == "punct" and tokens[0].value in ("*", "&") and len(tokens) > 1:
            tokens = tokens[1:]
        if (len(tokens) >= 3 and tokens[0].kind == "name" and tokens[0].value in PASS_THROUGH
                and tokens[1].value in ("(", "{") and tokens[-1].value in (")", "}")):
            inner, end = call_arguments(tokens, 1)
            if end == len(tokens) and inner and inner[0]:
                tokens = inner[0]
        if tokens[0].value == "(" and tokens[-1].value == ")":
            inner, end = call_arguments(tokens, 0)
            if end == len(tokens) and len(inner) == 1:
                tokens = inner[0]
        if tokens is before:
            return tokens


def ternary(tokens):
    """(then, else) of `cond ? a : b` at the top level of `tokens`, or None."""
    depth, asked, split = 0, None, None
    for n, t in enumerate(tokens):
        if t.kind == "punct" and t.value in OPEN:
            depth += 1
        elif t.kind == "punct" and t.value in (")", "]", "}"):
            depth -= 1
        elif depth == 0 and t.value == "?":
            if asked is None:
                asked, pending = n, 0
            else:
                pending += 1
        elif depth == 0 and t.value == ":" and asked is not None:
            if pending == 0:
                return tokens[asked + 1:n], tokens[n + 1:]
            pending -= 1
    return None


def is_empty_text(tokens):
    if not tokens:
        return True
    values = [t.value for t in tokens]
    if values in (["{", "}"], ["nullptr"], ["std::nullopt"], ["NULL"]):
        return True
    return len(values) == 3 and values[0] in EMPTY_TEXTS and values[1:] in (["(", ")"], ["{", "}"])


def looks_declared(arg):
    """A parameter list, not a call: `const QString& title`, `int n = 0`."""
    top, depth = [], 0
    for t in split_top(arg, ("=",))[0]:
        if t.kind == "punct" and t.value in OPEN:
            depth += 1
        elif t.kind == "punct" and t.value in (")", "]", "}"):
            depth -= 1
        elif depth == 0:
            top.append(t)
    names = [t for t in top if t.value not in ("new", "return", "delete")]
    if len(names) >= 2 and names[-1].kind == "name" and names[-2].value in (">", "&", "*", "&&"):
        return True
    return any(a.kind == "name" and b.kind == "name" for a, b in zip(names, names[1:]))


class Tracer:
    """Follows each lookup's text to literals and marks; collects keys and faults."""

    def __init__(self, files):
        self.files = files
        self.keys = collections.OrderedDict()
        self.faults = []
        self.forwarders = {}      # (defining file, name, index) -> kind
        self.queue = []
        self.memo = {}
        self.functions = collections.defaultdict(list)   # name -> [(file, Function)]
        self.fields = collections.defaultdict(list)      # field -> [(file, struct name, index)]
        self.occurrences = collections.defaultdict(list)  # last name part -> [(file, index)]
        self.unnamed_rows = {}                             # variable of an unnamed struct -> rows
        self.reading = set()                               # ranges being read, against cycles
        for f in files:
            for i, t in enumerate(f.tokens):
                if t.kind == "name":
                    self.occurrences[t.value.split("::")[-1]].append((f, i))
            for fn in f.functions:
                if fn.name:
                    self.functions[fn.name].append((f, fn))
            self.read_structs(f)
        self.by_rel = {f.rel: f for f in files}
        self.families = {}

    def sibling(self, rel):
        stem, ext = os.path.splitext(rel)
        return stem + (".cpp" if ext == ".h" else ".h")

    def rings(self, f):
        """Where a name used in `f` can be declared, nearest first: the file and its header
        or source; what those include (with their pairs); what those include."""
        if f.rel not in self.families:
            rings = [{f.rel, self.sibling(f.rel)}]
            for _ in range(2):
                ring = set()
                for rel in rings[-1]:
                    g = self.by_rel.get(rel)
                    for inc in g.includes() if g else []:
                        for top in SOURCE_DIRS:
                            full = os.path.join(top, inc)
                            ring |= {full, self.sibling(full)}
                rings.append(ring - set().union(*rings))
            self.families[f.rel] = rings
        return self.families[f.rel]

    def family(self, f):
        return set().union(*self.rings(f))

    # -- tables: a struct's data members by position
    def read_structs(self, f):
        toks = f.tokens
        for i, t in enumerate(toks):
            if t.value in ("struct", "class") and f.at(i + 1).value == "{" and (i + 1) in f.match:
                self.read_unnamed(f, i + 1)
                continue
            if t.value not in ("struct", "class") or f.at(i + 1).kind != "name":
                continue
            j = i + 2
            while j < len(toks) and toks[j].value not in ("{", ";", "(", ")"):
                j += 1
            if f.at(j).value != "{" or j not in f.match:
                continue
            index, k, end = 0, j + 1, f.match[j]
            while k < end:
                # One member declaration: up to ';' at this depth, skipping nested braces.
                stop, body = k, False
                while stop < end and toks[stop].value != ";":
                    if toks[stop].value == "{":
                        if f.at(stop - 1).value == ")" or toks[k].value in ("struct", "class", "enum", "union"):
                            body = True
                        stop = f.match.get(stop, stop)
                        if body:
                            break
                    stop += 1
                member = split_top(toks[k:stop], ("=",))[0]
                k = stop + 1
                if body or not member:
                    continue
                values = [m.value for m in member]
                if any(v in ("(", "static", "using", "friend", "typedef", "operator") for v in values):
                    continue
                while len(values) > 1 and values[1] == ":":  # public: int x;
                    member, values = member[2:], values[2:]
                cut = next((n for n, m in enumerate(member) if m.value in ("{", "[")), len(member))
                for part in split_top(member[:cut], (",",)):
                    if len(part) > 1 and part[-1].kind == "name":
                        self.fields[part[-1].value].append((f, toks[i + 1].value.split("::")[-1], index))
                        index += 1

    def read_unnamed(self, f, body):
        """`struct { … } rows[] = {{…}, …};`: the members, and the rows, under the variable's name."""
        close = f.match[body]
        var = f.at(close + 1)
        if var.kind != "name":
            return
        j = close + 2
        if f.at(j).value == "[":
            j = f.match.get(j, j) + 1
        if f.at(j).value == "=":
            j += 1
        if f.at(j).value != "{" or j not in f.match:
            return
        index, k = 0, body + 1
        for member in split_top(f.tokens[body + 1:close], (";",)):
            head = split_top(member, ("=",))[0]
            if len(head) > 1 and head[-1].kind == "name" and not any(m.value == "(" for m in head):
                self.fields[head[-1].value].append((f, var.value, index))
                index += 1
        rows = []
        for arg in f.split_args(j):
            if arg and arg[0].value == "{":
                at = next(n for n in range(j, len(f.tokens)) if f.tokens[n].start == arg[0].start)
                rows.append((f, at, f.split_args(at)))
        self.unnamed_rows[var.value] = rows

    def key(self, value, kind, where):
        if not value:
            return
        entry = self.keys.setdefault(value, {"where": [], "kinds": set()})
        if where not in entry["where"]:
            entry["where"].append(where)
        entry["kinds"].add(kind)

    def fault(self, f, i, text, why):
        self.faults.append({"where": f.where(i), "argument": text, "why": why})

    # -- one expression at token position `at` of file `f`: [] when followed, else why not
    def settled(self, tokens, kind, site):
        """Whether `tokens` are literals (their texts become keys) or a lookup's result."""
        values = literal_values(tokens)
        for v in values or []:
            self.key(v, kind, site)
        return values is not None or nested_lookup(tokens)

    def trace(self, f, tokens, at, kind, site):
        if self.settled(tokens, kind, site):
            return []
        branches = ternary(tokens)
        if branches:
            return self.trace(f, branches[0], at, kind, site) + self.trace(f, branches[1], at, kind, site)
        tokens = strip_expression(tokens)
        if is_empty_text(tokens) or self.settled(tokens, kind, site):
            return []
        first, last = tokens[0], tokens[-1]
        if first.value == "{" and last.value == "}" and call_arguments(tokens, 0)[1] == len(tokens):
            why = []
            for element in call_arguments(tokens, 0)[0]:
                why += self.trace(f, element, at, kind, site)
            return why
        if len(tokens) == 1 and first.kind == "name":
            return self.trace_name(f, first.value, at, kind)
        # x.back(), x.at(i): the container's elements.
        if (len(tokens) >= 4 and first.kind == "name" and tokens[1].value in (".", "->")
                and tokens[2].value in READERS and tokens[3].value == "(" and last.value == ")"
                and call_arguments(tokens, 3)[1] == len(tokens)):
            return self.trace_name(f, first.value, at, kind)
        # p(…) or (*p)(…) with p a parameter holding a function: what the callers pass returns texts.
        if last.value == ")":
            callee = tokens[:next((n for n in range(len(tokens) - 1, -1, -1) if tokens[n].value == "("
                                   and call_arguments(tokens, n)[1] == len(tokens)), 0)]
            callee = strip_expression(callee) if callee else callee
            if len(callee) == 1 and callee[0].kind == "name":
                for fn in f.enclosing(at):
                    if callee[0].value in fn.params and fn.name:
                        self.forward(f, fn, fn.params.index(callee[0].value), kind, callable_=True)
                        return []
        # f(…), x.f(…), X::f(…): the function's returns.
        if last.value == ")":
            o = next((n for n in range(len(tokens) - 1, -1, -1) if tokens[n].value == "("
                      and call_arguments(tokens, n)[1] == len(tokens)), None)
            if o and tokens[o - 1].kind == "name":
                owners = self.receiver_types(f, tokens[:o - 1])
                if o < 2 or tokens[o - 2].value not in (".", "->"):
                    # A plain call: a free function, or a member of the class around it.
                    around = [g.owner for g in f.enclosing(at) if g.owner]
                    qualified = tokens[o - 1].value.split("::")
                    owners = (qualified[-2], None) if len(qualified) > 1 else (None,) + tuple(around[:1])
                return self.trace_returns(f, tokens[o - 1].value.split("::")[-1], kind, owners)
        # x.f, x->f, t[i].f: the field's every source.
        if last.kind == "name" and len(tokens) >= 3 and tokens[-2].value in (".", "->"):
            return self.trace_field(f, last.value, kind, self.receiver_types(f, tokens[:-1]))
        # t[i]: the table's.
        if last.value == "]" and first.kind == "name" and tokens[1].value == "[":
            return self.trace_name(f, first.value, at, kind)
        return ["%s is computed" % f.written(tokens)]

    def trace_name(self, f, name, at, kind):
        for fn in f.enclosing(at):
            if name in fn.params:
                break
        else:
            memo = ("name", f.rel, name, kind)
            if memo not in self.memo:
                self.memo[memo] = []
                self.memo[memo] = self.trace_source_of(f, name, kind)
            # A local's sources are in its own function.
            around = [fn for fn in f.enclosing(at) if fn.name]
            local = [(i, e) for i, e in self.assignments(f, name) if around and around[-1].body < i < around[-1].end]
            if local and not name.endswith("_"):
                why = []
                for i, source in local:
                    why += self.trace(f, source, i, kind, f.where(i))
                return why
            return list(self.memo[memo][:3])
        for fn in f.enclosing(at):
            if name in fn.params:
                if fn.name is None:
                    return ["%s is a parameter of an unnamed lambda" % name]
                self.forward(f, fn, fn.params.index(name), kind)
                return []
        return []

    def trace_source_of(self, f, name, kind):
        # A member is set in the class's header or source: both are read.
        homes = [f] + ([self.by_rel[self.sibling(f.rel)]] if name.endswith("_") and
                       self.sibling(f.rel) in self.by_rel else [])
        why, found = [], False
        for g in homes:
            # A member its constructor fills from a parameter: `title_(std::move(title))`.
            for fn in g.functions:
                if name not in fn.inits or not fn.inits[name]:
                    continue
                found = True
                source = strip_expression(fn.inits[name][0])
                if len(source) == 1 and source[0].value in fn.params:
                    self.forward(g, fn, fn.params.index(source[0].value), kind)
                else:
                    why += self.trace(g, source, fn.body, kind, g.where(fn.open))
            for i, source in self.assignments(g, name):
                found = True
                why += self.trace(g, source, i, kind, g.where(i))
            for i, elements in self.range_bindings(g, name):
                found = True
                if elements is None:
                    why.append("%s comes from a range the scanner can't read" % name)
                    continue
                for h, at, element in elements:
                    why += self.trace(h, element, at, kind, h.where(at))
        if not found:
            return ["%s has no source the scanner can follow" % name]
        return why

    def range_bindings(self, f, name):
        """For `for (… name : range)` and `for (auto& [a, name] : range)` in `f`: the
        elements (or their parts) the name takes, when the range is a braced list or a
        name initialised by one."""
        out = []
        for g, i in self.occurrences.get(name, []):
            if g is not f:
                continue
            toks, j, part = f.tokens, i + 1, None
            if f.at(j).value == "]" or f.at(j).value == ",":  # inside a structured binding
                o = next((k for k in range(i, max(i - 40, 0), -1) if toks[k].value == "["), None)
                if o is None or f.match.get(o, -1) < i or f.at(o - 1).value not in ("auto", "&", "&&"):
                    continue
                names = [t.value for t in toks[o + 1:f.match[o]] if t.kind == "name"]
                part, j = names.index(name), f.match[o] + 1
            if f.at(j).value != ":":
                continue
            o = next((k for k in range(i, max(i - 40, 0), -1) if toks[k].value == "(" and toks[k - 1].value == "for"),
                     None)
            if o is None or o not in f.match:
                continue
            rng = toks[j + 1:f.match[o]]
            out.append((i, self.range_elements(f, rng, part)))
        return out

    def named_range_elements(self, f, name, part):
        """The elements a container named `name` in `f` is filled with: its pushes and its
        initialisers; None when one is made some other way."""
        got = []
        for g, i in self.occurrences.get(name, []):
            if g is not f or f.at(i + 1).value not in (".", "->") or f.at(i + 2).value not in GROWERS:
                continue
            args = f.split_args(i + 3) if f.at(i + 3).value == "(" else []
            if f.at(i + 2).value == "emplace_back" and part is not None:
                if part >= len(args):
                    return None
                got.append((f, i, args[part]))
            elif len(args) == 1:
                # push_back(x): one element, as in a braced list of one
                braced = [Token("punct", "{", 0, 0, 0)] + args[0] + [Token("punct", "}", 0, 0, 0)]
                element = self.range_elements(f, braced, part)
                if element is None:
                    return None
                got += [(f, i, e) for _, _, e in element]
            else:
                return None
        for i, source in self.assignments(f, name):
            if source and f.at(i + 1).value in (".", "->"):
                continue  # a grower, read above
            element = self.range_elements(f, source, part)
            if element is None:
                return None
            got += element
        return got

    def range_elements(self, f, rng, part):
        """(position, expression) of each element (or its part) of a range; None when the
        range isn't made of braced lists the scanner can read."""
        rng = strip_expression(rng)
        if len(rng) == 1 and rng[0].kind == "name":
            got, name = [], rng[0].value
            if (f.rel, name, part) in self.reading:
                return []  # being read further up
            self.reading.add((f.rel, name, part))
            try:
                return self.named_range_elements(f, name, part)
            finally:
                self.reading.discard((f.rel, name, part))
        if rng and rng[-1].value == ")" and rng[0].kind == "name" and (1 in range(len(rng))) and rng[1].value == "(":
            # a function's result: the lists its returns build
            got, seen = [], False
            for g, fn in self.functions.get(rng[0].value.split("::")[-1], []):
                if g.rel not in self.family(f) or fn.lambda_:
                    continue
                for i in range(fn.body, fn.end):
                    if g.tokens[i].value != "return" or [h for h in g.enclosing(i) if h.body > fn.body]:
                        continue
                    j = i + 1
                    while j < fn.end and g.tokens[j].value != ";":
                        if g.tokens[j].value in OPEN:
                            j = g.match.get(j, j)
                        j += 1
                    element = self.range_elements(g, g.tokens[i + 1:j], part)
                    if element is None:
                        return None
                    seen = True
                    got += element
            return got if seen else None
        if not rng or rng[-1].value != "}":
            return None
        o = next(k for k, t in enumerate(rng) if t.value == "{")
        elements = []
        for element in split_top(rng[o + 1:-1], (",",)):
            if part is None:
                elements.append((0, element))
                continue
            b = next((k for k, t in enumerate(element) if t.value == "{"), None)
            if b is None:
                continue
            inner, _ = call_arguments(element, b)
            if part < len(inner):
                elements.append((0, inner[part]))
        at = next((k for k, t in enumerate(f.tokens) if t.start == rng[0].start and rng[0].end), 0)
        return [(f, at, e) for _, e in elements if e]

    def assignments(self, f, name, files=None):
        """(position, expression) of `name = …`, `name{…}`, `name(…)` declarations in `f`."""
        out = []
        toks = f.tokens
        for g, i in self.occurrences.get(name, []):
            if g is not f or toks[i].value != name or f.at(i - 1).value in (".", "->", "::"):
                continue
            nxt = f.at(i + 1).value
            if nxt == "[" and (i + 1) in f.match and f.at(f.match[i + 1] + 1).value in ("=", "{"):
                j = f.match[i + 1] + 1 + (f.at(f.match[i + 1] + 1).value == "=")
                if f.at(j).value == "{" and j in f.match and f.at(i - 1).kind in ("name", "punct"):
                    out.append((i, f.tokens[j:f.match[j] + 1]))
                continue
            if nxt == "=":
                j = i + 2
                while j < len(toks) and toks[j].value not in (";", ",", ")") or (
                        toks[j].value == "," and False):
                    if toks[j].value in OPEN:
                        j = f.match.get(j, j)
                    j += 1
                out.append((i, toks[i + 2:j]))
            elif nxt in ("{", "(") and f.at(i - 1).kind == "name" and f.at(i - 1).value not in ("return", "new"):
                args = f.split_args(i + 1)
                if args:
                    out.append((i, args[0] if len(args) == 1 else args[-1]))
            elif nxt in (".", "->") and f.at(i + 2).value in GROWERS and f.at(i + 3).value == "(":
                args = f.split_args(i + 3)
                if args:
                    out.append((i, args[-1]))
        return out

    def receiver_types(self, f, before):
        """The class names `x` is declared with, for `x.` / `x->` ending `before`; () when unknown."""
        if len(before) < 2 or before[-1].value not in (".", "->") or before[-2].kind != "name":
            return ()
        if len(before) >= 3 and before[-3].value in (".", "->", "]", ")"):
            return ()
        r = re.escape(before[-2].value.split("::")[-1])
        declared = re.compile(r"\b([A-Z]\w*)\s*(?:<[^<>;]*>)?\s*[*&]*\s*(?:const\s*[*&]*\s*)?\b%s\b\s*[;=,)({\[:]" % r)
        texts = [f.text] + ([self.by_rel[self.sibling(f.rel)].text] if self.sibling(f.rel) in self.by_rel else [])
        return tuple(sorted({m.group(1) for t in texts for m in declared.finditer(t)}))

    def trace_callable(self, f, tokens, at, kind):
        """A function passed as an argument: a lambda's returns, a named function's, or none."""
        tokens = strip_expression(tokens)
        if is_empty_text(tokens):
            return []
        if tokens and tokens[0].value == "[" and tokens[-1].value == "}":
            why = []
            start = next(n for n, t in enumerate(f.tokens) if t.start == tokens[0].start)
            end = start + len(tokens)
            for i in range(start, end):
                if f.tokens[i].value != "return":
                    continue
                j = i + 1
                while j < end and f.tokens[j].value != ";":
                    if f.tokens[j].value in OPEN:
                        j = f.match.get(j, j)
                    j += 1
                why += self.trace(f, f.tokens[i + 1:j], i, kind, f.where(i))
            return why
        if len(tokens) == 1 and tokens[0].kind == "name":
            for fn in f.enclosing(at):
                if tokens[0].value in fn.params and fn.name:
                    self.forward(f, fn, fn.params.index(tokens[0].value), kind, callable_=True)
                    return []
            named = tokens[0].value.split("::")[-1]
            if any(g.rel in self.family(f) for g, _ in self.functions.get(named, [])):
                return self.trace_returns(f, named, kind, (None,))
            sources = self.assignments(f, tokens[0].value)
            if sources:
                why = []
                for i, source in sources:
                    why += self.trace_callable(f, source, i, kind)
                return why
            return self.trace_returns(f, tokens[0].value.split("::")[-1], kind, (None,))
        if len(tokens) >= 2 and tokens[0].value == "&":
            return self.trace_callable(f, tokens[1:], at, kind)
        # std::function<…>(fn), Segmented<T>::Label(fn): the function inside.
        if tokens and tokens[-1].value == ")":
            o = next((n for n in range(len(tokens) - 1, -1, -1) if tokens[n].value == "("
                      and call_arguments(tokens, n)[1] == len(tokens)), None)
            inner = call_arguments(tokens, o)[0] if o else []
            head = tokens[o - 1].value if o else ""
            if len(inner) == 1 and (head == ">" or head.split("::")[-1] in ("Label", "function")):
                return self.trace_callable(f, inner[0], at, kind)
        return ["%s is a function the scanner can't follow" % f.written(tokens)]

    def trace_returns(self, home, name, kind, owners=()):
        memo = ("returns", home.rel, name, kind, owners)
        if memo in self.memo:
            return list(self.memo[memo][:3])
        self.memo[memo] = []
        found = [(f, fn) for f, fn in self.functions.get(name, [])
                 if (fn.owner in owners if owners else True) and f.rel in self.family(home)]
        if not found:
            self.memo[memo] = ["%s() is not a function of the tree" % name]
            return list(self.memo[memo][:3])
        why = []
        for f, fn in found:
            if fn.lambda_ or f.rel in OWN_FILES:
                continue
            toks = f.tokens
            for i in range(fn.body, fn.end):
                if toks[i].value != "return" or toks[i].kind != "name":
                    continue
                inner = [g for g in f.enclosing(i) if g.body > fn.body]
                if inner:
                    continue  # a lambda's own return
                j = i + 1
                while j < fn.end and toks[j].value != ";":
                    if toks[j].value in OPEN:
                        j = f.match.get(j, j)
                    j += 1
                expr = toks[i + 1:j]
                if expr and expr[0].value == "{":
                    continue  # a brace-built value: its texts are traced where they're used
                why += self.trace(f, expr, i, kind, f.where(i))
        self.memo[memo] = why[:3]
        return why[:3]

    def trace_field(self, home, field, kind, owners=()):
        memo = ("field", home.rel, field, kind, owners)
        if memo in self.memo:
            return list(self.memo[memo][:3])
        self.memo[memo] = []
        why, found = [], False
        structs = []
        for ring in self.rings(home) if owners else []:  # the nearest struct of the receiver's type
            structs = [(d, struct, index) for d, struct, index in self.fields.get(field, [])
                       if struct in owners and d.rel in ring]
            if structs:
                break
        for ring in [] if structs else self.rings(home):  # the nearest declaration of a member of that name
            structs = [(d, struct, index) for d, struct, index in self.fields.get(field, []) if d.rel in ring]
            if structs:
                break
        homes = {d.rel for d, _, _ in structs}
        for f, i in self.occurrences.get(field, []) if structs else []:
            toks = f.tokens
            if homes & self.family(f):
                if f.at(i - 1).value not in (".", "->") or f.at(i + 1).value != "=":
                    continue
                # x.field = …: skipped when x is declared as another type
                types = self.receiver_types(f, toks[max(0, i - 3):i])
                if types and not {struct for _, struct, _ in structs} & set(types):
                    continue
                j = i + 2
                while j < len(toks) and toks[j].value not in (";", ",", "}"):
                    if toks[j].value in OPEN:
                        j = f.match.get(j, j)
                    j += 1
                found = True
                why += self.trace(f, toks[i + 2:j], i, kind, f.where(i))
        for f, struct, index in structs:
            for g, i, args in self.table_rows(struct, f):
                if index < len(args) and args[index] and args[index][0].value != ".":
                    found = True
                    why += self.trace(g, args[index], i, kind, g.where(i))
        if not found:
            why.append("the field %s has no source the scanner can follow" % field)
        self.memo[memo] = why[:3]
        return why[:3]

    def table_rows(self, struct, home):
        """(file, position, arguments) of each brace-built value of `struct` (declared in
        `home`) in the files that can see its declaration."""
        memo = ("rows", struct, home.rel)
        if memo in self.memo:
            return list(self.memo[memo])
        rows = list(self.unnamed_rows.get(struct, []))
        # v.push_back({…}) / v.emplace_back(…) on a std::vector<struct> of the file
        held = re.compile(r"vector<\s*(?:\w+::)*%s\s*>\s*(\w+)" % re.escape(struct))
        for f in self.files:
            for declared in held.finditer(f.text):
                container = declared.group(1)
                # the vector's own function: another of that name elsewhere is another vector
                d = next((n for n, t in enumerate(f.tokens) if t.start >= declared.end(1) - len(container)), 0)
                scope = ([g for g in f.enclosing(d) if g.name] or [None])[0]
                for g, i in self.occurrences.get(container, []):
                    if scope and not scope.open < i < scope.end:
                        continue
                    if g is f and f.at(i + 1).value in (".", "->") and f.at(i + 3).value == "(":
                        grow = f.at(i + 2).value
                        args = f.split_args(i + 3)
                        if grow == "push_back" and len(args) == 1 and args[0] and args[0][0].value == "{":
                            at = next(n for n in range(i, len(f.tokens)) if f.tokens[n].start == args[0][0].start)
                            rows.append((f, at, f.split_args(at)))
                        elif grow == "emplace_back":
                            rows.append((f, i + 3, args))
        # `return {…};` in a function returning the struct
        for f in self.files:
            for fn in f.functions:
                if fn.returns != struct:
                    continue
                for i in range(fn.body, fn.end):
                    if f.tokens[i].value == "return" and f.at(i + 1).value == "{":
                        rows.append((f, i + 1, f.split_args(i + 1)))
        for f, i in self.occurrences.get(struct, []):
            toks = f.tokens
            if True:
                if f.at(i - 1).value in ("struct", "class", "::", ".", "->"):
                    continue
                if f.at(i + 1).value == "{":  # S{…}
                    rows.append((f, i + 1, f.split_args(i + 1)))
                    continue
                # S name[] = {{…}, …}, std::array<S, n> name{{…}}, S name{…}
                j = i + 1
                while f.at(j).value in (",", ">", "*", "const") or f.at(j).kind == "number":
                    j += 1
                if f.at(j).kind != "name":
                    continue
                j += 1
                if f.at(j).value == "[":
                    j = f.match.get(j, j) + 1
                    array = True
                else:
                    array = f.at(i - 1).value == "<"
                if f.at(j).value == "=":
                    j += 1
                if f.at(j).value != "{" or j not in f.match:
                    continue
                if not array:
                    rows.append((f, j, f.split_args(j)))
                    continue
                outer = j
                inner = f.split_args(outer)
                if len(inner) == 1 and inner[0] and inner[0][0].value == "{" and all(
                        a and a[0].value == "{" for a in split_top(inner[0][1:-1], (",",))):
                    outer = outer + 1  # std::array's own braces
                    inner = f.split_args(outer)
                k = outer + 1
                for arg in inner:
                    if arg and arg[0].value == "{":
                        at = next(n for n in range(k, len(toks)) if toks[n].start == arg[0].start)
                        rows.append((f, at, f.split_args(at)))
        rows = [r for r in rows if home.rel in self.family(r[0])]
        self.memo[memo] = rows
        return rows

    # -- forwarding functions
    def forward(self, f, fn, index, kind, callable_=False):
        if not fn.texts[index] and not callable_:
            return
        key = (f.rel, fn.name, index, callable_)
        if key in self.forwarders:
            return
        self.forwarders[key] = kind
        self.queue.append((key, kind, f, fn))

    def check_calls(self, key, kind, home, fn):
        scope, name, index, callable_ = key
        local = fn.lambda_ or not os.path.exists(os.path.join(ROOT, self.sibling(scope)))
        for f, i in self.occurrences.get(name, []):
            if f.rel != scope and (local or scope not in self.family(f)):
                continue
            if True:
                o = i + 1
                if f.at(o).value == "<":  # Name<T>(…)
                    depth, k = 0, o
                    while k < len(f.tokens) and k < o + 30:
                        depth += {"<": 1, ">": -1, ">>": -2}.get(f.tokens[k].value, 0)
                        if depth <= 0:
                            break
                        k += 1
                    if depth > 0 or f.at(k + 1).value not in ("(", "{"):
                        continue
                    o = k + 1
                if f.at(o).value not in ("(", "{"):
                    # Name var(…) / Name var{…}; and make_unique<Name>(…)
                    if f.at(o).kind == "name" and f.at(o + 1).value in ("(", "{"):
                        o += 1
                    elif f.at(o).value == ">" and f.at(i - 2).value.startswith(("std::make_", "make_")):
                        o += 1
                    else:
                        continue
                if f.at(o).value not in ("(", "{") or any(o == g.open for g in f.functions):
                    continue
                if f.at(o).value == "{" and any(o == g.body for g in f.functions):
                    continue
                if fn.owner and fn.owner != name and not self.calls_on(f, i, fn.owner, home):
                    continue
                args = f.split_args(o)
                if index >= len(args) or looks_declared(args[index]):
                    continue
                if any(looks_declared(a) for a in args):
                    continue
                if callable_:
                    why = self.trace_callable(f, args[index], o, kind)
                else:
                    why = self.trace(f, args[index], o, kind, f.where(i))
                if why:
                    self.fault(f, i, f.written(args[index]),
                               "reaches a lookup through %s() (%s); %s" % (name, home.where(fn.open), why[0]))

    def calls_on(self, f, i, owner, home):
        """Whether the member call at tokens[i] of `f` is on an `owner`: an unqualified call
        in the class's own files, or through a receiver declared as one in `f` or its pair."""
        dot = f.at(i - 1).value
        if dot not in (".", "->"):
            return f.rel in (home.rel, self.sibling(home.rel)) or f.at(i - 1).value == "::"
        receiver = f.at(i - 2)
        if receiver.kind != "name":
            return False
        r = re.escape(receiver.value.split("::")[-1])
        o = re.escape(owner)
        declared = re.compile(r"\b%s\b\s*[*&]?\s*(?:const\s*)?[*&]?\s*%s\b|\b%s\s*=\s*new\s+%s\b|"
                              r"\b%s\b\s*=\s*(?:std::)?make_unique<%s>" % (o, r, r, o, r, o))
        texts = [f.text] + [self.by_rel[self.sibling(f.rel)].text] if self.sibling(f.rel) in self.by_rel else [f.text]
        return any(declared.search(t) for t in texts)

    def run(self):
        for f in self.files:
            if f.rel in OWN_FILES:
                continue
            toks = f.tokens
            for i, t in enumerate(toks):
                if t.kind != "name" or f.at(i + 1).value != "(":
                    continue
                if f.at(i - 1).value in (".", "->", "::"):
                    continue  # someone else's member of that name
                if t.value == LOOKUP_OF_NAMES:
                    args = f.split_args(i + 1)
                    for v in (literal_values(args[0]) or []) if args else []:
                        self.key(v, "text", f.where(i))
                    continue
                kind = LOOKUPS.get(t.value) or MARKERS.get(t.value)
                if kind is None:
                    continue
                args = f.split_args(i + 1)
                if not args or not args[0]:
                    continue
                if t.value in MARKERS:
                    marked = f.tokens[i:call_arguments(f.tokens, i + 1)[1]] if t.value == "QV_TEXT_AS" else args[0]
                    for v in literal_values(marked) or []:
                        self.key(v, kind, f.where(i))
                    continue
                why = self.trace(f, args[0], i, kind, f.where(i))
                if why:
                    self.fault(f, i, f.written(args[0]), why[0])
        while self.queue:
            self.check_calls(*self.queue.pop(0))
        seen, faults = set(), []
        for fault in self.faults:
            if (fault["where"], fault["argument"]) not in seen:
                seen.add((fault["where"], fault["argument"]))
                faults.append(fault)
        return self.keys, faults


def scan(files=None):
    """(keys, untraced): key -> {"where": [...], "kinds": set}; lookups whose text can't be followed."""
    loaded = [SourceFile(path, os.path.relpath(path, ROOT)) for path in (files or source_files())]
    return Tracer(loaded).run()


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
            if message.findtext("comment"):
                source = message.findtext("comment") + SENSE + source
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
        sense, _, english = source.rpartition(SENSE)
        ET.SubElement(element, "source").text = english
        if sense:
            ET.SubElement(element, "comment").text = sense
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


def report_untraced(untraced):
    for u in untraced:
        print("%s: untraced text %s: %s (mark it QV_TEXT where it is written, or show a stored name "
              "with localizedName())" % (u["where"], u["argument"], u["why"]), file=sys.stderr)
    if untraced:
        print("%d lookups whose text reaches no catalogue" % len(untraced), file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", default=None, help="the source tree (default: this script's checkout)")
    sub = parser.add_subparsers(dest="command", required=True)
    keys_cmd = sub.add_parser("keys")
    keys_cmd.add_argument("--unresolved", action="store_true",
                          help="list, as JSON, the lookups whose text can't be traced to a literal or a mark")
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
        if args.unresolved:
            return 0
        report_untraced(unresolved)
        return 1 if unresolved else 0
    if args.command == "update":
        update(table, [language_code(x) for x in args.languages] or list(LANGUAGES))
        return 0
    if args.command == "import":
        return import_translations(language_code(args.language), table, args.file)
    if args.command == "export-missing":
        export_missing(language_code(args.language), table)
        return 0
    if unresolved:
        report_untraced(unresolved)
        return 1
    codes = [language_code(x) for x in args.languages.split(",") if x]
    complete = None if args.complete is None else {language_code(x) for x in args.complete.split(",") if x}
    return check(table, codes, args.catalogues, complete)


if __name__ == "__main__":
    sys.exit(main())
