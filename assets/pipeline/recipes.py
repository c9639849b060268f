"""The kinds of file that a source module can yield from its `files()`.

A recipe has a `path` inside the package, a `fingerprint()` that changes whenever the result
would, and a `write(destination)` that makes the file.
"""

import subprocess
from dataclasses import dataclass
from pathlib import Path


def run(*command, stdin=None):
    """Runs a tool and returns its output; a failure carries the tool's own complaint."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]}: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


@dataclass(frozen=True)
class Data:
    """A file whose bytes the module has worked out itself."""

    path: str
    content: bytes

    def fingerprint(self):
        return self.content

    def write(self, destination):
        destination.write_bytes(self.content)


def text(path, content):
    return Data(path, content.encode())


def copy(path, source):
    return Data(path, Path(source).read_bytes())


@dataclass(frozen=True)
class Picture:
    """An SVG document, rendered at one pixel a point to the format that the path names."""

    path: str
    svg: str

    def fingerprint(self):
        return self.svg.encode()

    def write(self, destination):
        pixels = run("rsvg-convert", stdin=self.svg.encode())
        if self.path.endswith(".jpg"):
            pixels = run("pnmtojpeg", "--quality=94", "--sample=1x1", stdin=run("pngtopnm", stdin=pixels))
        destination.write_bytes(pixels)
