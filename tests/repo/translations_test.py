#!/usr/bin/env python3
"""scripts/translations.py on planted source trees and catalogues: which texts are
keys, what update/import/export-missing write, and that the catalogue check and the
build's own check fail on a missing key, a wrong placeholder and an empty entry."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
CHECKOUT = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(CHECKOUT, "scripts", "translations.py")

SOURCE = r'''
#include "platform/Localization.h"
// localized(QStringLiteral("In a comment")) is no key.
/* nor localized("In a block comment") */
namespace qv {
const std::array<const char*, 2> table{QV_TEXT("From a table"), "Not marked"};
const QString counted = QV_COUNTED("%lld files");
void f(bool on, const Take& take, int n) {
  localized(QStringLiteral("Plain"));
  localized(QStringLiteral("Joined " "across "
                           "lines"));
  localized(on ? QStringLiteral("On text") : QString::fromUtf8("Off text"));
  localizedFormat(QString::fromUtf8("Saving \u201C%1$@\u201D\u2026"), {take.name});
  localized(QStringLiteral("Dots… and \"quotes\""));
  localizedCount(QStringLiteral("%lld takes"), n, QStringLiteral("%lld take"));
  QString label = QStringLiteral("Not a key either");
  localized(QStringLiteral(R"(Raw "text")"));
  other.localized(QStringLiteral("Someone else's member"));
}
}  // namespace qv
'''

EXPECTED = {
    "From a table": (False, False),
    "%lld files": (True, True),
    "Plain": (False, False),
    "Joined across lines": (False, False),
    "On text": (False, False),
    "Off text": (False, False),
    "Saving \u201c%1$@\u201d\u2026": (True, False),
    "Dots\u2026 and \"quotes\"": (False, False),
    "%lld takes": (True, True),
    "Raw \"text\"": (False, False),
}


def run(*args, root):
    return subprocess.run([sys.executable, SCRIPT, "--root", root, *args], capture_output=True, text=True)


class PlantedTree(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        os.makedirs(os.path.join(self.root, "Quorvane", "app"))
        with open(os.path.join(self.root, "Quorvane", "app", "View.cpp"), "w", encoding="utf-8") as f:
            f.write(SOURCE)

    def tearDown(self):
        shutil.rmtree(self.root)

    def catalogue(self, code="de"):
        suffix = {"pt-BR": "pt_BR", "zh-Hans": "zh_Hans"}.get(code, code)
        return os.path.join(self.root, "resources", "translations", "quorvane_%s.ts" % suffix)

    def messages(self, code="de"):
        root = ET.parse(self.catalogue(code)).getroot()
        return {m.findtext("source"): m for m in root.iter("message")}

    def test_keys_are_the_literals_that_reach_a_lookup_or_a_marker(self):
        done = run("keys", root=self.root)
        self.assertEqual(done.returncode, 0, done.stderr)
        keys = json.loads(done.stdout)
        self.assertEqual({k: (v["format"], v["counts"]) for k, v in keys.items()}, EXPECTED)
        self.assertEqual(keys["Plain"]["where"], ["Quorvane/app/View.cpp:9"])
        # Two computed texts: untraced, so `keys` fails naming them (the keys still print).
        with open(os.path.join(self.root, "Quorvane", "app", "Computed.cpp"), "w", encoding="utf-8") as f:
            f.write('void g(const Take& take) {\n  localized(take.displayName());\n'
                    '  localized(QStringLiteral("Partial ") + take.name);\n}\n')
        done = run("keys", root=self.root)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("Quorvane/app/Computed.cpp:2: untraced text take.displayName()", done.stderr)
        self.assertEqual({k: (v["format"], v["counts"]) for k, v in json.loads(done.stdout).items()}, EXPECTED)
        unresolved = json.loads(run("keys", "--unresolved", root=self.root).stdout)
        self.assertEqual([u["argument"] for u in unresolved],
                         ["take.displayName()", "QStringLiteral(\"Partial \") + take.name"])

    def test_update_import_and_export_missing_keep_what_is_translated(self):
        self.assertEqual(run("update", root=self.root).returncode, 0)
        self.assertEqual(len(os.listdir(os.path.dirname(self.catalogue()))), 13)
        missing = json.loads(run("export-missing", "de", root=self.root).stdout)
        self.assertEqual(set(missing), set(EXPECTED))

        good = {"Plain": "Schlicht", "%lld takes": ["%lld Aufnahme", "%lld Aufnahmen"],
                "Saving \u201c%1$@\u201d\u2026": "\u201e%1$@\u201c wird gespeichert \u2026"}
        bad = {"On text": "An %1$@", "Off text": ["Aus", "Aus"], "Not in the tree": "x",
               "%lld files": ["%lld Datei", "%lld %lld Dateien"]}
        with open(os.path.join(self.root, "in.json"), "w", encoding="utf-8") as f:
            json.dump({**good, **bad}, f)
        done = run("import", "de", os.path.join(self.root, "in.json"), root=self.root)
        self.assertNotEqual(done.returncode, 0, "refusals must show in the exit code")
        for key in bad:
            self.assertIn(repr(key), done.stderr)
        forms = [f.text for f in self.messages()["%lld takes"].iter("numerusform")]
        self.assertEqual(forms, ["%lld Aufnahme", "%lld Aufnahmen"])
        self.assertIsNone(self.messages()["Plain"].find("translation").get("type"))

        # Japanese has one plural form, Arabic six: a count of forms that isn't the language's is refused.
        for code, forms in (("ja", ["%lld 件", "%lld 件"]), ("ar", ["%lld", "%lld"])):
            with open(os.path.join(self.root, "forms.json"), "w", encoding="utf-8") as f:
                json.dump({"%lld takes": forms}, f)
            done = run("import", code, os.path.join(self.root, "forms.json"), root=self.root)
            self.assertNotEqual(done.returncode, 0)
            self.assertIn("plural forms, not 2", done.stderr)

        # A key that appears later arrives unfinished; the translations stay.
        with open(os.path.join(self.root, "Quorvane", "app", "Late.cpp"), "w", encoding="utf-8") as f:
            f.write('void g() { localized(QStringLiteral("Late text")); }\n')
        self.assertEqual(run("update", "de", root=self.root).returncode, 0)
        messages = self.messages()
        self.assertEqual(messages["Late text"].find("translation").get("type"), "unfinished")
        self.assertEqual(messages["Plain"].find("translation").text, "Schlicht")
        missing = json.loads(run("export-missing", "de", root=self.root).stdout)
        self.assertIn("Late text", missing)
        self.assertNotIn("Plain", missing)

    def complete_german(self):
        run("update", root=self.root)
        translations = {k: ("[de] " + k if not counts else ["[de] " + k, "[de] " + k])
                        for k, (fmt, counts) in EXPECTED.items()}
        with open(os.path.join(self.root, "de.json"), "w", encoding="utf-8") as f:
            json.dump(translations, f)
        self.assertEqual(run("import", "de", os.path.join(self.root, "de.json"), root=self.root).returncode, 0)

    def plant(self, key, text):
        """Writes `text` as the German entry of `key` (None: removes the entry) behind the tools' back."""
        path = self.catalogue()
        tree = ET.parse(path)
        context = tree.getroot().find("context")
        for message in context.findall("message"):
            if message.findtext("source") == key:
                if text is None:
                    context.remove(message)
                else:
                    message.find("translation").text = text
        tree.write(path, encoding="utf-8")

    def test_check_fails_on_a_missing_key_a_wrong_placeholder_and_an_empty_entry(self):
        self.complete_german()
        ok = run("check", "--languages", "de", root=self.root)
        self.assertEqual(ok.returncode, 0, ok.stdout)
        cases = [
            ("Plain", None, "missing key: 'Plain'"),
            ("Saving \u201c%1$@\u201d\u2026", "Speichere \u201e%1\u201c\u2026", "placeholders differ"),
            ("Saving \u201c%1$@\u201d\u2026", "Speichere \u201e%1$@ %2$@\u201c\u2026", "placeholders differ"),
            ("Dots\u2026 and \"quotes\"", "", "not translated"),
        ]
        for key, text, said in cases:
            with self.subTest(key=key, text=text):
                self.complete_german()
                self.plant(key, text)
                done = run("check", "--languages", "de", root=self.root)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(said, done.stdout)
        # Every language is checked unless told: twelve have nothing translated.
        self.complete_german()
        done = run("check", root=self.root)
        self.assertNotEqual(done.returncode, 0)
        self.assertIn("12 of 13 catalogues fail", done.stdout)
        # Incomplete languages may be unfinished, never wrong.
        self.assertEqual(run("check", "--complete", "de", root=self.root).returncode, 0)

    def test_the_build_refuses_a_catalogue_with_a_wrong_placeholder(self):
        self.complete_german()
        self.plant("Saving \u201c%1$@\u201d\u2026", "Speichere %@\u2026")
        project = self.root  # the planted tree builds itself, with the build's own files
        os.makedirs(os.path.join(project, "cmake"))
        os.makedirs(os.path.join(project, "scripts"))
        shutil.copy(SCRIPT, os.path.join(project, "scripts"))
        shutil.copy(os.path.join(CHECKOUT, "cmake", "Translations.cmake"), os.path.join(project, "cmake"))
        with open(os.path.join(project, "CMakeLists.txt"), "w") as f:
            f.write(textwrap.dedent("""\
                cmake_minimum_required(VERSION 3.25)
                project(Planted LANGUAGES CXX)
                find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
                include(GNUInstallDirs)
                include(cmake/Translations.cmake)
                add_custom_target(program ALL)
                qv_translations(program)
                """))
        build = os.path.join(self.root, "build")
        configured = subprocess.run(["cmake", "-S", project, "-B", build, "-G", "Ninja"], capture_output=True, text=True)
        self.assertEqual(configured.returncode, 0, configured.stdout + configured.stderr)
        built = subprocess.run(["cmake", "--build", build], capture_output=True, text=True)
        self.assertNotEqual(built.returncode, 0, "the build took a catalogue with a wrong placeholder")
        self.assertIn("placeholders differ", built.stdout + built.stderr)
        self.assertFalse(os.path.exists(os.path.join(build, "translations", "quorvane_de.qm")))
        # Mended, it builds, and every catalogue is compiled beside the program.
        self.plant("Saving \u201c%1$@\u201d\u2026", "\u201e%1$@\u201c wird gespeichert\u2026")
        built = subprocess.run(["cmake", "--build", build], capture_output=True, text=True)
        self.assertEqual(built.returncode, 0, built.stdout + built.stderr)
        self.assertEqual(len([n for n in os.listdir(os.path.join(build, "translations")) if n.endswith(".qm")]), 13)


