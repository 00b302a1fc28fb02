#!/usr/bin/env python3
"""Checks a folder of message catalogs and writes their accessors for C++ and QML.

Usage: generate_messages.py <catalog folder> <output folder> <name>

For the name toolkit_messages these are the functions of veltora::toolkitMessages (toolkit_messages_accessors.h and
.cpp) and the QML singleton ToolkitMessages (toolkit_messages_qml.h).
"""

import json
import re
import sys
from dataclasses import dataclass
from pathlib import Path

# In the order of supportedAppLocales(), each with the categories that a plural of that language must give.
LOCALES = {
    "en": {"one", "other"},
    "ja": {"other"},
    "ru": {"one", "few", "many", "other"},
    "zh_CN": {"other"},
}

# Messages whose one argument never varies. It is filled in here, so that their accessors take none.
FIXED_ARGUMENTS = {"locationPermissionGuide": "Veltora"}

CPP_KEYWORDS = set("""
    alignas alignof and asm auto bool break case catch char class concept const continue decltype default delete do
    double else emit enum explicit export extern false float for friend goto if inline int long mutable namespace new
    noexcept not nullptr operator or private protected public register requires return short signals signed sizeof
    slots static struct switch template this throw true try typedef typename union unsigned using virtual void
    volatile while xor""".split())

BANNER = "// Generated from the message catalogs by generate_messages.py."


def without_repeats(pairs):
    entries = {}
    for key, value in pairs:
        if key in entries:
            raise ValueError(f"{key} appears twice")
        entries[key] = value
    return entries


def read_catalog(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=without_repeats)
    except ValueError as error:
        sys.exit(f"{path}: {error}")


def forms_of(entry):
    return entry if isinstance(entry, dict) else {"other": entry}


def placeholders_of(text):
    return set(re.findall(r"\{[^{}]*\}|[{}]", text))


def problem_of(entry, english, locale):
    """What is wrong with one entry of a catalog, or None."""
    forms = forms_of(entry)
    if not all(isinstance(text, str) and text for text in forms.values()):
        return "has no text"
    is_plural = isinstance(english, dict)
    categories = LOCALES[locale] if is_plural else {"other"}
    if set(forms) != categories:
        return f"must have the forms {sorted(categories)}"

    expected = {"{0}"} if is_plural else placeholders_of(english)
    if expected not in (set(), {"{0}"}, {"{0}", "{1}"}):
        return "may only use {0}, or {0} and {1}"
    for category, text in forms.items():
        # The English "one" is only ever 1 and may spell it out; the Russian one is also 21, 31 and so on.
        spells_out_count = (locale, category) == ("en", "one") and not placeholders_of(text)
        if placeholders_of(text) != expected and not spells_out_count:
            return f"must have the placeholders {sorted(expected)}"
    return None


def problems_of(catalog, english, locale):
    yield from (f"{key} is missing" for key in english if key not in catalog)
    for key, entry in catalog.items():
        if key not in english:
            yield f"{key} is not in the English catalog"
        elif not re.fullmatch(r"[a-z][A-Za-z0-9_]*", key):
            yield f"{key} is not a lower camel case name"
        elif problem := problem_of(entry, english[key], locale):
            yield f"{key} {problem}"


@dataclass
class Message:
    key: str
    entries: list  # one per locale

    @property
    def function(self):
        return self.key + "_" if self.key in CPP_KEYWORDS else self.key

    @property
    def is_plural(self):
        return isinstance(self.entries[0], dict)

    @property
    def arguments(self):
        return ["count"] if self.is_plural else ["first", "second"][: len(placeholders_of(self.entries[0]))]

    def parameters(self, text_type):
        return ", ".join(f"{'qint64' if self.is_plural else text_type} {name}" for name in self.arguments)

    @property
    def signature(self):
        return f"QString {self.function}({self.parameters('const MessageArgument&')})"


