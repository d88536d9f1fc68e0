"""The background music: a lightly swung sixteen-bar tune in C major."""

from .dsp import glide, level, loop, mix, noise, room
from .instruments import bass, bell, chord, flute, knock, marimba, pluck

BEAT = 0.6  # 100 beats a minute.
BAR = 4 * BEAT
SWING = 0.58  # Where in the beat its second quaver falls.
DECIBELS = -19
HOLD = "-"
REST = "."

# Name: (bass root, bass fifth, strummed notes).
CHORDS = {
    "C": ("C3", "G2", "G3 C4 E4"),
    "Dm": ("D3", "A2", "A3 D4 F4"),
    "Em": ("E2", "B2", "G3 B3 E4"),
    "F": ("F2", "C3", "A3 C4 F4"),
    "G": ("G2", "D3", "G3 B3 D4"),
    "Am": ("A2", "E2", "A3 C4 E4"),
}

# One bar to a row: its chord and eight quavers of melody.
VERSE = (
    ("C", "E5 - G5 E5 C5 - D5 E5"),
    ("Am", "C5 - A4 - . A4 C5 D5"),
    ("F", "F5 - A5 F5 C5 - D5 E5"),
    ("G", "D5 - - - . G4 C5 D5"),
    ("C", "E5 - G5 E5 C6 - B5 G5"),
    ("Am", "A5 - E5 - . C5 D5 E5"),
    ("G", "F5 E5 D5 - G4 - B4 D5"),
    ("C", "C5 - - - . . E5 G5"),
)
BRIDGE = (
    ("F", "A5 - - G5 F5 - A5 -"),
    ("G", "G5 - - F5 D5 - B4 -"),
    ("Em", "E5 - G5 - B5 - G5 -"),
    ("Am", "A5 - - - E5 - C5 -"),
    ("Dm", "D5 - F5 A5 - - F5 -"),
    ("C", "E5 - G5 C6 - - G5 -"),
    ("F", "A5 - F5 - C5 - E5 -"),
    ("G", "D5 - - - . G4 B4 D5"),
)


def quaver(index):
    """When a quaver starts, from the start of its bar."""
    return (index // 2 + SWING * (index % 2)) * BEAT


def melody(line):
    """Yields (start, note, length) for each note of a bar."""
    steps = line.split()
    for index, note in enumerate(steps):
        if note in (HOLD, REST):
            continue
        end = index + 1
        while end < len(steps) and steps[end] == HOLD:
            end += 1
        yield quaver(index), note, round(quaver(end) - quaver(index), 3)


def accompaniment(name):
    root, fifth, notes = CHORDS[name]
    yield 0, 0.55, bass(root, 0.8)
    yield quaver(4), 0.45, bass(fifth)
    yield quaver(7), 0.25, bass(root, 0.22)
    yield 0, 0.045, chord(flute, notes, BAR + BEAT / 2)
    for index, gain in ((2, 0.17), (3, 0.08), (6, 0.17)):
        yield quaver(index), gain, chord(pluck, notes, 0.45)


def percussion():
    shaker = noise(5200, 4200, 0.09, attack=0.012)
    return mix(*((quaver(i), 0.06 if i % 2 else 0.035, shaker) for i in range(8)),
               *((quaver(i), 0.25, glide(130, 55, 0.14)) for i in (0, 4)),
               *((quaver(i), 0.07, knock(780)) for i in (2, 6)))


def verse_lead(note, _length):
    return mix((0, 0.6, marimba(note, 0.8)), (0, 0.1, bell(note)))


def bridge_lead(note, length):
    return mix((0, 0.24, flute(note, length + 0.1)), (0, 0.2, bell(note)))


def render_music():
    bars = [(*bar, verse_lead) for bar in VERSE] + [(*bar, bridge_lead) for bar in BRIDGE]
    drums = percussion()
    layers = []
    for number, (name, line, lead) in enumerate(bars):
        tune = ((start, 1, lead(note, length)) for start, note, length in melody(line))
        layers.append((number * BAR, 1, mix((0, 1, drums), *accompaniment(name), *tune)))
    return level(loop(room(mix(*layers)), len(bars) * BAR), DECIBELS)