# Each case: a planted source file, and whether every lookup's text can be traced; the
# keys it gives (traced), or the lines named as untraced.
TRACING = [
    ("a lookup of a take's own name", r'''
void show(const Take& take) {
  label.setText(localized(take.displayName()));
}''', None, ["View.cpp:2: untraced text take.displayName()"]),
    ("a parameter fed literals by every call", r'''
void row(const QString& title, bool on) {
  add(localized(title), on);
}
void build() {
  row(QStringLiteral("Forwarded title"), true);
  row(QStringLiteral("Second title"), false);
}''', ["Forwarded title", "Second title"], []),
    ("a parameter fed a computed text by one call", r'''
void row(const QString& title) {
  add(localized(title));
}
void build(const Take& take) {
  row(QStringLiteral("Forwarded title"));
  row(take.name);
}''', None, ["View.cpp:6: untraced text take.name: reaches a lookup through row()"]),
    ("a member its constructor fills from a parameter", r'''
Chip::Chip(QString title, QWidget* parent) : QWidget(parent), title_(std::move(title)) {}
void Chip::paint() { draw(localized(title_)); }
void build() { new Chip(QStringLiteral("Chip title"), nullptr); }''', ["Chip title"], []),
    ("a table's field, marked or not", r'''
struct Row {
  int id;
  const char* title;
};
constexpr Row rows[] = {
    {1, QV_TEXT("Marked row")},
    {2, "Plain row"},
};
QString title(int i) { return localized(QString::fromLatin1(rows[i].title)); }''', ["Marked row", "Plain row"], []),
    ("a field set from outside", r'''
struct Device {
  QString name;
};
void found(Device& d, const Probe& probe) { d.name = probe.label(); }
QString shown(const Device& d) { return localized(d.name); }''', None, ["View.cpp:5: untraced text d.name"]),
    ("a function whose every return is a literal", r'''
QString word(bool on) {
  if (on) return QStringLiteral("Word on");
  return QStringLiteral("Word off");
}
void show(bool on) { label.setText(localized(word(on))); }''', ["Word off", "Word on"], []),
    ("one English text in two senses", r'''
void card(bool on) { title = localized(on ? QStringLiteral(QV_TEXT_AS("in progress", "Recording")) : QStringLiteral("Record")); }
void page() { title = localized(QStringLiteral("Recording")); }''', ["Record", "Recording", "in progress\x04Recording"], []),
    ("a stored name, shown through localizedName()", r'''
void show(const Scene& scene) { label.setText(localizedName(scene.name)); }''', [], []),
]