def read_messages(folder):
    paths = {locale: folder / f"{locale}.json" for locale in LOCALES}
    catalogs = {locale: read_catalog(path) for locale, path in paths.items()}
    for locale, catalog in catalogs.items():
        if problems := [f"{paths[locale]}: {problem}" for problem in problems_of(catalog, catalogs["en"], locale)]:
            sys.exit("\n".join(problems))

    messages = []
    for key in sorted(catalogs["en"]):
        entries = [catalog[key] for catalog in catalogs.values()]
        if key in FIXED_ARGUMENTS:
            entries = [text.replace("{0}", FIXED_ARGUMENTS[key]) for text in entries]
        messages.append(Message(key, entries))
    return messages


def literal(text):
    return "u" + json.dumps(text, ensure_ascii=False)


def braced(items):
    return "{" + ", ".join(items) + "}"


def accessors_header(messages, namespace):
    yield from (BANNER, "#pragma once", '#include "l10n/message_argument.h"', f"namespace veltora::{namespace} {{")
    yield "/// The text of the message of this name, which takes no arguments; the name itself when there is none."
    yield "QString lookupText(const QString& name);"
    yield from (f"{message.signature};" for message in messages)
    yield "}"


def accessors_source(messages, namespace, name):
    yield from (BANNER, f'#include "l10n/{name}_accessors.h"', '#include "l10n/catalog.h"')
    yield f"namespace veltora::{namespace} {{"
    plain = [message for message in messages if not message.arguments]
    yield "constexpr catalog::PlainMessage plainMessages[] = {"
    yield from (f"    {{{literal(message.key)}, {braced(map(literal, message.entries))}}}," for message in plain)
    yield "};"
    yield "QString lookupText(const QString& name) { return catalog::textNamed(plainMessages, name); }"
    for position, message in enumerate(plain):
        yield f"{message.signature} {{ return catalog::text(plainMessages[{position}].texts); }}"
    for message in messages:
        if message.is_plural:
            forms = (braced(literal(forms_of(entry).get(category, "")) for category in ("one", "few", "many", "other"))
                     for entry in message.entries)
            yield f"{message.signature} {{ return catalog::pluralText({{{braced(forms)}}}, count); }}"
        elif message.arguments:
            texts = braced(map(literal, message.entries))
            arguments = braced(f"{argument}.text" for argument in message.arguments)
            yield f"{message.signature} {{ return catalog::filledText({texts}, {arguments}); }}"
    yield "}"


def qml_header(messages, namespace, name):
    element = namespace[0].upper() + namespace[1:]

    def invokable(function, parameters, arguments):
        call = f"{namespace}::{function}({', '.join(arguments)})"
        return f"    Q_INVOKABLE QString {function}({parameters}) {{ trackLocale(); return {call}; }}"

    yield from (BANNER, "#pragma once", f'#include "l10n/{name}_accessors.h"', '#include "l10n/qml_catalog.h"')
    yield from ("namespace veltora {", f"class Qml{element} : public veltora::QmlCatalog {{", "    Q_OBJECT")
    yield from (f"    QML_NAMED_ELEMENT({element})", "    QML_SINGLETON", "public:")
    yield invokable("lookupText", "const QString& name", ["name"])
    for message in messages:
        if message.arguments:
            yield invokable(message.function, message.parameters("const QString&"), message.arguments)
        else:
            yield f"    Q_PROPERTY(QString {message.key} READ get_{message.key} NOTIFY retranslated FINAL)"
            yield f"    static constexpr auto get_{message.key} = {namespace}::{message.function};"
    yield from ("signals:", "    void retranslated();", "private:")
    yield "    void retranslate() override { emit retranslated(); }"
    yield from ("};", "}")


def write_if_changed(path, lines):
    """An untouched header spares everything that includes it a rebuild when only a translation has changed."""
    text = "\n".join(lines) + "\n"
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.write_text(text, encoding="utf-8")


def main(folder, output, name):
    messages = read_messages(Path(folder))
    namespace = re.sub(r"_(.)", lambda match: match[1].upper(), name)
    Path(output).mkdir(parents=True, exist_ok=True)
    write_if_changed(Path(output, f"{name}_accessors.h"), accessors_header(messages, namespace))
    write_if_changed(Path(output, f"{name}_accessors.cpp"), accessors_source(messages, namespace, name))
    write_if_changed(Path(output, f"{name}_qml.h"), qml_header(messages, namespace, name))


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
