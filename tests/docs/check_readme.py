#!/usr/bin/env python3
"""Every command and every example output of the README is checked, so that it cannot go stale.

Usage: check_readme.py SOURCE_DIR VANDREL_REPORT

The README's fenced blocks follow one convention:
- a ```sh block followed directly by a ```text block is an example: its commands run with
  bash, with the vandrel-report under test first on PATH, and what they print (standard output
  and standard error together, as on a terminal) must be the text block exactly, with exit
  status 0 (an example of a failing command shows its status with echo);
- a ```text block that follows no ```sh block gives an example in words: it must be the output
  of an example elsewhere on the page, exactly;
- every other ```sh block holds commands that build, install or start the programs, which
  cannot run inside a test: each must be one of OTHER_COMMANDS, whose check runs instead.
Commands quoted inline (`vandrel-report --help`) must run as well, relative links and images
must point to files of the repository, and the manual pages named as name(1) must exist.
"""
import difflib
import json
import os
import pathlib
import re
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(sys.argv[1])
PROGRAM = pathlib.Path(sys.argv[2])


def is_script(path):
    """A script the README tells the user to run: there, executable, and valid bash."""
    script = SOURCE / path
    if not (script.is_file() and os.access(script, os.X_OK)):
        return f"{path} is not an executable file"
    syntax = subprocess.run(["bash", "-n", str(script)], capture_output=True, text=True)
    return None if syntax.returncode == 0 else f"{path}: {syntax.stderr.strip()}"


def packaging_says(*lines):
    text = (SOURCE / "packaging" / "CMakeLists.txt").read_text(encoding="utf-8")
    missing = [line for line in lines if line not in text]
    return f"packaging/CMakeLists.txt lacks {missing}" if missing else None


def package_folder_is(folder):
    text = (SOURCE / "scripts" / "package").read_text(encoding="utf-8")
    return None if f"${{1:-{folder}}}" in text else f"scripts/package does not build in {folder}"


def preset_is(kind, name):
    """A preset of that kind ("configurePresets", "buildPresets", "testPresets",
    "workflowPresets") is defined."""
    presets = json.loads((SOURCE / "CMakePresets.json").read_text(encoding="utf-8"))
    names = [preset["name"] for preset in presets.get(kind, [])]
    return None if name in names else f"CMakePresets.json has no {kind} entry {name}"


def options_are_off(*options):
    """The build leaves these options off unless asked, so that a plain configure needs only
    what the program needs."""
    text = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    missing = [o for o in options if not re.search(rf'option\({o} "[^"]*" OFF\)', text)]
    return f"CMakeLists.txt does not leave {missing} off" if missing else None


def plain_build_has_both_programs():
    """Without options, the build holds the window program and vandrel-report."""
    top = (SOURCE / "CMakeLists.txt").read_text(encoding="utf-8")
    app = (SOURCE / "app" / "CMakeLists.txt").read_text(encoding="utf-8")
    tools = (SOURCE / "tools" / "CMakeLists.txt").read_text(encoding="utf-8")
    if not re.search(r'option\(VANDREL_BUILD_GUI "[^"]*" ON\)', top):
        return "CMakeLists.txt does not build the window program by default"
    if "qt_add_executable(vandrel " not in app or "add_executable(vandrel-report " not in tools:
        return "app/ or tools/ does not define its program"
    return None


def package_test_is_labelled():
    text = (SOURCE / "tests" / "packaging" / "CMakeLists.txt").read_text(encoding="utf-8")
    labelled = re.search(r"set_tests_properties\(packaging\.deb_installs_runs_and_purges[^)]*"
                         r"LABELS deb-package", text)
    return None if labelled else "packaging.deb_installs_runs_and_purges lacks its label"


def package_test_packages_the_default_build():
    """scripts/package --built packages a hardened build, and the package test has it package
    the default preset's."""
    script = (SOURCE / "scripts" / "package").read_text(encoding="utf-8")
    test = (SOURCE / "tests" / "packaging" / "check_deb_package.sh").read_text(encoding="utf-8")
    presets = json.loads((SOURCE / "CMakePresets.json").read_text(encoding="utf-8"))
    default = next(p for p in presets["configurePresets"] if p["name"] == "default")
    if "--built" not in script or "VANDREL_HARDENING:BOOL=ON" not in script:
        return "scripts/package takes no --built of a hardened build"
    if '/scripts/package" --built' not in test:
        return "the package test does not run scripts/package --built"
    if default["cacheVariables"].get("VANDREL_HARDENING") != "ON":
        return "the default preset is not built with the package's hardening"
    return None


def lint_takes_all():
    text = (SOURCE / "scripts" / "lint").read_text(encoding="utf-8")
    return None if '"--all"' in text else "scripts/lint takes no --all"


