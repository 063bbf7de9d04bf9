#!/usr/bin/env python3
"""Synthesises the program's sounds into sounds/: 257 (a soft drop) and 260 (the animation's blip)."""
import math
import os
import struct
import wave

RATE = 22050


def write(name, samples):
    path = os.path.join(os.path.dirname(__file__), "..", "sounds", name)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def drop():
    # A falling tone with a quick decay: 880 Hz sliding to 440 Hz over 0.12 s.
    n = int(RATE * 0.12)
    phase = 0.0
    for i in range(n):
        t = i / n
        phase += 2 * math.pi * (880 - 440 * t) / RATE
        yield 0.5 * math.sin(phase) * (1 - t) ** 2 * min(1.0, i / 80)


def blip():
    # A short bright blip: 1320 Hz with its octave, 0.06 s.
    n = int(RATE * 0.06)
    for i in range(n):
        t = i / n
        x = 2 * math.pi * 1320 * i / RATE
        yield 0.35 * (math.sin(x) + 0.3 * math.sin(2 * x)) * (1 - t) * min(1.0, i / 40)


write("257.wav", drop())
write("260.wav", blip())
