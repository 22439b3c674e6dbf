#!/usr/bin/env python3
"""Writes the three news sounds (News, Band, Notify) as short 16-bit mono WAV files.

The sounds are the project's own: plain sine tones with a soft attack and decay, made here so
they can be rebuilt and changed at will. Run it from this folder."""
import math
import struct
import wave

RATE = 16000


def tone(freq, seconds, volume=0.45):
    count = int(RATE * seconds)
    attack = int(RATE * 0.008)
    samples = []
    for i in range(count):
        envelope = min(1.0, i / attack) * math.exp(-4.0 * i / count)
        value = math.sin(2 * math.pi * freq * i / RATE) + 0.25 * math.sin(4 * math.pi * freq * i / RATE)
        samples.append(volume * envelope * value / 1.25)
    return samples


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def write(name, samples):
    with wave.open(name, 'wb') as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b''.join(struct.pack('<h', int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


write('News.wav', tone(880, 0.12) + tone(1318.5, 0.22))
write('Band.wav', tone(523.25, 0.09) + tone(659.25, 0.09) + tone(783.99, 0.09) + tone(1046.5, 0.2))
write('Notify.wav', silence(0.01) + tone(987.77, 0.25, 0.35))