# The commands that a test cannot run here, with what makes each of them right. The package
# test (packaging.deb_installs_runs_and_purges) runs scripts/package --built, installs the .deb
# with apt-get and purges it, in CI as root.
OTHER_COMMANDS = {
    "scripts/run": lambda: is_script("scripts/run"),
    "scripts/test": lambda: is_script("scripts/test"),
    "scripts/package": lambda: is_script("scripts/package"),
    "scripts/package --built build/default": lambda: (
        is_script("scripts/package") or package_test_packages_the_default_build()),
    "scripts/fuzz": lambda: is_script("scripts/fuzz"),
    "scripts/fuzz 3600": lambda: is_script("scripts/fuzz"),
    "scripts/lint": lambda: is_script("scripts/lint"),
    "scripts/lint --all": lambda: is_script("scripts/lint") or lint_takes_all(),
    "cmake --workflow --preset default": lambda: preset_is("workflowPresets", "default"),
    "ctest --preset memcheck": lambda: preset_is("testPresets", "memcheck"),
    "sudo apt-get install ./build/package/vandrel_*.deb": lambda: (
        package_folder_is("build/package") or
        packaging_says("set(CPACK_PACKAGE_NAME vandrel)", "set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)")),
    "sudo apt-get purge vandrel": lambda: packaging_says("set(CPACK_PACKAGE_NAME vandrel)"),
    "cmake -S . -B build": lambda: options_are_off("BUILD_TESTING", "VANDREL_BUILD_BENCHMARKS"),
    "cmake --build build": plain_build_has_both_programs,
    "ctest --preset deb-package": lambda: (
        preset_is("testPresets", "deb-package") or package_test_is_labelled()),
    "cmake --preset windows-cli": lambda: preset_is("configurePresets", "windows-cli"),
    "cmake --build --preset windows-cli": lambda: preset_is("buildPresets", "windows-cli"),
    "ctest --preset windows-cli": lambda: preset_is("testPresets", "windows-cli"),
    "man vandrel-report": lambda: (
        None if (SOURCE / "packaging" / "vandrel-report.1").is_file() else "no vandrel-report.1"),
}


def fenced_blocks(text):
    """(info string, body, line number) of each fenced block, in order; the line numbers
    between blocks tell whether one follows another directly."""
    blocks, lines, at = [], text.split("\n"), 0
    while at < len(lines):
        opening = re.fullmatch(r"```(\w*)", lines[at])
        if not opening:
            at += 1
            continue
        closing = lines.index("```", at + 1)
        blocks.append((opening.group(1), "\n".join(lines[at + 1:closing]), at + 1, closing + 1))
        at = closing + 1
    return blocks


def run(command):
    environment = dict(os.environ, PATH=f"{PROGRAM.parent}{os.pathsep}{os.environ['PATH']}",
                       LC_ALL="C.UTF-8")
    with tempfile.TemporaryDirectory() as scratch:
        return subprocess.run(["bash", "-c", command], cwd=scratch, env=environment,
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=60)


def main():
    readme = (SOURCE / "README.md").read_text(encoding="utf-8")
    failures, examples, others = [], 0, 0
    blocks = fenced_blocks(readme)
    used_as_output = {index + 1 for index, (kind, _, _, last) in enumerate(blocks[:-1])
                      if kind == "sh" and blocks[index + 1][0] == "text"
                      and blocks[index + 1][2] == last + 1}
    example_outputs = {blocks[index][1] for index in used_as_output}
    for index, (kind, body, first, last) in enumerate(blocks):
        if kind != "sh":
            if kind == "text" and index not in used_as_output and body not in example_outputs:
                failures.append(f"line {first}: a text block that follows no sh block and is "
                                "the output of no example")
            continue
        if index + 1 in used_as_output:
            following = blocks[index + 1]
            examples += 1
            result = run(body)
            if result.returncode != 0:
                failures.append(f"line {first}: exit status {result.returncode}: {body}")
            if result.stdout != following[1] + "\n":
                # Each line closed by "|", so that a lost trailing blank shows.
                diff = difflib.unified_diff(
                    [line + "|" for line in (following[1] + "\n").split("\n")],
                    [line + "|" for line in result.stdout.split("\n")],
                    "the README shows", "it prints", lineterm="")
                failures.append(f"line {first}: the output of this example differs:\n{body}\n" +
                                "\n".join(diff))
            continue
        for line in body.split("\n"):
            command = line.split("#", 1)[0].strip()
            if not command:
                continue
            others += 1
            check = OTHER_COMMANDS.get(command)
            problem = check() if check else "a command that no test checks"
            if problem:
                failures.append(f"line {first}: {command}: {problem}")

    block_commands = {line.split("#", 1)[0].strip() for kind, body, *_ in blocks
                      if kind == "sh" for line in body.split("\n")}
    prose = re.sub(r"```.*?```", "", readme, flags=re.S)
    for span in re.findall(r"`([^`\n]+)`", prose):
        if span in block_commands or span in OTHER_COMMANDS:
            continue
        if span.startswith("vandrel-report "):
            examples += 1
            result = run(span)
            if result.returncode != 0 or not result.stdout:
                failures.append(f"`{span}`: exit status {result.returncode}, "
                                f"{len(result.stdout)} characters of output")
        elif re.match(r"(scripts/|sudo |apt-get |man )", span):
            failures.append(f"`{span}`: a command that no test checks")
        page = re.fullmatch(r"([a-z-]+)\(1\)", span)
        if page and not (SOURCE / "packaging" / f"{page.group(1)}.1").is_file():
            failures.append(f"`{span}`: no manual page packaging/{page.group(1)}.1")

    for target in re.findall(r"\]\(([^)\s]+)\)", prose):
        if not re.match(r"[a-z]+:", target) and not (SOURCE / target.split("#")[0]).exists():
            failures.append(f"the link {target} names no file of the repository")

    for failure in failures:
        print("FAILED:", failure)
    print(f"{examples} examples run, {others} other commands checked, {len(failures)} failures")
    return 1 if failures or examples == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
