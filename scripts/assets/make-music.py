#!/usr/bin/env python3
"""Composes and renders hallshow's music folder with sox and lame.

Every track is written here note by note: a chord progression, a melody built
from chord and scale tones by a seeded walk, arpeggios, pads, bass and (for the
fast loops) a drum kit made from noise and pitch sweeps. sox renders each voice
as one long chain of notes, mixes the voices and adds reverb; lame encodes the
result as mono MP3.

  A1-A5      calm background music for the slide show, about one minute each
  B1-B8      fast loops of about twenty seconds for the random drawing
  Going      a pulsing loop played on the drawing page before the start
  Done       a short bright cadence played when the drawing stops

Usage: make-music.py OUTPUT_FOLDER   (needs sox and lame on the PATH)
"""

import os
import random
import shutil
import subprocess
import sys
import tempfile

RATE = 44100
BITRATE_KBPS = 56

MAJOR = [0, 2, 4, 5, 7, 9, 11]
MINOR = [0, 2, 3, 5, 7, 8, 10]


def run(args):
    done = subprocess.run(args, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{args[0]} failed: {done.stderr.strip()}")


def freq(midi):
    return 440.0 * 2 ** ((midi - 69) / 12.0)


def scale_note(root, mode, degree):
    """MIDI note of a scale degree (0-based, may exceed one octave or be negative)."""
    octave, step = divmod(degree, 7)
    return root + 12 * octave + mode[step]


def chord(root, mode, degree):
    return [scale_note(root, mode, degree + k) for k in (0, 2, 4)]


class Voice:
    """One monophonic line: a list of (samples, midi or None, gain)."""

    def __init__(self, timbre, attack=0.01, release_ratio=0.6, effects=""):
        self.timbre = timbre
        self.attack = attack
        self.release_ratio = release_ratio
        self.effects = effects
        self.notes = []

    def add(self, samples, midi, gain=1.0):
        self.notes.append((int(samples), midi, gain))

    def rest(self, samples):
        self.notes.append((int(samples), None, 0.0))

    def length(self):
        return sum(n[0] for n in self.notes)

    def render(self, path):
        args = ["sox", "-R", "-r", str(RATE), "-c", "1", "-n", "-b", "16", path]
        first = True
        for samples, midi, gain in self.notes:
            if not first:
                args.append(":")
            first = False
            if midi is None:
                args += ["synth", f"{samples}s", "sine", "0", "vol", "0"]
                continue
            attack = min(self.attack, samples / RATE / 3)
            release = samples / RATE * self.release_ratio
            args += ["synth", f"{samples}s"]
            if self.timbre == "kick":
                args += ["sine", f"{freq(midi):.2f}-40"]
            elif self.timbre == "snare":
                args += ["noise", "highpass", "900", "lowpass", "6000"]
            elif self.timbre == "hat":
                args += ["noise", "highpass", "7000"]
            else:
                args += [self.timbre, f"{freq(midi):.3f}"]
            args += ["fade", "q", f"{attack:.4f}", f"{samples}s", f"{release:.4f}", "vol", f"{gain:.3f}"]
        if self.effects:
            args += self.effects.split()
        run(args)


def mix(voices, gains, out_wav, tmp, effects):
    paths = []
    for i, v in enumerate(voices):
        p = os.path.join(tmp, f"v{i}.wav")
        v.render(p)
        paths.append(p)
    args = ["sox", "-R", "-m"]
    for p, g in zip(paths, gains):
        args += ["-v", f"{g:.3f}", p]
    args += [out_wav] + effects
    run(args)


def encode(wav, mp3):
    subprocess.run(["lame", "--quiet", "-m", "m", "-b", str(BITRATE_KBPS), "-q", "2", wav, mp3],
                   check=True)


def melody_bar(rng, root, mode, degree, prev, rhythm, lo, hi, sixteenth):
    """Notes of one melody bar: starts on a chord tone near the last note, then
    moves mostly by step inside the scale."""
    notes = []
    chord_degrees = [degree + k for k in (0, 2, 4, 7, 9)]
    if prev is None:
        current = degree + 7
    else:
        current = min(chord_degrees + [d + 7 for d in chord_degrees] + [d - 7 for d in chord_degrees],
                      key=lambda d: (abs(d - prev), rng.random()))
    for i, length in enumerate(rhythm):
        if i > 0:
            move = rng.choice([-2, -1, -1, 1, 1, 2, 0, 3, -3])
            current += move
        while scale_note(root, mode, current) > hi:
            current -= 2
        while scale_note(root, mode, current) < lo:
            current += 2
        notes.append((length * sixteenth, scale_note(root, mode, current)))
    return notes, current


# --- calm tracks ------------------------------------------------------------

CALM_RHYTHMS = [
    [4, 4, 8], [6, 2, 8], [4, 2, 2, 8], [8, 4, 4], [2, 2, 4, 8], [4, 4, 4, 4], [12, 4], [16],
]

CALM = [
    # name, root, mode, bpm, progression (scale degrees per bar), melody timbre, seed
    ("A1", 60, MAJOR, 75, [0, 4, 5, 3, 0, 4, 3, 4], "sine", 11),
    ("A2", 57, MINOR, 70, [0, 5, 2, 6, 0, 3, 4, 4], "triangle", 23),
    ("A3", 62, MAJOR, 84, [0, 5, 3, 4, 1, 4, 0, 4], "sine", 37),
    ("A4", 65, MAJOR, 63, [0, 2, 3, 0, 5, 3, 1, 4], "triangle", 41),
    ("A5", 55, MAJOR, 90, [3, 4, 2, 5, 3, 4, 0, 0], "sine", 53),
]


def calm_track(name, root, mode, bpm, prog, timbre, seed, tmp, out):
    rng = random.Random(seed)
    sixteenth = RATE * 60 // (bpm * 4)
    bar = 16 * sixteenth
    bars = max(8, round(58 * RATE / bar))
    plan = [prog[i % len(prog)] for i in range(bars - 1)] + [0]

    pads = [Voice("sine", attack=0.6, release_ratio=0.5) for _ in range(3)]
    bass = Voice("triangle", attack=0.05, release_ratio=0.7)
    arp = Voice("pluck", attack=0.003, release_ratio=0.9)
    mel = Voice(timbre, attack=0.06, release_ratio=0.45, effects="tremolo 5 20")
    prev = None
    arp_shapes = [[0, 1, 2, 1, 3, 2, 1, 2], [0, 2, 1, 2, 3, 1, 2, 1], [0, 1, 2, 3, 2, 1, 2, 1]]
    shape = arp_shapes[seed % len(arp_shapes)]
    for b, degree in enumerate(plan):
        tones = chord(root - 12, mode, degree)
        last = b == len(plan) - 1
        for v, t in zip(pads, tones):
            v.add(bar, t, 0.8)
        bass.add(bar, tones[0] - 12, 0.9)
        if last:
            arp.add(bar, tones[0] + 12, 0.8)
        else:
            ladder = tones + [tones[0] + 12]
            for s in shape:
                arp.add(2 * sixteenth, ladder[s] + 12, 0.55 + 0.15 * (s == 0))
        if b < 2:
            mel.rest(bar)
        elif last:
            mel.add(bar, scale_note(root, mode, 7), 0.7)
        else:
            # Phrases of four bars: the fourth bar rests on a long note.
            rhythm = [16] if b % 4 == 1 else rng.choice(CALM_RHYTHMS)
            notes, prev = melody_bar(rng, root, mode, degree, prev, rhythm, root + 2, root + 21,
                                     sixteenth)
            for length, midi in notes:
                mel.add(length, midi, 0.75)
    wav = os.path.join(tmp, name + ".wav")
    mix([pads[0], pads[1], pads[2], bass, arp, mel], [0.10, 0.08, 0.08, 0.22, 0.20, 0.30], wav, tmp,
        ["fade", "t", "1.5", "0", "4", "reverb", "60", "50", "90", "gain", "-n", "-2"])
    encode(wav, os.path.join(out, name + ".mp3"))


# --- fast loops -------------------------------------------------------------

FAST = [
    # name, root, mode, bpm, progression, lead timbre, kick pattern (16 steps), seed
    ("B1", 57, MINOR, 147, [0, 5, 2, 6], "square", "x...x...x...x...", 3),
    ("B2", 60, MAJOR, 150, [0, 4, 5, 3], "pluck", "x...x...x...x.x.", 5),
    ("B3", 62, MINOR, 140, [0, 3, 4, 4], "sawtooth", "x..x..x.x..x..x.", 7),
    ("B4", 55, MAJOR, 135, [0, 3, 4, 0], "square", "x...x...x...x...", 9),
    ("B5", 64, MINOR, 175, [0, 6, 5, 4], "pluck", "x.x.x...x.x.x...", 13),
    ("B6", 59, MINOR, 126, [0, 5, 3, 4], "square", "x..x..x...x..x..", 17),
    ("B7", 62, MAJOR, 180, [0, 5, 3, 4], "sawtooth", "x...x...x...x...", 19),
    ("B8", 58, MAJOR, 147, [5, 3, 0, 4], "pluck", "x.x...x.x.x...x.", 29),
]


def drum_voices(bars, sixteenth, kick_pattern, hats_every=2, snare=True):
    kick = Voice("kick", attack=0.001, release_ratio=0.9)
    sn = Voice("snare", attack=0.001, release_ratio=0.9)
    hat = Voice("hat", attack=0.001, release_ratio=0.9)
    for _ in range(bars):
        for step in range(16):
            if kick_pattern[step] == "x":
                kick.add(sixteenth, 43, 1.0)
            else:
                kick.rest(sixteenth)
            if snare and step in (4, 12):
                sn.add(sixteenth, 60, 0.7)
            else:
                sn.rest(sixteenth)
            if step % hats_every == 0:
                hat.add(sixteenth, 90, 0.35 + 0.2 * (step % 4 == 2))
            else:
                hat.rest(sixteenth)
    return kick, sn, hat


def loop_effects(wav, out_wav, loop_samples, reverb):
    """The voices were rendered twice in a row: reverb them and keep the second
    pass, so the tail of the end flows into the start and the loop is seamless."""
    subprocess.run(["sox", "-R", wav, out_wav, "reverb", str(reverb), "trim", f"{loop_samples}s",
                    f"{loop_samples}s", "gain", "-n", "-1.5"], check=True)


def fast_track(name, root, mode, bpm, prog, lead_timbre, kick_pattern, seed, tmp, out,
               target_seconds=20.0):
    rng = random.Random(seed)
    sixteenth = RATE * 60 // (bpm * 4)
    bar = 16 * sixteenth
    bars = max(4, round(target_seconds * RATE / bar / len(prog)) * len(prog))
    # A two-bar riff of scale degrees relative to the chord, shifted with every chord.
    riff = [rng.choice([0, 2, 4, 7, 4, 2, 1, 3]) for _ in range(8)]
    riff_rhythm = rng.choice([[2] * 8, [3, 3, 2, 3, 3, 2], [2, 2, 4, 2, 2, 4], [1, 1, 2] * 2 + [4]])

    bass = Voice("pluck", attack=0.002, release_ratio=0.8)
    arp = Voice("pluck", attack=0.002, release_ratio=0.9)
    lead = Voice(lead_timbre, attack=0.005, release_ratio=0.5, effects="lowpass 2800")
    passes = 2
    for p in range(passes * bars):
        degree = prog[p % len(prog)]
        tones = chord(root - 12, mode, degree)
        for step in range(8):
            bass.add(2 * sixteenth, tones[0] - 12 + (12 if step % 4 == 3 else 0), 0.9)
        ladder = tones + [tones[0] + 12, tones[1] + 12, tones[2] + 12]
        for step in range(16):
            idx = [0, 1, 2, 3, 4, 5, 4, 3][step % 8] if seed % 2 else [0, 2, 1, 3, 2, 4, 3, 5][step % 8]
            arp.add(sixteenth, ladder[idx] + 12, 0.5)
        if (p % bars) % 2 == 0 and (p % bars) < 2:
            lead.rest(bar)
            continue
        total = 0
        for i, length in enumerate(riff_rhythm):
            midi = scale_note(root, mode, degree + riff[i % len(riff)])
            lead.add(length * sixteenth, midi, 0.7)
            total += length
        if total < 16:
            lead.rest((16 - total) * sixteenth)
    kick, sn, hat = drum_voices(passes * bars, sixteenth, kick_pattern)
    wav = os.path.join(tmp, name + "_raw.wav")
    mix([bass, arp, lead, kick, sn, hat], [0.30, 0.16, 0.20, 0.55, 0.22, 0.10], wav, tmp, [])
    loop_wav = os.path.join(tmp, name + ".wav")
    loop_effects(wav, loop_wav, bars * bar, 25)
    encode(loop_wav, os.path.join(out, name + ".mp3"))


def going_track(tmp, out):
    """An expectant pulse in a minor key, looped while the lead panel waits."""
    root, mode, bpm = 57, MINOR, 105
    sixteenth = RATE * 60 // (bpm * 4)
    bar = 16 * sixteenth
    prog = [0, 0, 5, 4]
    bars = 8
    passes = 2
    bass = Voice("triangle", attack=0.005, release_ratio=0.7)
    pulse = Voice("pluck", attack=0.002, release_ratio=0.9)
    pad = Voice("sine", attack=0.5, release_ratio=0.5, effects="tremolo 3 30")
    for p in range(passes * bars):
        degree = prog[(p // 2) % len(prog)]
        tones = chord(root - 12, mode, degree)
        for step in range(8):
            bass.add(2 * sixteenth, tones[0] - 12, 0.8 if step % 2 == 0 else 0.5)
        for step in range(16):
            pulse.add(sixteenth, tones[step % 3] + 24 + (12 if p % bars >= 4 and step % 4 == 3 else 0),
                      0.45)
        pad.add(bar, tones[2] + 12, 0.6)
    kick, sn, hat = drum_voices(passes * bars, sixteenth, "x.......x.......", hats_every=4,
                                snare=False)
    wav = os.path.join(tmp, "Going_raw.wav")
    mix([bass, pulse, pad, kick, hat], [0.30, 0.22, 0.15, 0.45, 0.10], wav, tmp, [])
    loop_wav = os.path.join(tmp, "Going.wav")
    loop_effects(wav, loop_wav, bars * bar, 40)
    encode(loop_wav, os.path.join(out, "Going.mp3"))


def done_track(tmp, out):
    """A rising arpeggio that settles on a bright major chord."""
    root, mode = 60, MAJOR
    step = RATE // 14
    lead = Voice("pluck", attack=0.002, release_ratio=0.95)
    for d in [0, 2, 4, 7, 9, 11]:
        lead.add(step, scale_note(root, mode, d), 0.8)
    lead.add(RATE * 3, scale_note(root, mode, 14), 0.9)
    bells = [Voice("sine", attack=0.01, release_ratio=0.85) for _ in range(3)]
    for v, t in zip(bells, chord(root, mode, 7)):
        v.rest(6 * step)
        v.add(RATE * 3, t, 0.8)
    bass = Voice("triangle", attack=0.01, release_ratio=0.8)
    bass.rest(6 * step)
    bass.add(RATE * 3, root - 24, 0.9)
    wav = os.path.join(tmp, "Done.wav")
    mix([lead, bells[0], bells[1], bells[2], bass], [0.35, 0.15, 0.12, 0.12, 0.35], wav, tmp,
        ["fade", "t", "0.01", "0", "1.2", "reverb", "50", "gain", "-n", "-1.5"])
    encode(wav, os.path.join(out, "Done.mp3"))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for tool in ("sox", "lame"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is needed")
    with tempfile.TemporaryDirectory() as tmp:
        for spec in CALM:
            calm_track(*spec, tmp, out)
        for spec in FAST:
            fast_track(*spec, tmp, out)
        going_track(tmp, out)
        done_track(tmp, out)


if __name__ == "__main__":
    main()
