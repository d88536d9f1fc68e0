"""The synthesiser behind make_audio.py: signal tools, instruments, effects and the music."""
