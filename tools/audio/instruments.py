"""The voices that the effects and the music share, so that the game sounds of one piece."""

from functools import cache

from .dsp import fade, glide, hertz, mix, noise, tone


@cache
def marimba(note, seconds=0.5):
    partials = ((1, 1, seconds / 4), (2, 0.12, seconds / 6), (4, 0.25, 0.035), (9.2, 0.04, 0.012))
    return tone(hertz(note), seconds, partials)


@cache
def bell(note, seconds=0.7):
    partials = ((1, 1, seconds / 4), (2, 0.25, seconds / 7), (3, 0.1, 0.06), (5.4, 0.04, 0.025))
    return tone(hertz(note), seconds, partials)


@cache
def pluck(note, seconds=0.45):
    return tone(hertz(note), seconds, [(n, n ** -1.5, seconds / (2.5 + n)) for n in range(1, 7)])


@cache
def flute(note, seconds=0.4):
    partials = ((1, 1, 1.5), (1.004, 0.25, 1.5), (2, 0.22, 1), (3, 0.08, 0.6))
    return fade(tone(hertz(note), seconds, partials), attack=0.035, release=seconds / 2)


@cache
def bass(note, seconds=0.55):
    """Rich in overtones, because a phone's speaker drops the fundamental."""
    partials = ((1, 1, 0.35), (2, 0.55, 0.22), (3, 0.25, 0.14), (4, 0.1, 0.08))
    return fade(tone(hertz(note), seconds, partials), attack=0.008, release=0.12)


def bubble(frequency, seconds=0.1):
    return mix((0, 1, glide(frequency, frequency * 2.4, seconds)), (0, 0.15, noise(1800, 900, 0.025)))


def knock(frequency):
    return tone(frequency, 0.13, ((1, 1, 0.024), (2.3, 0.5, 0.014), (3.9, 0.2, 0.008)))


def clink(frequency):
    return tone(frequency, 0.22, ((1, 1, 0.045), (1.51, 0.5, 0.03), (2.76, 0.2, 0.018)))


def run(voice, notes, gap):
    """Plays space-separated notes `gap` seconds apart."""
    return mix(*((i * gap, 1, voice(note)) for i, note in enumerate(notes.split())))


def chord(voice, notes, seconds):
    """Strums space-separated notes."""
    return run(lambda note: voice(note, seconds), notes, 0.012)
