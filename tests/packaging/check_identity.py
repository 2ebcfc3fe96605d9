#!/usr/bin/env python3
"""The desktop files name one application id and one plan file type, and the version they state is the project's, as
is the changelog's newest; the metainfo names the licence.

Usage: check_identity.py PACKAGING_DIR PROJECT_VERSION
"""
import configparser
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

APP_ID = "org.vandrel.Vandrel"
PLAN_TYPE = "application/x-vandrel-plan"
MIME_NS = "{http://www.freedesktop.org/standards/shared-mime-info}"


def main():
    packaging, version = pathlib.Path(sys.argv[1]), sys.argv[2]
    failures = []

    def expect(what, seen, wanted):
        if seen != wanted:
            failures.append(f"{what}: {seen!r}, expected {wanted!r}")

    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str  # keys are case-sensitive
    entry.read(packaging / f"{APP_ID}.desktop", encoding="utf-8")
    desktop = entry["Desktop Entry"]
    # A file manager hands the plan it opens as the one argument.
    expect("desktop entry Exec", desktop.get("Exec"), "vandrel %f")
    expect("desktop entry MimeType", desktop.get("MimeType"), f"{PLAN_TYPE};")
    expect("desktop entry Icon", desktop.get("Icon"), APP_ID)
    # Qt names the X11 window class after the program file; docks match windows to entries by it.
    expect("desktop entry StartupWMClass", desktop.get("StartupWMClass"), "vandrel")

    component = ElementTree.parse(packaging / f"{APP_ID}.metainfo.xml").getroot()
    expect("metainfo id", component.findtext("id"), APP_ID)
    expect("metainfo launchable", component.findtext("launchable"), f"{APP_ID}.desktop")
    expect("metainfo media types", [m.text for m in component.findall("provides/mediatype")],
           [PLAN_TYPE])
    mime = ElementTree.parse(packaging / f"{APP_ID}.mime.xml").getroot()
    expect("MIME types", [t.get("type") for t in mime.findall(f"{MIME_NS}mime-type")], [PLAN_TYPE])
    expect("MIME globs", [g.get("pattern") for g in mime.findall(f"{MIME_NS}mime-type/{MIME_NS}glob")],
           ["*.vandrel"])
    releases = component.findall("releases/release")
    expect("metainfo newest release", releases[0].get("version") if releases else None, version)

    expect("metainfo project licence", component.findtext("project_license"), "MIT")
    changelog = open(packaging / "changelog", encoding="utf-8").readline()
    stated = re.match(r"vandrel \(([^)]+)\)", changelog)
    expect("changelog newest version", stated.group(1) if stated else None, version)

    expect("scalable icon present", (packaging / "icons" / f"{APP_ID}.svg").is_file(), True)

    for page in ("vandrel.1", "vandrel-report.1"):
        title = next(line for line in open(packaging / page, encoding="utf-8")
                     if line.startswith(".TH "))
        stated = re.search(r'"Vandrel ([^"]+)"', title)
        expect(f"{page} version", stated.group(1) if stated else None, version)

    for failure in failures:
        print("FAILED:", failure)
    if not failures:
        print(f"desktop entry, metainfo, icon and manual pages agree on {APP_ID} {version}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
