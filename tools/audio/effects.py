"""Every sound effect. The pitched ones are in C major, like the music they play over."""

from .dsp import glide, level, mix, noise, room
from .instruments import bell, bubble, chord, clink, flute, knock, marimba, pluck, run

# Levels in dBFS: the more often a sound is heard, the quieter it is.
SOFT = -21
NORMAL = -17
LOUD = -14


def scatter(voice, frequencies, gap):
    """A rattle of hits, each weaker than the one before."""
    return mix(*((i * gap, 0.75 ** i, voice(f)) for i, f in enumerate(frequencies)))


def fanfare(lead_in, gap, final_chord):
    arrival = gap * len(lead_in.split())
    return room(mix((0, 1, run(marimba, lead_in, gap)),
                    (0, 0.4, run(pluck, lead_in, gap)),
                    (arrival, 0.3, chord(flute, final_chord, 0.9)),
                    (arrival, 0.4, chord(bell, final_chord, 1.1)),
                    (arrival + 0.2, 0.15, run(bell, "G6 E6 G6 C7", 0.08))))


def countdown():
    """Three seconds of a ticking clock under a warning note."""
    ticks = [(i / 2, 0.8, knock(700 if i % 2 else 930)) for i in range(6)]
    return mix(*ticks, *((i, 0.6, bell("A5", 0.4)) for i in range(3)))


def interface():
    return {
        "Click": (SOFT, mix((0, 1, bubble(420, 0.06)), (0, 0.4, knock(840)))),
        "Button": (SOFT, mix((0, 1, knock(520)), (0.035, 0.7, knock(780)))),
        "SFX_UI_Button_Click": (SOFT, mix((0, 1, knock(660)), (0, 0.5, marimba("E5", 0.14)))),
        "SFX_ClosePopup": (SOFT, mix((0, 0.6, noise(500, 1800, 0.2, attack=0.07)),
                                     (0.05, 1, bubble(300, 0.13)))),
        "SFX_CountDown_Clock": (SOFT, scatter(knock, (930, 700), 0.25)),
        "SFX_End_CountDown": (NORMAL, run(bell, "C6 G5 C6 G5 C6", 0.07)),
        "Countdown": (NORMAL, countdown()),
        "Coin": (SOFT, run(lambda note: bell(note, 0.3), "G6 C7", 0.055)),
    }


def fruits():
    merges = {f"Merge{i}": (NORMAL, room(run(marimba, notes, 0.06)))
              for i, notes in enumerate(("C5 E5 G5", "E5 G5 C6", "G5 C6 E6"), 1)}
    return merges | {
        "Drop": (SOFT, mix((0, 1, glide(820, 330, 0.16)), (0, 0.2, noise(1500, 600, 0.14, 0.03)))),
        "DropImpact": (SOFT, mix((0, 1, glide(280, 110, 0.14)), (0, 0.3, noise(600, 250, 0.06)))),
        "Pop4": (NORMAL, mix((0, 1, bubble(310, 0.12)), (0.04, 0.45, bubble(520)))),
        "NewPop1": (SOFT, bubble(480)),
        "NewPop2": (SOFT, bubble(620, 0.085)),
        "Combo": (NORMAL, room(mix((0, 0.7, chord(pluck, "G4 D5", 0.2)),
                                   (0.11, 1, chord(bell, "C5 G5 E6", 0.6))))),
    }


def board_items():
    return {
        "Levelup": (NORMAL, room(mix((0, 0.7, glide(260, 1050, 0.4)),
                                     (0.05, 0.6, run(bell, "C5 G5 C6 E6 G6", 0.055))))),
        "bomb": (LOUD, room(mix((0, 1, glide(190, 42, 0.55)), (0, 1, noise(1100, 90, 0.8))))),
        "Cup": (NORMAL, mix((0, 1, scatter(bubble, (220, 290, 380), 0.07)), (0, 0.3, clink(1570)))),
        "Fairy": (SOFT, room(run(bell, "C6 D6 E6 G6 A6 C7 G6 C7", 0.05))),
        "Ice": (SOFT, mix((0, 0.8, noise(3400, 1800, 0.14)),
                          (0.01, 0.8, scatter(clink, (2350, 1870, 2790, 2090, 3130), 0.038)))),
        "Box": (NORMAL, mix((0, 1, scatter(knock, (230, 340, 280), 0.05)),
                            (0, 0.6, noise(1300, 500, 0.16)))),
        "Rock": (NORMAL, mix((0, 1, glide(210, 80, 0.16)),
                             (0, 1, scatter(lambda f: noise(f, f // 2, 0.13), (900, 1500, 700, 1200), 0.055)))),
        "Chain": (SOFT, mix((0, 0.8, knock(410)),
                            (0.02, 1, scatter(clink, (1240, 1480, 1170, 1560, 1310), 0.06)))),
    }


def rewards():
    return {
        "WinSound": (LOUD, fanfare("G4 C5 E5 G5 E5 G5", 0.12, "C4 G4 E5 C6")),
        "level_lose": (NORMAL, room(mix((0, 1, run(flute, "E5 D5 B4", 0.27)),
                                        (0.81, 0.6, chord(flute, "A3 E4 A4", 1.0))))),
        "Complete": (LOUD, fanfare("C5 E5 G5 F5 A5 C6 G5 B5 D6", 0.11, "C5 E5 G5 E6")),
        "NewChapter": (LOUD, fanfare("F4 A4 C5 F5 G4 B4 D5 G5", 0.07, "C5 G5 D6 E6")),
        "Jingle_3": (NORMAL, room(mix((0, 0.9, scatter(knock, (390, 390, 390), 0.14)),
                                      (0.42, 0.8, run(bell, "E5 G5 A5 C6", 0.11))))),
        "OpenGift": (NORMAL, mix((0, 1, glide(240, 100, 0.15)),
                                 (0.1, 0.3, noise(700, 2600, 0.8, attack=0.4)),
                                 (0.12, 0.6, run(pluck, "C4 D4 E4 G4 A4 C5 D5 E5", 0.065)))),
        "Open": (LOUD, room(mix((0, 1.4, bubble(260, 0.14)),
                                (0.06, 0.5, chord(bell, "C5 G5 C6 E6 G6", 1.0))))),
        "StarTrail": (SOFT, mix((0, 0.7, noise(800, 3000, 0.55, attack=0.2)),
                                (0, 0.4, glide(700, 2100, 0.5)))),
        "StarEnd": (NORMAL, mix((0, 0.7, bubble(520)), (0.02, 1, bell("G6", 0.5)))),
        "StarCompleted": (NORMAL, room(run(bell, "G5 C6 E6", 0.09))),
    }


def render_effects():
    """Maps each clip name to its signal."""
    recipes = interface() | fruits() | board_items() | rewards()
    return {name: level(signal, decibels) for name, (decibels, signal) in recipes.items()}
