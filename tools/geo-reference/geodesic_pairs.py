#!/usr/bin/env python3
"""Reference courses and distances on GRS 80 for the plotter's ellipsoidal inverse.

Draws pairs of positions in the classes of GeographicLib's published GeodTest set (random,
short, one end near a pole, nearly meridional, nearly equatorial, nearly antipodal), writes
them in ddmm.mm, turns each into degrees exactly as the plotter's DdmmToDegrees does, and asks
GeographicLib's GeodSolve for the inverse at full precision. Output lines:

    class lat1 lon1 lat2 lon2 azi1 azi2 s12 a12

(ddmm.mm inputs; forward azimuths at both ends in degrees; distance in metres; arc in degrees).
Usage: geodesic_pairs.py > tests/fixtures/plotter/geodesic_grs80.txt
"""
import math
import random
import subprocess
import sys

PER_CLASS = 60


def to_ddmm(deg):
    """Degrees to ddmm.mm written with 6 decimals of minutes."""
    y = abs(deg)
    d = math.floor(y)
    m = (y - d) * 60
    text = "%.6f" % (d * 100 + m)
    # Minutes that round to 60 carry into the degrees.
    d2, m2 = divmod(float(text), 100)
    if m2 >= 59.9999995:
        text = "%.6f" % ((d2 + 1) * 100)
    return ("-" if deg < 0 and float(text) != 0 else "") + text


def ddmm_to_degrees(x):
    """The plotter's DdmmToDegrees, in the same double arithmetic."""
    y = abs(x)
    d = math.floor(y * 0.01) + math.fmod(y, 100) * (1.0 / 60)
    return -d if x < 0 else d


def random_point(rng):
    lat = math.degrees(math.asin(rng.uniform(-1, 1)))
    lon = rng.uniform(-180, 180)
    return lat, lon


def clamp_lat(lat):
    return max(-89.99999, min(89.99999, lat))


def wrap(lon):
    while lon > 180:
        lon -= 360
    while lon < -180:
        lon += 360
    return lon


def pairs(rng):
    out = []
    for _ in range(PER_CLASS):
        (a, b), (c, d) = random_point(rng), random_point(rng)
        out.append(("random", a, b, c, d))
    for _ in range(PER_CLASS):
        a, b = random_point(rng)
        a = clamp_lat(a)
        # Under 1 km: up to about 0.009 degrees of arc in any direction.
        r = rng.uniform(0.0001, 0.0085)
        t = rng.uniform(0, 2 * math.pi)
        c = clamp_lat(a + r * math.cos(t))
        d = wrap(b + r * math.sin(t) / max(math.cos(math.radians(a)), 0.05))
        out.append(("short", a, b, c, d))
    for _ in range(PER_CLASS):
        a = rng.choice([1, -1]) * (90 - rng.uniform(0.0005, 0.5))
        b = rng.uniform(-180, 180)
        c, d = random_point(rng)
        if rng.random() < 0.5:
            a, b, c, d = c, d, a, b
        out.append(("pole", a, b, c, d))
    for _ in range(PER_CLASS):
        a, b = random_point(rng)
        c, _ = random_point(rng)
        d = wrap(b + rng.uniform(-0.0005, 0.0005))
        out.append(("meridional", a, b, c, d))
    for _ in range(PER_CLASS):
        a = rng.uniform(-0.0005, 0.0005)
        c = rng.uniform(-0.0005, 0.0005)
        b = rng.uniform(-180, 180)
        d = wrap(b + rng.uniform(-170, 170))
        out.append(("equatorial", a, b, c, d))
    for _ in range(PER_CLASS):
        a, b = random_point(rng)
        a = clamp_lat(a)
        c = clamp_lat(-a + rng.uniform(-0.5, 0.5))
        d = wrap(b + 180 + rng.uniform(-0.5, 0.5))
        out.append(("antipodal", a, b, c, d))
    return out


def main():
    rng = random.Random(20001)
    rows = []
    inputs = []
    for cls, a, b, c, d in pairs(rng):
        t = [to_ddmm(a), to_ddmm(b), to_ddmm(c), to_ddmm(d)]
        rows.append((cls, t))
        # Fixed notation: GeodSolve would read the "e" of an exponent as a hemisphere.
        inputs.append(" ".join("%.25f" % ddmm_to_degrees(float(v)) for v in t))
    result = subprocess.run(
        ["GeodSolve", "-i", "-e", "6378137", "1/298.257222101", "-p", "10", "-f"],
        input="\n".join(inputs) + "\n", capture_output=True, text=True, check=True)
    lines = result.stdout.split("\n")
    print("# Reference inverse geodesics on GRS 80 (GeographicLib GeodSolve -i -e 6378137 "
          "1/298.257222101 -p 10 -f),")
    print("# made by tools/geo-reference/geodesic_pairs.py. Fields: class, lat1 lon1 lat2 lon2 "
          "(ddmm.mm),")
    print("# forward azimuth at point 1 and at point 2 (degrees), distance (m), arc (degrees).")
    for (cls, t), line in zip(rows, lines):
        f = line.split()
        # -f: lat1 lon1 azi1 lat2 lon2 azi2 s12 a12 m12 M12 M21 S12
        print(cls, *t, f[2], f[5], f[6], f[7])


if __name__ == "__main__":
    sys.exit(main())
