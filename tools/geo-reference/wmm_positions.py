#!/usr/bin/env python3
"""Positions (ddmm.mm) for the variation reference: every 30 degrees of longitude and 20 of
latitude from 60S to 80N, five positions of published values, then the demo airports
(demo/navdata/airports.csv), each to the nearest hundredth of a minute."""
import csv
import sys


def ddmm(deg):
    y = abs(deg)
    d = int(y)
    m = round((y - d) * 60, 2)
    if m >= 60:
        d, m = d + 1, 0.0
    v = d * 100 + m
    return -v if deg < 0 else v


def main(airports):
    for lat in range(-60, 81, 20):
        for lon in range(-180, 180, 30):
            print("%.2f %.2f" % (lat * 100, lon * 100))
    for p in ("5000.00 0.00", "4036.00 -7348.00", "-3354.00 15112.00", "9000.00 0.00",
              "-9000.00 0.00"):
        print(p)
    with open(airports) as f:
        rows = [line for line in f if not line.startswith("#")]
    for r in csv.DictReader(rows):
        print("%.2f %.2f" % (ddmm(float(r["lat"])), ddmm(float(r["lon"]))))


if __name__ == "__main__":
    main(sys.argv[1])
