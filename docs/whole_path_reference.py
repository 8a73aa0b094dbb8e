#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pulsed load on the whole path, computed apart from the program at 50
digits with mpmath: the network's Cauer ladder by the continued fraction of
its impedance as a ratio of polynomials, Rcs and the sink appended, the
path's modes, and the junction's peak from them. It checks the user guide's
examples and the worked cases against what the window shows.

    python3 docs/whole_path_reference.py
"""
import mpmath as mp

mp.mp.dps = 50


def poly_mul(a, b):
    out = [mp.mpf(0)] * (len(a) + len(b) - 1)
    for i, x in enumerate(a):
        for j, y in enumerate(b):
            out[i + j] += x * y
    return out


def poly_add(a, b):
    n = max(len(a), len(b))
    a, b = a + [0] * (n - len(a)), b + [0] * (n - len(b))
    return [x + y for x, y in zip(a, b)]


def cauer(pairs):
    """Z(s) = sum R/(1 + s tau) as N/D (coefficients from s^0), then the
    continued fraction 1/(s C1 + 1/(R1 + 1/(s C2 + ...))): node capacities
    and the resistances from each node on."""
    num, den = [mp.mpf(0)], [mp.mpf(1)]
    for r, tau in pairs:
        r, tau = mp.mpf(r), mp.mpf(tau)
        num = poly_add(poly_mul(num, [1, tau]), poly_mul(den, [r]))
        den = poly_mul(den, [1, tau])
    num = num[: len(den) - 1]  # degree n − 1: its s^n coefficient is 0
    caps, res = [], []
    # Y = D/N: deg D = deg N + 1. Take off s C, then invert, take off R.
    y_num, y_den = den, num
    while len(y_den) > 0 and any(y_den):
        c = y_num[-1] / y_den[-1]
        caps.append(c)
        y_num = poly_add(y_num, [-x for x in poly_mul([0, c], y_den)])[:-1]
        # Z = y_den / y_num: a constant R plus the rest.
        r = y_den[-1] / y_num[-1]
        res.append(r)
        rest = poly_add(y_den, [-x * r for x in y_num])[:-1]
        if not any(rest):
            break
        y_num, y_den = y_num, rest
    return caps, res


def junction_network(pairs, rcs=None, rsa=None, csa=0):
    series = sum(mp.mpf(r) for r, tau in pairs if tau == 0)
    caps, res = cauer([(r, tau) for r, tau in pairs if tau != 0])
    if rcs is not None:
        if csa > 0 and rsa > 0:
            res[-1] += mp.mpf(rcs)
            caps.append(mp.mpf(csa))
            res.append(mp.mpf(rsa))
        else:
            res[-1] += mp.mpf(rcs) + mp.mpf(rsa)
    n = len(caps)
    g = mp.zeros(n, n)
    for k in range(n):
        g[k, k] += 1 / res[k]
        if k + 1 < n:
            g[k + 1, k + 1] += 1 / res[k]
            g[k, k + 1] -= 1 / res[k]
            g[k + 1, k] -= 1 / res[k]
    a = mp.zeros(n, n)
    for i in range(n):
        for j in range(n):
            a[i, j] = g[i, j] / mp.sqrt(caps[i] * caps[j])
    values, vectors = mp.eigsy(a)
    stages = [(series, mp.mpf(0))] if series else []
    for i in range(n):
        lam = values[i]
        stages.append((vectors[0, i] ** 2 / caps[0] / lam, 1 / lam))
    return stages


def peak(stages, tp, period=None):
    total = mp.mpf(0)
    for r, tau in stages:
        if tau == 0:
            total += r
        elif period is None:
            total += r * (1 - mp.e ** (-tp / tau))
        else:
            total += r * (1 - mp.e ** (-tp / tau)) / (1 - mp.e ** (-period / tau))
    return total


def main():
    to220 = [(0.0125, 8e-6), (0.0822, 78e-6), (0.2019, 1.11e-3), (0.2036, 7.197e-3)]
    path = junction_network(to220, 0.5, 2, 200)
    for name, tp, period in [("100 W, 0.1 s every 1 s", 0.1, 1), ("100 W, 10 s every 600 s", 10, 600),
                             ("one pulse, 100 W, 0.1 s", 0.1, None), ("one pulse, 100 W, 1000 s", 1000, None)]:
        print(f"TO-220, Rcs 0.5, Rsa 2, Csa 200: {name}: Tj peak {mp.nstr(40 + 100 * peak(path, tp, period), 8)} °C")
    print("  Ppk max of one 0.1 s pulse:", mp.nstr(135 / peak(path, 0.1), 8), "W")
    irlb = [(0.003454, 13.68748), (0.17246, 7.21e-5), (0.786312, 0.001227), (1.368218, 0.007178)]
    example = junction_network(irlb, 0.5, 2, 90)
    print("IRLB8721 example, 115 W, 1 ms every 10 ms, Csa 90: Tj peak",
          mp.nstr(40 + 115 * peak(example, 1e-3, 1e-2), 8), "°C; Ppk max",
          mp.nstr(135 / peak(example, 1e-3, 1e-2), 8), "W")
    low, high = mp.mpf(0), mp.mpf(10)
    for _ in range(40):
        middle = (low + high) / 2
        hot = 40 + 115 * peak(junction_network(irlb, 0.5, middle, 90), 1e-3, 1e-2) > 175
        low, high = (low, middle) if hot else (middle, high)
    print("  Rsa max:", mp.nstr(low, 8), "°C/W")
    cut = junction_network(irlb[1:], 0.5, 2, 90)
    print("IRLB8721 without its 13.7 s pair, one 10 s pulse of 50 W, Csa 90: Tj peak",
          mp.nstr(40 + 50 * peak(cut, 10), 8), "°C; without Csa:",
          mp.nstr(40 + 50 * peak(junction_network(irlb[1:], 0.5, 2, 0), 10), 8), "°C")
    board = [(1.64e-2, 1.01e-6), (2.21e-2, 6e-6), (2.30e-1, 8.2e-5), (8.64e-1, 1.56e-3),
             (1.66, 3.96e-3), (4.90e-1, 6.48e-3), (2.37e1, 1.03), (1.80e1, 3.98e1)]
    print("IRF6795M example, 12 W, 0.1 s every 1 s, to the air: Tj peak",
          mp.nstr(40 + 12 * peak(junction_network(board), 0.1, 1), 8), "°C")


if __name__ == "__main__":
    main()
