#!/usr/bin/env python3
"""Synthesises the game's music and sound effects as WAV files; every run gives the same bytes."""

import argparse
from pathlib import Path

from audio.dsp import write_wav
from audio.effects import render_effects
from audio.music import render_music

AUDIO_FOLDER = Path(__file__).resolve().parent.parent / "assets" / "audio"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", type=Path, default=AUDIO_FOLDER, help="default: assets/audio")
    folder = parser.parse_args().output
    folder.mkdir(parents=True, exist_ok=True)
    clips = render_effects() | {"BGM": render_music()}
    for name, signal in clips.items():
        write_wav(folder / f"{name}.wav", signal)
    print(f"Wrote {len(clips)} clips to {folder}")


if __name__ == "__main__":
    main()