class Senses(unittest.TestCase):
    def test_each_sense_of_a_key_has_its_own_entry_with_qt_s_disambiguating_comment(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        os.makedirs(os.path.join(root, "Quorvane", "app"))
        with open(os.path.join(root, "Quorvane", "app", "View.cpp"), "w", encoding="utf-8") as f:
            f.write('void a() { localized(QStringLiteral("Recording")); }\n'
                    'void b() { localized(QStringLiteral(QV_TEXT_AS("in progress", "Recording"))); }\n')
        self.assertEqual(run("update", "de", root=root).returncode, 0)
        with open(os.path.join(root, "de.json"), "w", encoding="utf-8") as f:
            json.dump({"Recording": "Aufnahme", "in progress\u0004Recording": "Aufnahme läuft"}, f)
        self.assertEqual(run("import", "de", os.path.join(root, "de.json"), root=root).returncode, 0)
        self.assertEqual(run("check", "--languages", "de", root=root).returncode, 0)
        path = os.path.join(root, "resources", "translations", "quorvane_de.ts")
        entries = {(m.findtext("source"), m.findtext("comment")): m.findtext("translation")
                   for m in ET.parse(path).getroot().iter("message")}
        self.assertEqual(entries, {("Recording", None): "Aufnahme", ("Recording", "in progress"): "Aufnahme läuft"})
        # Both survive a second update.
        self.assertEqual(run("update", "de", root=root).returncode, 0)
        self.assertEqual(run("check", "--languages", "de", root=root).returncode, 0)
        entries = {(m.findtext("source"), m.findtext("comment")): m.findtext("translation")
                   for m in ET.parse(path).getroot().iter("message")}
        self.assertEqual(len(entries), 2)


class Tracing(unittest.TestCase):
    def test_every_lookup_text_is_traced_to_a_literal_or_fails_naming_it(self):
        for name, source, keys, untraced in TRACING:
            with self.subTest(name):
                root = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, root)
                os.makedirs(os.path.join(root, "Quorvane", "app"))
                with open(os.path.join(root, "Quorvane", "app", "View.cpp"), "w", encoding="utf-8") as f:
                    f.write(source.lstrip("\n") + "\n")
                done = run("keys", root=root)
                for line in untraced:
                    self.assertIn("Quorvane/app/" + line, done.stderr)
                self.assertEqual(done.returncode, 1 if untraced else 0, done.stderr)
                if keys is not None:
                    self.assertEqual(sorted(json.loads(done.stdout)), keys)

    def test_a_planted_untraceable_lookup_in_a_copy_of_this_tree_fails_naming_it(self):
        root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, root)
        for top in ("Quorvane", "CameraExtension", "resources"):
            if os.path.isdir(os.path.join(CHECKOUT, top)):
                shutil.copytree(os.path.join(CHECKOUT, top), os.path.join(root, top))
        clean = run("keys", root=root)
        self.assertEqual(clean.returncode, 0, clean.stderr)
        self.assertEqual(run("check", root=root).returncode, 0)
        target = os.path.join(root, "Quorvane", "app", "library", "TakeCard.cpp")
        with open(target, encoding="utf-8") as f:
            lines = f.read().split("\n")
        lines.append("namespace qv { QString plantedTitle(const TakeSummary& t) { return localized(t.name); } }")
        with open(target, "w", encoding="utf-8") as f:
            f.write("\n".join(lines))
        planted = run("keys", root=root)
        self.assertEqual(planted.returncode, 1)
        self.assertIn("Quorvane/app/library/TakeCard.cpp:%d: untraced text t.name" % len(lines), planted.stderr)
        checked = run("check", root=root)
        self.assertNotEqual(checked.returncode, 0)
        self.assertIn("TakeCard.cpp:%d" % len(lines), checked.stdout + checked.stderr)


if __name__ == "__main__":
    unittest.main()
