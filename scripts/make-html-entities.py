#!/usr/bin/env python3
"""Writes app/origins/import/zo_UHtmlEntities.cpp: the named character references of the HTML standard
(python3's html.entities.html5), sorted by name, each with its text in UTF-8, formatted as the repository
formats its sources."""
import html.entities
import os
import shutil
import subprocess

here = os.path.dirname(os.path.abspath(__file__))
target = os.path.join(here, "..", "app", "origins", "import", "zo_UHtmlEntities.cpp")


def literal(text):
    return '"' + "".join("\\%03o" % b for b in text.encode("utf-8")) + '"'


entries = sorted(html.entities.html5.items(), key=lambda item: item[0].encode("ascii"))
lines = [
    "// The named character references of HTML, as the standard lists them. Written by",
    "// scripts/make-html-entities.py; do not edit.",
    '#include "zo_UHtmlEntities.h"',
    "",
    "#include <algorithm>",
    "#include <iterator>",
    "",
    "namespace {",
    "",
    "struct SEntity {",
    "    std::string_view mName;",
    "    std::string_view mText;",
    "};",
    "",
    "/// Sorted by name; a name ends in \";\" except the legacy ones that may stand without it.",
    "constexpr SEntity kEntities[] = {",
]
for name, text in entries:
    lines.append('    {"%s", %s},' % (name, literal(text)))
lines += [
    "};",
    "",
    "} // namespace",
    "",
    "std::string_view zo_FindHtmlEntity(std::string_view iName) {",
    "    const auto at = std::lower_bound(std::begin(kEntities), std::end(kEntities), iName,",
    "                                     [](const SEntity& iEntity, std::string_view iKey) { return iEntity.mName < iKey; });",
    "    return at != std::end(kEntities) && at->mName == iName ? at->mText : std::string_view();",
    "}",
    "",
    "int32_t zo_CountHtmlEntities() {",
    "    return static_cast<int32_t>(std::size(kEntities));",
    "}",
    "",
]
with open(target, "w", encoding="ascii") as out:
    out.write("\n".join(lines))
if shutil.which("clang-format"):
    subprocess.run(["clang-format", "-i", target], check=True)
print(len(entries), "entries")
