"""Finds every recipe and brings the package up to date with them, on all cores."""

import hashlib
import importlib
import json
import sys
import traceback
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent
FOLDERS = ("art", "sound", "rigs", "particles", "config")
CONTENTS = ".contents"  # each file's length and path, by which the desktop shell and the next build notice damage


def build_package(package, selection=()):
    """Returns what went wrong, a line each. A whole build also removes files without a recipe."""
    ledger_path = package.with_name(package.name + ".json")
    ledger = _read_ledger(ledger_path)
    for path in ledger.keys() & _damaged_files(package):
        ledger[path] = None
    problems = []
    with ProcessPoolExecutor() as pool:
        recipes = _collect(pool, _module_names(selection), problems)
        digests = {path: hashlib.sha1(recipe.fingerprint()).hexdigest() for path, recipe in recipes.items()}
        stale = [path for path in recipes if ledger.get(path) != digests[path] or not (package / path).exists()]
        jobs = {pool.submit(_write, recipes[path], package): path for path in stale}
        for path, _ in _results(jobs, problems, announce=True):
            ledger[path] = digests[path]
    if not selection and not problems:
        for path in ledger.keys() - recipes.keys():
            (package / path).unlink(missing_ok=True)
            del ledger[path]
    package.mkdir(parents=True, exist_ok=True)
    ledger_path.write_text(json.dumps(ledger, indent=0, sort_keys=True))
    _write_contents(package, ledger)
    return problems


def _read_ledger(path):
    try:
        return json.loads(path.read_text())
    except (OSError, ValueError):
        return {}


def _damaged_files(package):
    contents = package / CONTENTS
    entries = (line.partition(" ") for line in contents.read_text().splitlines()) if contents.exists() else ()
    return [path for length, _, path in entries if length != str(_length_of(package / path))]


def _write_contents(package, ledger):
    built = sorted(path for path, digest in ledger.items() if digest and (package / path).is_file())
    (package / CONTENTS).write_text("".join(f"{_length_of(package / path)} {path}\n" for path in built))


def _length_of(file):
    return file.stat().st_size if file.is_file() else None


def _module_names(selection):
    sources = (source for folder in FOLDERS for source in sorted((SOURCES / folder).rglob("[!_]*.py")))
    names = (".".join(source.relative_to(SOURCES).with_suffix("").parts) for source in sources)
    return [name for name in names if not selection or any(f"{name}.".startswith(f"{s}.") for s in selection)]


def _collect(pool, module_names, problems):
    recipes = {}
    for name, found in _results({pool.submit(_recipes_of, name): name for name in module_names}, problems):
        for recipe in found:
            if recipes.setdefault(recipe.path, recipe) is not recipe:
                problems.append(f"{name}: {recipe.path} has a second recipe")
    return recipes


def _results(jobs, problems, announce=False):
    """Yields (label, result) for each job that succeeds and records the others."""
    for count, job in enumerate(as_completed(jobs), 1):
        if announce and (count % 100 == 0 or count == len(jobs)):
            print(f"package: {count} of {len(jobs)} files", file=sys.stderr, flush=True)
        if error := job.exception():
            problems.append(f"{jobs[job]}: {''.join(traceback.format_exception(error.__cause__ or error))}")
        else:
            yield jobs[job], job.result()


def _recipes_of(module_name):
    module = importlib.import_module(module_name)
    return list(module.files()) if hasattr(module, "files") else []


def _write(recipe, package):
    destination = package / recipe.path
    destination.parent.mkdir(parents=True, exist_ok=True)
    unfinished = destination.with_name(f".unfinished-{destination.name}")
    recipe.write(unfinished)
    unfinished.replace(destination)
