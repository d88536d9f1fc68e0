"""Signal building blocks. A signal is a list of samples in -1..1; times are in seconds."""

import math
import random
import struct
import wave

RATE = 44100
ATTACK = 0.003  # The shortest rise that does not click.
RELEASE = 0.02
PEAK_LIMIT = 0.7  # Leaves headroom for effects that overlap in the mixer.
LOUDNESS_WINDOW = 0.1
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def hertz(note):
    """The frequency of a note written like "A4" or "Bb3"."""
    semitone = SEMITONES[note[0]] - note.count("b") + 12 * (int(note[-1]) - 4)
    return 440 * 2 ** ((semitone - SEMITONES["A"]) / 12)


def fade(signal, attack=ATTACK, release=RELEASE):
    """Brings both ends smoothly to silence."""
    faded = list(signal)
    for seconds, end, step in ((attack, 0, 1), (release, -1, -1)):
        count = min(samples(seconds), len(faded))
        for i in range(count):
            faded[end + step * i] *= 0.5 - 0.5 * math.cos(math.pi * i / count)
    return faded


def tone(frequency, seconds, partials):
    """A sum of decaying sines, each given as (frequency ratio, gain, time to fall to 1/e)."""
    signal = [0.0] * samples(seconds)
    for ratio, gain, decay in partials:
        step = math.tau * frequency * ratio / RATE
        if step < math.pi / 2:  # Anything higher is only shrill.
            fall = -1 / (decay * RATE)
            signal = [s + gain * math.sin(step * i) * math.exp(fall * i)
                      for i, s in enumerate(signal)]
    return fade(signal)


def glide(start, end, seconds):
    """A sine that slides between two frequencies while it dies away."""
    count = samples(seconds)
    signal, phase = [], 0.0
    for i in range(count):
        progress = i / count
        phase += math.tau * start * (end / start) ** math.sqrt(progress) / RATE
        signal.append(math.sin(phase) * (1 - progress) ** 2)
    return fade(signal)


def noise(start, end, seconds, attack=ATTACK):
    """Dying noise in a band whose centre slides between two frequencies."""
    source = random.Random(start + end)
    count = samples(seconds)
    signal, low, band, smooth = [], 0.0, 0.0, 0.0
    for i in range(count):
        progress = i / count
        cutoff = 2 * math.sin(math.pi * start * (end / start) ** progress / RATE)
        low += cutoff * band
        band += cutoff * (source.random() * 2 - 1 - low - 0.7 * band)
        smooth += min(cutoff, 1) * (band - smooth)
        signal.append(smooth * (1 - progress) ** 3)
    signal = fade(signal, attack)
    return amplify(signal, 1 / max(map(abs, signal)))


def amplify(signal, gain):
    return [s * gain for s in signal]


def mix(*layers):
    """Sums layers given as (start time, gain, signal)."""
    total = [0.0] * max(samples(start) + len(signal) for start, _, signal in layers)
    for start, gain, signal in layers:
        span = slice(samples(start), samples(start) + len(signal))
        total[span] = [t + gain * s for t, s in zip(total[span], signal)]
    return total


def room(signal):
    """Adds a few soft reflections."""
    reflections = ((0.043, 0.13), (0.079, 0.11), (0.131, 0.08), (0.197, 0.05), (0.283, 0.03))
    return mix((0, 1, signal), *((delay, gain, signal) for delay, gain in reflections))


def loop(signal, seconds):
    """Folds what rings past the end onto the start, so that a repeat has no seam."""
    count = samples(seconds)
    return mix((0, 1, signal[:count]), (0, 1, signal[count:]))


def level(signal, decibels):
    """Scales the loudest stretch to an RMS level in dBFS, as far as the peak limit allows."""
    window = samples(LOUDNESS_WINDOW)
    energy = max(sum(s * s for s in signal[i:i + window])
                 for i in range(0, len(signal), window // 4))
    gain = 10 ** (decibels / 20) / math.sqrt(energy / window)
    return amplify(signal, min(gain, PEAK_LIMIT / max(map(abs, signal))))


def write_wav(path, signal):
    with wave.open(str(path), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(signal)}h", *(round(s * 32767) for s in signal)))
