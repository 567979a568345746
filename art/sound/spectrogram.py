"""Draws a sound's spectrogram, to look at: `python3 spectrogram.py SOUND OUT.ppm [WIDTH HEIGHT]`.

Time runs across, pitch up on a scale of octaves from 40 Hz to 16 kHz (so that a note and its partials show as
evenly spaced lines), level from 90 dB below full scale (black) to full scale (white). Above the picture a strip
shows the waveform's envelope, red where a sample comes within 0.1 dB of clipping. An MP3 is decoded by FFmpeg.
"""

import os
import subprocess
import sys
import tempfile

import numpy as np

import synth

LOW, HIGH, FLOOR = 40.0, 16000.0, -90.0


def colour(level):
    """Black through violet and red to yellow and white, for 0 to 1."""
    stops = np.array([[0, 0, 0], [60, 10, 110], [190, 30, 80], [250, 140, 20], [255, 250, 210]], dtype=float)
    position = np.clip(level, 0, 1) * (len(stops) - 1)
    index = np.minimum(position.astype(int), len(stops) - 2)
    blend = (position - index)[..., None]
    return stops[index] * (1 - blend) + stops[index + 1] * blend


def load(path):
    if path.lower().endswith(".wav"):
        return synth.read(path)
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "decoded.wav")
        subprocess.run(["ffmpeg", "-nostdin", "-loglevel", "error", "-i", path, "-ar", str(synth.RATE), out],
                       check=True)
        return synth.read(out)


def picture(sound, width, height):
    mono = sound.mean(axis=0)
    frame = 2048
    padded = np.concatenate([np.zeros(frame // 2), mono, np.zeros(frame)])
    starts = np.linspace(0, len(mono), width, endpoint=False).astype(int)
    window = np.hanning(frame)
    frames = np.stack([padded[s : s + frame] * window for s in starts])
    power = np.abs(np.fft.rfft(frames, axis=1)) / (window.sum() / 2)
    frequencies = np.fft.rfftfreq(frame, 1 / synth.RATE)
    rows = LOW * (HIGH / LOW) ** (np.arange(height)[::-1] / (height - 1))
    columns = np.array([np.interp(rows, frequencies, spectrum) for spectrum in power]).T
    level = (20 * np.log10(columns + 1e-12) - FLOOR) / -FLOOR
    image = colour(level)
    strip = np.zeros((24, width, 3))
    chunks = np.array_split(np.abs(sound).max(axis=0), width)
    for x, chunk in enumerate(chunks):
        top = float(chunk.max()) if len(chunk) else 0.0
        bar = int(round(top * 11))
        strip[12 - bar : 12 + bar + 1, x] = [230, 40, 40] if top > 10 ** (-0.1 / 20) else [150, 200, 150]
    return np.concatenate([strip, image]).astype(np.uint8)


def main():
    if len(sys.argv) not in (3, 5):
        sys.exit("usage: spectrogram.py SOUND OUT.ppm [WIDTH HEIGHT]")
    width, height = (int(sys.argv[3]), int(sys.argv[4])) if len(sys.argv) == 5 else (440, 110)
    image = picture(load(sys.argv[1]), width, height)
    with open(sys.argv[2], "wb") as file:
        file.write(f"P6 {image.shape[1]} {image.shape[0]} 255\n".encode())
        file.write(image.tobytes())


if __name__ == "__main__":
    main()
