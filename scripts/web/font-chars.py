#!/usr/bin/env python3
"""Prints every character the game can show: printable ASCII, and every non-ASCII character in the
assets' JSON texts and in the C++ sources' string literals. The web build keeps only these in its font."""
import pathlib
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else '.')
chars = set(chr(c) for c in range(0x20, 0x7f))
files = list((root / 'assets').rglob('*.json')) + list((root / 'assets').rglob('*.txt'))
for folder in ('engine', 'game', 'app'):
    files += list((root / folder).rglob('*.cpp')) + list((root / folder).rglob('*.h'))
for f in files:
    try:
        text = f.read_text(encoding='utf-8')
    except (UnicodeDecodeError, OSError):
        continue
    chars.update(c for c in text if ord(c) > 0x7f)
# Typographic marks the text code may fall back to.
chars.update('\u2026\u00b7\u3001\u3002\uff0c\uff01\uff1f\uff1a\u2014\u201c\u201d\u2018\u2019')
sys.stdout.write(''.join(sorted(chars)))
