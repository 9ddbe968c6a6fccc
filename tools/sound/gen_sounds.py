#!/usr/bin/env python3
"""Synthesises every sound clip of the game as 16-bit mono WAV at 22050 Hz.

Usage: python3 tools/sound/gen_sounds.py [AUDIO_DIR]
(default: assets/Resources/ShareScene/Audio). Deterministic (fixed random seed).
"""

import json
import math
import os
import random
import struct
import sys
import wave

RATE = 22050
TAU = 2 * math.pi


def note(name):
    """Frequency of a note name such as 'C4', 'F#5', 'Bb3'."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    n = names[name[0]]
    i = 1
    if name[i] == "#":
        n += 1
        i += 1
    elif name[i] == "b":
        n -= 1
        i += 1
    octave = int(name[i:])
    midi = 12 * (octave + 1) + n
    return 440.0 * 2 ** ((midi - 69) / 12)


class Track:
    """A float buffer that voices are mixed into."""

    def __init__(self, seconds):
        self.n = int(seconds * RATE)
        self.buf = [0.0] * self.n

    def add(self, start, samples, gain=1.0, wrap=False):
        i0 = int(start * RATE)
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= self.n:
                if not wrap:
                    break
                i %= self.n
            self.buf[i] += v * gain


# ---------------------------------------------------------------- oscillators

def osc(kind, phase):
    p = phase % 1.0
    if kind == "sine":
        return math.sin(TAU * p)
    if kind == "square":
        return 1.0 if p < 0.5 else -1.0
    if kind == "pulse":
        return 1.0 if p < 0.25 else -1.0
    if kind == "tri":
        return 4 * abs(p - 0.5) - 1
    if kind == "saw":
        return 2 * p - 1
    raise ValueError(kind)


def adsr(t, dur, a=0.01, d=0.08, s=0.6, r=0.08):
    if t < a:
        return t / a
    if t < a + d:
        return 1 - (1 - s) * (t - a) / d
    if t < dur:
        return s
    if t < dur + r:
        return s * (1 - (t - dur) / r)
    return 0.0


def tone(freq, dur, kind="sine", a=0.01, d=0.08, s=0.6, r=0.08, vib=0.0, slide=0.0, soft=0.0):
    """One note; slide = end frequency ratio (1 + slide), soft mixes in a sine to round square waves."""
    out = []
    ph = 0.0
    total = dur + r
    for i in range(int(total * RATE)):
        t = i / RATE
        f = freq * (1 + slide * min(1.0, t / max(dur, 1e-6)))
        if vib:
            f *= 1 + vib * math.sin(TAU * 5.5 * t)
        ph += f / RATE
        v = osc(kind, ph)
        if soft:
            v = v * (1 - soft) + math.sin(TAU * ph) * soft
        out.append(v * adsr(t, dur, a, d, s, r))
    return out


def noise(dur, rnd, a=0.005, d=0.05, s=0.5, r=0.1, lp=0.5):
    """Filtered white noise; lp in 0..1 (smaller = darker)."""
    out = []
    y = 0.0
    for i in range(int((dur + r) * RATE)):
        t = i / RATE
        y += lp * (rnd.uniform(-1, 1) - y)
        out.append(y * adsr(t, dur, a, d, s, r))
    return out


def kick(rnd):
    out = []
    ph = 0.0
    for i in range(int(0.18 * RATE)):
        t = i / RATE
        f = 50 + 110 * math.exp(-t * 30)
        ph += f / RATE
        out.append(math.sin(TAU * ph) * math.exp(-t * 18))
    return out


def snare(rnd):
    n = noise(0.02, rnd, 0.001, 0.05, 0.3, 0.1, 0.7)
    t = tone(190, 0.04, "tri", 0.001, 0.05, 0.2, 0.05)
    return [n[i] * 0.8 + (t[i] if i < len(t) else 0) * 0.5 for i in range(len(n))]


def hat(rnd):
    n = noise(0.005, rnd, 0.001, 0.03, 0.1, 0.03, 0.95)
    # crude high-pass: difference of successive samples
    return [n[i] - (n[i - 1] if i else 0) for i in range(len(n))]


# ---------------------------------------------------------------- writing

def write(path, buf, peak=0.85, k=None, step=1):
    """Writes 16-bit mono; `k` a fixed gain (else normalised to `peak`), `step` 2 halves the sample rate."""
    if step > 1:  # average each pair: a gentle low-pass before dropping every other sample
        buf = [sum(buf[i:i + step]) / step for i in range(0, len(buf) - step + 1, step)]
    if k is None:
        k = peak / max(1e-9, max(abs(v) for v in buf))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE // step)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1, min(1, v * k)) * 32767))) for v in buf))


def fade_edges(buf, ms=4):
    n = int(RATE * ms / 1000)
    for i in range(min(n, len(buf))):
        buf[i] *= i / n
        buf[-1 - i] *= i / n
    return buf


# ---------------------------------------------------------------- music

# Each piece of music is three loops played together by the game (a layered clip): a groove of 4 bars
# (chords, bass, drums), a tune of 9 bars and a sprinkle of bells of 5 bars. The tune and the bells keep to
# the pentatonic scale of the key, so they sit well over any chord of the groove, and the three lengths
# share no divisor: the mix does not come round again for 180 bars (five to six minutes) from about half a
# minute of sound. Tune and bells are stored at half the sample rate (they have little above 5 kHz).

def groove(bpm, chords, bass_kind, drums_swing, rnd, chug=False):
    beat = 60.0 / bpm
    tr = Track(len(chords) * 4 * beat)
    for b, ch in enumerate(chords):
        t0 = b * 4 * beat
        root = note(ch[0])
        for k in range(4):
            f = root / 2 if k % 2 == 0 else root / 2 * 1.5
            tr.add(t0 + k * beat, tone(f, beat * 0.7, bass_kind, 0.005, 0.1, 0.5, 0.05, soft=0.5), 0.32, wrap=True)
        for k in range(4):
            for nm in ch:
                tr.add(t0 + (k + 0.5) * beat, tone(note(nm), beat * 0.35, "tri", 0.005, 0.08, 0.4, 0.06),
                       0.07, wrap=True)
        if chug:  # eighth-note engine chug on top of the bass
            for k in range(8):
                tr.add(t0 + k * 0.5 * beat, tone(root / 4, beat * 0.3, "square", 0.003, 0.05, 0.3, 0.03, soft=0.6),
                       0.1, wrap=True)
        for k in range(4):
            t = t0 + k * beat
            if k in (0, 2):
                tr.add(t, kick(rnd), 0.5, wrap=True)
            if k in (1, 3):
                tr.add(t, snare(rnd), 0.22, wrap=True)
            for h in (0, 0.5):
                tr.add(t + h * beat + (drums_swing * beat if h else 0), hat(rnd), 0.07, wrap=True)
    # the last bar's fill: two quick snares leading back to the top
    tr.add((len(chords) * 4 - 0.5) * beat, snare(rnd), 0.16, wrap=True)
    tr.add((len(chords) * 4 - 0.25) * beat, snare(rnd), 0.2, wrap=True)
    return tr.buf


def tune(bpm, bars, melody, lead_kind, gain=0.2):
    beat = 60.0 / bpm
    tr = Track(bars * 4 * beat)
    for (bt, ln, nm) in mel(melody):
        if nm is None:
            continue
        tr.add(bt * beat, tone(note(nm), ln * beat * 0.85, lead_kind, 0.01, 0.06, 0.7, 0.06, vib=0.004, soft=0.35),
               gain, wrap=True)
        tr.add(bt * beat + beat * 0.75, tone(note(nm) * 2, ln * beat * 0.4, "sine", 0.01, 0.05, 0.4, 0.05),
               gain * 0.17, wrap=True)
    return tr.buf


def bells(bpm, bars, hits, gain=0.09):
    """Sparse bell notes: (beat, note) over `bars` bars."""
    beat = 60.0 / bpm
    tr = Track(bars * 4 * beat)
    for bt, nm in hits:
        tr.add(bt * beat, tone(note(nm), 0.04, "sine", 0.002, 0.05, 0.35, 0.6), gain, wrap=True)
        tr.add(bt * beat, tone(note(nm) * 2.76, 0.02, "sine", 0.001, 0.03, 0.2, 0.25), gain * 0.25, wrap=True)
    return tr.buf


def mel(seq):
    """Melody from a compact list of (note or None, beats), placed end to end."""
    out, t = [], 0.0
    for nm, ln in seq:
        out.append((t, ln, nm))
        t += ln
    return out


def beats(seq):
    """The total length in beats of a compact melody (a check that a layer is whole bars)."""
    return sum(ln for _, ln in seq)


def bgm00(rnd):
    # C major, 120 bpm: bouncy and bright
    chords = [("C4", "E4", "G4"), ("A3", "C4", "E4"), ("F3", "A3", "C4"), ("G3", "B3", "D4")]
    melody = [("E5", 1), ("G5", 0.5), ("E5", 0.5), ("D5", 1), ("C5", 1),
              ("D5", 0.5), ("E5", 0.5), ("G5", 1), ("A5", 2),
              ("G5", 1), ("E5", 0.5), ("D5", 0.5), ("C5", 1), ("A4", 1),
              ("C5", 1.5), ("D5", 0.5), ("E5", 2),
              (None, 2), ("G5", 0.5), ("A5", 0.5), ("G5", 1),
              ("E5", 1), ("D5", 1), ("E5", 0.5), ("G5", 0.5), ("C6", 1),
              ("A5", 1), ("G5", 1), ("E5", 1), ("D5", 1),
              ("C5", 1), ("D5", 0.5), ("C5", 0.5), ("A4", 2),
              (None, 4)]
    assert beats(melody) == 36
    hits = [(0, "E6"), (3.5, "G6"), (6, "A6"), (9, "C7"), (10.5, "A6"), (14, "G6"), (17.5, "E6"), (19, "D6")]
    return {"Groove": (groove(120, chords, "tri", 0.03, rnd), 1),
            "Tune": (tune(120, 9, melody, "square"), 2),
            "Bells": (bells(120, 5, hits), 2)}


def bgm01(rnd):
    # G major, 140 bpm: driving, with an engine chug under the bass
    chords = [("G3", "B3", "D4"), ("E3", "G3", "B3"), ("C4", "E4", "G4"), ("D4", "F#4", "A4")]
    melody = [("G4", 0.5), ("B4", 0.5), ("D5", 0.5), ("G5", 0.5), ("E5", 1), ("D5", 1),
              ("B4", 0.5), ("D5", 0.5), ("E5", 1), ("D5", 2),
              ("E5", 0.5), ("G5", 0.5), ("A5", 1), ("G5", 1), ("E5", 1),
              ("D5", 1), ("B4", 1), ("A4", 2),
              ("B4", 0.5), ("D5", 0.5), ("G5", 1), ("A5", 1), ("B5", 1),
              ("A5", 1), ("G5", 1), ("E5", 2),
              ("D5", 0.5), ("E5", 0.5), ("G5", 1), ("E5", 0.5), ("D5", 0.5), ("B4", 1),
              ("A4", 1), ("B4", 1), ("G4", 2),
              (None, 4)]
    assert beats(melody) == 36
    hits = [(0, "D6"), (2.5, "B6"), (5, "G6"), (8, "E6"), (11.5, "D7"), (13, "B6"), (16, "A6"), (18.5, "G6")]
    return {"Groove": (groove(140, chords, "saw", 0.0, rnd, chug=True), 1),
            "Tune": (tune(140, 9, melody, "pulse"), 2),
            "Bells": (bells(140, 5, hits), 2)}


# ---------------------------------------------------------------- effects

def arpeggio(notes, step, dur, kind="square", gain=1.0, tail=0.3, soft=0.3):
    tr = Track(step * len(notes) + dur + tail)
    for i, nm in enumerate(notes):
        tr.add(i * step, tone(note(nm), dur, kind, 0.005, 0.08, 0.5, tail * 0.8, soft=soft), gain)
    return tr.buf


def victory(rnd):
    tr = Track(3.2)
    seq = [("C5", 0.0, 0.15), ("E5", 0.15, 0.15), ("G5", 0.3, 0.15), ("C6", 0.45, 0.4),
           ("A5", 0.95, 0.15), ("C6", 1.1, 0.15), ("E6", 1.25, 1.0)]
    for nm, t, d in seq:
        tr.add(t, tone(note(nm), d, "square", 0.005, 0.06, 0.6, 0.25, vib=0.006, soft=0.4), 0.35)
    for nm in ("C4", "E4", "G4", "C5"):
        tr.add(1.25, tone(note(nm), 1.2, "tri", 0.02, 0.2, 0.5, 0.7), 0.18)
    for k in range(10):
        tr.add(1.3 + k * 0.09, tone(note("C7") * (1 + 0.06 * k), 0.03, "sine", 0.002, 0.03, 0.3, 0.08), 0.08)
    return tr.buf


def defeat(rnd):
    tr = Track(2.6)
    for i, (nm, t) in enumerate((("G4", 0.0), ("F#4", 0.35), ("F4", 0.7), ("E4", 1.05))):
        d = 0.3 if i < 3 else 1.0
        tr.add(t, tone(note(nm), d, "tri", 0.01, 0.1, 0.6, 0.3, vib=0.01 if i == 3 else 0, slide=-0.06 if i == 3 else 0),
               0.5)
        tr.add(t, tone(note(nm) / 2, d, "square", 0.01, 0.1, 0.4, 0.3, soft=0.7), 0.12)
    return tr.buf


def complete_assemble(rnd):
    tr = Track(1.6)
    # ratchet clicks then a bright chord
    for k in range(5):
        tr.add(k * 0.07, noise(0.01, rnd, 0.001, 0.02, 0.2, 0.03, 0.8), 0.5)
        tr.add(k * 0.07, tone(900 + 120 * k, 0.02, "square", 0.001, 0.02, 0.2, 0.02), 0.15)
    for nm in ("C5", "E5", "G5", "C6"):
        tr.add(0.4, tone(note(nm), 0.5, "square", 0.005, 0.1, 0.5, 0.5, soft=0.5), 0.2)
    tr.add(0.4, tone(note("C4"), 0.6, "tri", 0.005, 0.1, 0.5, 0.5), 0.3)
    return tr.buf


def drag_end(rnd):
    """A part snapping into its slot: a bright latch click, a solid thunk, a little ratchet, a ding."""
    tr = Track(0.5)
    click = noise(0.004, rnd, 0.0005, 0.01, 0.2, 0.02, 0.95)
    tr.add(0, [click[i] - (click[i - 1] if i else 0) for i in range(len(click))], 1.0)
    tr.add(0.004, tone(150, 0.05, "sine", 0.001, 0.06, 0.4, 0.1, slide=-0.45), 1.0)
    tr.add(0.004, tone(300, 0.03, "tri", 0.001, 0.04, 0.2, 0.05, slide=-0.4), 0.35)
    for k in range(3):
        tr.add(0.07 + k * 0.035, tone(1800 - 200 * k, 0.006, "square", 0.0005, 0.01, 0.2, 0.015), 0.12)
    tr.add(0.14, tone(note("E6"), 0.05, "sine", 0.002, 0.05, 0.4, 0.25), 0.3)
    tr.add(0.14, tone(note("B6"), 0.04, "sine", 0.002, 0.05, 0.3, 0.2), 0.15)
    return tr.buf


def scoop(rnd):
    """The bucket biting into earth: a gravelly crunch with a steel scrape over it."""
    tr = Track(0.6)
    out = []
    y = 0.0
    n = int(0.42 * RATE)
    for i in range(n):
        t = i / RATE
        y += (0.18 + 0.25 * (1 - t / 0.42)) * (rnd.uniform(-1, 1) - y)
        grit = 1.0 if rnd.random() < 0.06 else 0.55  # pebbles knocking
        out.append(y * grit * min(1, t / 0.02) * (1 - t / 0.42) ** 1.3)
    tr.add(0, out, 1.1)
    for k in range(7):
        tr.add(0.02 + k * 0.05 + rnd.random() * 0.02, noise(0.004, rnd, 0.0005, 0.01, 0.2, 0.02, 0.8), 0.45)
    tr.add(0.0, tone(620, 0.22, "saw", 0.01, 0.05, 0.5, 0.1, slide=-0.25, soft=0.7), 0.06)
    tr.add(0.0, tone(90, 0.1, "sine", 0.002, 0.08, 0.4, 0.12, slide=-0.3), 0.6)
    return tr.buf


def horn(rnd):
    """A toy truck horn: two cheerful toots of a major third."""
    tr = Track(0.62)
    for t0, d in ((0.0, 0.13), (0.2, 0.26)):
        for f, k in ((392.0, "square"), (494.0, "saw")):
            tr.add(t0, tone(f, d, k, 0.008, 0.04, 0.75, 0.05, vib=0.004, soft=0.45), 0.22)
    y = 0.0
    for i in range(len(tr.buf)):  # a little body: round the buzz off
        y += 0.35 * (tr.buf[i] - y)
        tr.buf[i] = y
    return tr.buf


def seamless(buf, fade):
    """Makes a buffer loop without a seam: its last `fade` seconds are cross-faded into its start."""
    n = int(fade * RATE)
    body = buf[:-n]
    for i in range(n):
        w = i / n
        body[i] = body[i] * w + buf[len(buf) - n + i] * (1 - w)
    return body


def engine(rnd, firing, growl):
    """One second of engine at a steady speed: `firing` pulses a second (whole, so it loops on the
    beat), `growl` the share of rough exhaust noise. Three of these are cross-faded by speed."""
    secs = 1.0
    out = []
    ph = 0.0
    y = 0.0
    lp = 0.08 + 0.12 * growl
    for i in range(int((secs + 0.1) * RATE)):
        t = i / RATE
        ph += firing / RATE
        p = ph % 1.0
        pulse = math.exp(-p * 7) - 0.25  # each firing: a sharp push that dies away
        y += lp * (rnd.uniform(-1, 1) - y)
        v = pulse * 0.75 + math.sin(TAU * ph * 0.5) * 0.3 + y * (0.5 + growl) * (0.6 + 0.4 * math.exp(-p * 4))
        out.append(v)
    z = 0.0
    for i in range(len(out)):  # under the bonnet: dark and round
        z += 0.25 * (out[i] - z)
        out[i] = z
    return seamless(out, 0.1)


def silder(rnd):
    tr = Track(0.8)
    out = []
    y = 0.0
    n = int(0.6 * RATE)
    for i in range(n):
        t = i / RATE
        lp = 0.05 + 0.5 * (t / 0.6)
        y += lp * (rnd.uniform(-1, 1) - y)
        out.append(y * math.sin(math.pi * t / 0.6) ** 1.5)
    tr.add(0, out, 0.9)
    tr.add(0.05, tone(400, 0.45, "sine", 0.05, 0.1, 0.5, 0.1, slide=1.2), 0.2)
    return tr.buf


def select_level(rnd):
    return arpeggio(["G5", "C6", "E6"], 0.06, 0.08, "square", 0.5, 0.25, soft=0.5)


def get_energy(rnd):
    tr = Track(0.6)
    tr.add(0, tone(note("A5"), 0.08, "sine", 0.002, 0.06, 0.5, 0.12), 0.5)
    tr.add(0.07, tone(note("E6"), 0.12, "sine", 0.002, 0.06, 0.5, 0.25), 0.5)
    tr.add(0.07, tone(note("E7"), 0.08, "sine", 0.002, 0.04, 0.3, 0.2), 0.12)
    return tr.buf


def get_gemstone(rnd):
    tr = Track(1.2)
    # a scoop of gravel then crystal chimes
    tr.add(0, noise(0.25, rnd, 0.01, 0.1, 0.5, 0.15, 0.25), 0.5)
    for i, nm in enumerate(("E6", "G#6", "B6", "E7")):
        tr.add(0.3 + i * 0.07, tone(note(nm), 0.06, "sine", 0.001, 0.05, 0.4, 0.35), 0.3)
        tr.add(0.3 + i * 0.07, tone(note(nm) * 2.76, 0.03, "sine", 0.001, 0.03, 0.2, 0.15), 0.06)
    return tr.buf


def gemstone_fly(rnd):
    tr = Track(2.0)
    out = []
    ph = 0.0
    n = int(1.8 * RATE)
    for i in range(n):
        t = i / RATE
        f = 600 * 2 ** (t * 1.2) * (1 + 0.02 * math.sin(TAU * 9 * t))
        ph += f / RATE
        env = min(1.0, t / 0.1) * max(0.0, 1 - t / 1.8) ** 0.7
        out.append((math.sin(TAU * ph) * 0.7 + math.sin(TAU * ph * 2) * 0.2) * env)
    tr.add(0, out, 0.4)
    for k in range(12):
        tr.add(0.1 + k * 0.14, tone(note("C7") * 2 ** ((k % 5) / 12), 0.02, "sine", 0.001, 0.02, 0.3, 0.1), 0.12)
    return tr.buf


def get_box(rnd):
    tr = Track(0.7)
    # hydraulic whirr with a wooden knock
    out = []
    ph = 0.0
    n = int(0.45 * RATE)
    for i in range(n):
        t = i / RATE
        f = 140 + 80 * math.sin(math.pi * t / 0.45)
        ph += f / RATE
        env = math.sin(math.pi * t / 0.45)
        out.append(osc("saw", ph) * env * 0.4)
    y = 0.0
    for i in range(len(out)):
        y += 0.15 * (out[i] - y)
        out[i] = y
    tr.add(0, out, 1.2)
    tr.add(0.42, tone(180, 0.03, "sine", 0.001, 0.05, 0.2, 0.12, slide=-0.3), 0.7)
    tr.add(0.42, noise(0.02, rnd, 0.001, 0.03, 0.2, 0.06, 0.5), 0.35)
    return tr.buf


def end_flower(rnd):
    tr = Track(2.4)
    # firework: whistle up, pop, crackles
    out = []
    ph = 0.0
    for i in range(int(0.6 * RATE)):
        t = i / RATE
        ph += (800 + 1600 * t / 0.6) / RATE
        out.append(math.sin(TAU * ph) * min(1, t / 0.05) * 0.5)
    tr.add(0, out, 0.35)
    tr.add(0.6, noise(0.05, rnd, 0.001, 0.1, 0.3, 0.4, 0.6), 0.9)
    tr.add(0.6, tone(70, 0.08, "sine", 0.001, 0.1, 0.3, 0.3, slide=-0.4), 0.8)
    for k in range(40):
        t = 0.7 + rnd.random() * 1.3
        tr.add(t, noise(0.004, rnd, 0.0005, 0.01, 0.1, 0.015, 0.9), 0.3 * (1 - (t - 0.7) / 1.5))
    for i, nm in enumerate(("C6", "E6", "G6")):
        tr.add(0.65 + i * 0.08, tone(note(nm), 0.1, "sine", 0.002, 0.08, 0.5, 0.5), 0.15)
    return tr.buf


def end_transport(rnd):
    tr = Track(2.6)
    # truck engine revving away, horn toot at the start
    for nm in ("A4", "C#5"):
        tr.add(0, tone(note(nm), 0.18, "square", 0.01, 0.05, 0.7, 0.05, soft=0.4), 0.12)
        tr.add(0.25, tone(note(nm), 0.25, "square", 0.01, 0.05, 0.7, 0.08, soft=0.4), 0.12)
    out = []
    ph = 0.0
    n = int(2.0 * RATE)
    for i in range(n):
        t = i / RATE
        f = 38 + 30 * min(1, t / 0.8) + 6 * math.sin(TAU * 3 * t)
        ph += f / RATE
        env = min(1, t / 0.2) * (1 - t / 2.0)
        v = osc("pulse", ph) * 0.6 + osc("saw", ph * 2) * 0.3
        out.append(v * env)
    y = 0.0
    for i in range(len(out)):
        y += 0.12 * (out[i] - y)
        out[i] = y
    tr.add(0.5, out, 1.3)
    return tr.buf


def cross_river(rnd):
    tr = Track(2.0)
    # gentle water lapping under a raft: slow-modulated filtered noise
    out = []
    y = 0.0
    n = int(1.9 * RATE)
    for i in range(n):
        t = i / RATE
        lp = 0.04 + 0.05 * (0.5 + 0.5 * math.sin(TAU * 1.6 * t))
        y += lp * (rnd.uniform(-1, 1) - y)
        env = min(1, t / 0.2) * min(1, (1.9 - t) / 0.4)
        out.append(y * env * (0.6 + 0.4 * math.sin(TAU * 2.3 * t) ** 2))
    tr.add(0, out, 1.0)
    for k in range(6):
        tr.add(0.15 + k * 0.28 + rnd.random() * 0.05,
               tone(500 + rnd.random() * 300, 0.03, "sine", 0.002, 0.03, 0.3, 0.05, slide=0.8), 0.2)
    return tr.buf


def cross_water(rnd):
    tr = Track(1.2)
    # a splash: noise burst, then bubbly blips
    tr.add(0, noise(0.12, rnd, 0.003, 0.15, 0.4, 0.5, 0.55), 0.9)
    tr.add(0, tone(120, 0.06, "sine", 0.001, 0.08, 0.3, 0.2, slide=-0.4), 0.5)
    for k in range(8):
        t = 0.15 + k * 0.09 + rnd.random() * 0.03
        tr.add(t, tone(300 + rnd.random() * 500, 0.025, "sine", 0.002, 0.03, 0.4, 0.04, slide=1.0), 0.25)
    return tr.buf


def btn_click(rnd):
    tr = Track(0.15)
    tr.add(0, tone(note("C6"), 0.02, "square", 0.001, 0.02, 0.3, 0.04, soft=0.6), 0.6)
    tr.add(0.02, tone(note("G6"), 0.02, "sine", 0.001, 0.02, 0.3, 0.05), 0.5)
    return tr.buf


def star(rnd):
    tr = Track(0.5)
    # a bright two-note ping with a sparkle on top: one for each star the victory screen lights
    tr.add(0, tone(note("G6"), 0.05, "tri", 0.002, 0.04, 0.5, 0.12), 0.45)
    tr.add(0.06, tone(note("D7"), 0.08, "sine", 0.002, 0.05, 0.5, 0.25, vib=0.004), 0.5)
    for k in range(5):
        tr.add(0.08 + k * 0.04, tone(note("G7") * (1 + 0.08 * k), 0.02, "sine", 0.001, 0.02, 0.3, 0.06), 0.07)
    return tr.buf


CLIPS = [
    ("Battle_Bgm00", bgm00, True),
    ("Battle_Bgm01", bgm01, True),
    ("Battle_Victory", victory, False),
    ("Battle_Defeat", defeat, False),
    ("Battle_CompleteAssemble", complete_assemble, False),
    ("Battle_DragEnd", drag_end, False),
    ("Battle_Silder", silder, False),
    ("Battle_SelectLevel", select_level, False),
    ("Battle_GetEnergy", get_energy, False),
    ("Battle_GetGemstone", get_gemstone, False),
    ("Battle_GemstoneFly", gemstone_fly, False),
    ("Battle_GetBox", get_box, False),
    ("Battle_EndFlower", end_flower, False),
    ("Battle_EndTransportBox", end_transport, False),
    ("Battle_CrossRiver", cross_river, False),
    ("Battle_CrossWater", cross_water, False),
    ("Btn_Click", btn_click, False),
    ("Battle_Star", star, False),
    ("Battle_Scoop", scoop, False),
    ("Car_Horn", horn, False),
    ("Car_EngineIdle", lambda rnd: engine(rnd, 18, 0.1), True),
    ("Car_EngineLow", lambda rnd: engine(rnd, 30, 0.35), True),
    ("Car_EngineHigh", lambda rnd: engine(rnd, 46, 0.7), True),
]


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "Resources", "ShareScene",
                                                              "Audio")
    os.makedirs(out, exist_ok=True)
    for i, (name, fn, loop) in enumerate(CLIPS):
        rnd = random.Random(1000 + i)
        buf = fn(rnd)
        if isinstance(buf, dict):
            write_layers(out, name, buf)
            continue
        if not loop:
            fade_edges(buf)
        write(os.path.join(out, name + ".wav"), buf, 0.7 if loop else 0.85)
        print(f"{name}: {len(buf) / RATE:.2f} s")


def write_layers(out, name, layers):
    """A layered clip: one WAV per layer (`<name>_<layer>`) and `<name>.json` naming them. One gain for all
    layers, so the peak of their sum (the first stretch where all play) stays below full scale."""
    n = max(len(b) for b, _ in layers.values())
    mixed = [0.0] * n
    for b, _ in layers.values():
        for j in range(n):
            mixed[j] += b[j % len(b)]
    k = 0.7 / max(1e-9, max(abs(v) for v in mixed))
    entries = []
    for layer, (b, step) in layers.items():
        clip = f"{name}_{layer}"
        write(os.path.join(out, clip + ".wav"), b, k=k, step=step)
        entries.append({"clip": clip})
        print(f"{clip}: {len(b) / RATE:.2f} s at {RATE // step} Hz")
    with open(os.path.join(out, name + ".json"), "w") as f:
        json.dump({"layers": entries}, f, indent=1)
        f.write("\n")
    stale = os.path.join(out, name + ".wav")
    if os.path.exists(stale):
        os.remove(stale)


if __name__ == "__main__":
    main()
