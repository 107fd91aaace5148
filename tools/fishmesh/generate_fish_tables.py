#!/usr/bin/env python3
"""Builds the constant vertex tables of the fish body model.

The fish is modelled as a smooth body (a side profile plus a half-width curve,
swept with rounded cross-sections) and thin fins laid over it. The script
samples that model into the fixed table layout the emitters in
fish/FishBody.cpp expect and writes fish/FishTables.h and fish/FishTables.cpp.

Model space: x runs from the snout (-0.49) to the tail fin's edge (+0.5), y is
lateral and the tables hold the -y side, z is up; one fish is about one unit
long before the emitters scale it by the fish's size.

Texture coordinates: every part reads the same kind picture (s in [0, 1],
t in [1, 2], t - 1 measured from the picture's bottom edge). Body and jaws use
one side projection (x to s, z to t) so the head's picture runs on across the
mouth; every fin is its own side projection fitted into its region; the eye is
mapped as concentric rings around the centre of its region. Run with
--layout PATH to also write a PNG of where the parts land on the sheet.

Usage: generate_fish_tables.py [--out DIR] [--layout PNG]
"""
import argparse
import math
import os
import struct
import zlib

# ---------------------------------------------------------------------------
# Small vector helpers
# ---------------------------------------------------------------------------


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def norm(a):
    n = math.sqrt(dot(a, a))
    return (a[0] / n, a[1] / n, a[2] / n)


def lerp(a, b, f):
    return a + (b - a) * f


# ---------------------------------------------------------------------------
# Smooth curves through control points (monotone cubic, no overshoot)
# ---------------------------------------------------------------------------


class Pchip:
    def __init__(self, points):
        self.x = [p[0] for p in points]
        self.y = [p[1] for p in points]
        n = len(points)
        h = [self.x[i + 1] - self.x[i] for i in range(n - 1)]
        d = [(self.y[i + 1] - self.y[i]) / h[i] for i in range(n - 1)]
        m = [0.0] * n
        m[0], m[-1] = d[0], d[-1]
        for i in range(1, n - 1):
            if d[i - 1] * d[i] <= 0:
                m[i] = 0.0
            else:
                w1, w2 = 2 * h[i] + h[i - 1], h[i] + 2 * h[i - 1]
                m[i] = (w1 + w2) / (w1 / d[i - 1] + w2 / d[i])
        self.h, self.m = h, m

    def __call__(self, x):
        xs = self.x
        if x <= xs[0]:
            return self.y[0] + self.m[0] * (x - xs[0])
        if x >= xs[-1]:
            return self.y[-1] + self.m[-1] * (x - xs[-1])
        i = 0
        while x > xs[i + 1]:
            i += 1
        h = self.h[i]
        t = (x - xs[i]) / h
        h00 = 2 * t**3 - 3 * t**2 + 1
        h10 = t**3 - 2 * t**2 + t
        h01 = -2 * t**3 + 3 * t**2
        h11 = t**3 - t**2
        return h00 * self.y[i] + h10 * h * self.m[i] + h01 * self.y[i + 1] + h11 * h * self.m[i + 1]


def catmull_rom(points, samples):
    """Evenly spaced (by arc length) points along a Catmull-Rom curve."""
    pts = [points[0]] + list(points) + [points[-1]]
    dense = []
    for i in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[i - 1], pts[i], pts[i + 1], pts[i + 2]
        for k in range(40):
            t = k / 40.0
            dense.append(tuple(0.5 * ((2 * p1[c]) + (-p0[c] + p2[c]) * t + (2 * p0[c] - 5 * p1[c] + 4 * p2[c] - p3[c]) * t * t +
                                      (-p0[c] + 3 * p1[c] - 3 * p2[c] + p3[c]) * t**3) for c in range(len(p1))))
    dense.append(points[-1])
    acc = [0.0]
    for a, b in zip(dense, dense[1:]):
        acc.append(acc[-1] + math.dist(a, b))
    out = []
    for k in range(samples):
        target = acc[-1] * k / (samples - 1)
        j = 0
        while j < len(acc) - 2 and acc[j + 1] < target:
            j += 1
        f = 0.0 if acc[j + 1] == acc[j] else (target - acc[j]) / (acc[j + 1] - acc[j])
        out.append(tuple(lerp(dense[j][c], dense[j + 1][c], f) for c in range(len(dense[j]))))
    return out


# ---------------------------------------------------------------------------
# The body: side profile, half-width and rounded sections
# ---------------------------------------------------------------------------

X_TIP = -0.49    # snout tip, where both jaws end
X_HEAD = -0.445  # first body column; the jaws close the head in front of it
X_END = 0.07     # last body column, inside the root of the tail fin
MOUTH_Z = 0.0495  # height of the mouth line

TOP = Pchip([(-0.49, MOUTH_Z), (-0.475, 0.055), (-0.445, 0.068), (-0.40, 0.083), (-0.33, 0.096), (-0.25, 0.101),
             (-0.17, 0.094), (-0.09, 0.071), (-0.03, 0.043), (0.02, 0.028), (0.07, 0.016)])
BOTTOM = Pchip([(-0.49, MOUTH_Z), (-0.475, 0.022), (-0.445, -0.015), (-0.40, -0.046), (-0.33, -0.076),
                (-0.25, -0.091), (-0.17, -0.089), (-0.09, -0.064), (-0.03, -0.036), (0.02, -0.022),
                (0.07, -0.012)])
HALF_WIDTH = Pchip([(-0.49, 0.0), (-0.475, 0.014), (-0.445, 0.026), (-0.40, 0.036), (-0.33, 0.044), (-0.25, 0.046),
                    (-0.17, 0.042), (-0.09, 0.030), (-0.03, 0.019), (0.02, 0.013), (0.07, 0.0075)])
SECTION_EXPONENT = 2.3  # a little fuller than an ellipse


def spow(v, e):
    return math.copysign(abs(v) ** e, v)


def body_point(x, theta):
    """Surface point on the -y side; theta 0 is the dorsal line, pi the belly."""
    top, bottom, hw = TOP(x), BOTTOM(x), max(HALF_WIDTH(x), 0.0)
    zc, hh = 0.5 * (top + bottom), 0.5 * (top - bottom)
    e = 2.0 / SECTION_EXPONENT
    return (x, -hw * spow(math.sin(theta), e), zc + hh * spow(math.cos(theta), e))


def body_normal(x, theta):
    ex, et = 1e-4, 1e-4
    dx = sub(body_point(x + ex, theta), body_point(x - ex, theta))
    dt = sub(body_point(x, theta + et), body_point(x, theta - et))
    n = norm(cross(dx, dt))
    p = body_point(x, theta)
    centre = (x, 0.0, 0.5 * (TOP(x) + BOTTOM(x)))
    if dot(n, sub(p, centre)) < 0:
        n = mul(n, -1)
    return n


def surface_theta(x, z):
    """Angle on the -y side at which the section at x reaches height z."""
    lo, hi = 0.0, math.pi
    for _ in range(60):
        mid = 0.5 * (lo + hi)
        if body_point(x, mid)[2] > z:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


def body_column_x(j):
    # Dense columns over the head (the eyes turn with column 3, the pectoral
    # fins with column 12), wider ones over the rear body.
    if j <= 12:
        return X_HEAD + (-0.29 - X_HEAD) * j / 12.0
    return -0.29 + (X_END + 0.29) * (j - 12) / 10.0


BODY_ROW_THETA = [0.0, math.pi / 4, math.pi / 2, 3 * math.pi / 4, math.pi]

# ---------------------------------------------------------------------------
# Texture regions (s range, t range) and projections
# ---------------------------------------------------------------------------

REGIONS = {
    "body": ((0.02, 0.72), (1.68, 1.99)),
    "lower jaw": ((0.006, 0.08), (1.80, 1.92)),
    "upper jaw": ((0.03, 0.08), (1.90, 1.95)),
    "dorsal fin": ((0.006, 0.48), (1.01, 1.28)),
    "pectoral fins": ((0.19, 0.48), (1.29, 1.56)),
    "pelvic fins": ((0.73, 0.99), (1.69, 1.89)),
    "tail fin": ((0.04, 0.99), (1.00, 1.94)),
    "eyes": ((0.006, 0.18), (1.29, 1.47)),
}
# The tail's picture sits in the lower right of its region, clear of the
# other parts' pictures that share the sheet.
TAIL_AREA = ((0.50, 0.985), (1.015, 1.665))
MARGIN = 0.004  # keeps linear filtering inside a region

# Body and jaws: one side projection, fitted to the body's extent.
BODY_Z_MIN = min(BOTTOM(body_column_x(j)) for j in range(23))
BODY_Z_MAX = max(TOP(body_column_x(j)) for j in range(23))
HEAD_S0, HEAD_S1 = 0.006 + MARGIN, 0.72 - MARGIN
HEAD_T0, HEAD_T1 = 1.68 + MARGIN, 1.99 - MARGIN


def head_texture(x, z):
    s = HEAD_S0 + (x - X_TIP) / (X_END - X_TIP) * (HEAD_S1 - HEAD_S0)
    t = HEAD_T0 + (z - BODY_Z_MIN) / (BODY_Z_MAX - BODY_Z_MIN) * (HEAD_T1 - HEAD_T0)
    return s, t


CLAMPED = []


def clamp_to(region, s, t):
    """Keeps a jaw's coordinate inside its region (notes how far it moved)."""
    (s0, s1), (t0, t1) = region
    cs = min(max(s, s0 + MARGIN), s1 - MARGIN)
    ct = min(max(t, t0 + MARGIN), t1 - MARGIN)
    CLAMPED.append(max(abs(cs - s), abs(ct - t)))
    return cs, ct


def fit_projection(points, area):
    """Side projection of points (x, z) stretched over area."""
    xs = [p[0] for p in points]
    zs = [p[2] for p in points]
    (s0, s1), (t0, t1) = area
    x0, x1, z0, z1 = min(xs), max(xs), min(zs), max(zs)
    return lambda p: (lerp(s0, s1, (p[0] - x0) / (x1 - x0)), lerp(t0, t1, (p[2] - z0) / (z1 - z0)))


def inset(region):
    (s0, s1), (t0, t1) = region
    return (s0 + MARGIN, s1 - MARGIN), (t0 + MARGIN, t1 - MARGIN)


def vertex(p, n, st):
    return (p[0], p[1], p[2], n[0], n[1], n[2], st[0], st[1])


# ---------------------------------------------------------------------------
# Parts
# ---------------------------------------------------------------------------


def build_body():
    table = []
    for theta in BODY_ROW_THETA:
        row = []
        for j in range(26):
            if j >= 23:  # the last three columns collapse onto the origin
                row.append((0.0,) * 8)
                continue
            x = body_column_x(j)
            p = body_point(x, theta)
            row.append(vertex(p, body_normal(x, theta), head_texture(p[0], p[2])))
        table.append(row)
    return table


def facet_point(x, theta):
    """The body's section at x as the body table draws it: straight edges
    between the five row directions. The jaws follow it so that their back
    column meets the body's first column edge to edge."""
    step = math.pi / 4
    k = min(int(theta / step), 3)
    f = (theta - k * step) / step
    a, b = body_point(x, k * step), body_point(x, (k + 1) * step)
    return tuple(lerp(a[c], b[c], f) for c in range(3))


def facet_normal(x, theta):
    step = math.pi / 4
    k = min(int(theta / step), 3)
    f = (theta - k * step) / step
    a, b = body_normal(x, k * step), body_normal(x, (k + 1) * step)
    return norm(tuple(lerp(a[c], b[c], f) for c in range(3)))


def mouth_theta(x):
    lo, hi = 0.0, math.pi
    for _ in range(60):
        mid = 0.5 * (lo + hi)
        if facet_point(x, mid)[2] > MOUTH_Z:
            lo = mid
        else:
            hi = mid
    return 0.5 * (lo + hi)


JAW_TUCK = 0.006  # the jaws' back column reaches this far inside the body


def jaw_x(j, columns):
    # Columns bunch towards the tip, where the section changes fastest.
    f = j / (columns - 1)
    return X_TIP + (X_HEAD + JAW_TUCK - X_TIP) * f**1.4


def jaw_point(x, theta):
    """Behind the first body column the jaw keeps that column's section, so
    it tucks under the body's front edge and no seam opens there."""
    if x <= X_TIP + 1e-9:
        return (X_TIP, 0.0, MOUTH_Z)
    p = facet_point(min(x, X_HEAD), theta)
    return (x, p[1], p[2])


def upper_jaw_texture(p):
    # The upper jaw's region starts a little behind the snout tip: its picture
    # is squeezed towards the tip and meets the body's at the first column.
    s_back, t = head_texture(X_HEAD, p[2])
    s_min = REGIONS["upper jaw"][0][0] + MARGIN
    s = s_min + (p[0] - X_TIP) / (X_HEAD - X_TIP) * (s_back - s_min)
    return s, t


def build_lower_jaw():
    # Rows run from the mouth line (row 0) round to the chin (row 5);
    # column 0 is the tip, which drops furthest when the mouth opens.
    table = []
    for r in range(6):
        row = []
        for j in range(6):
            x = jaw_x(j, 6)
            xn = min(max(x, X_TIP + 0.004), X_HEAD)
            tm = mouth_theta(xn)
            theta = tm + (math.pi - tm) * r / 5
            p = jaw_point(x, theta)
            st = clamp_to(REGIONS["lower jaw"], *head_texture(p[0], p[2]))
            row.append(vertex(p, facet_normal(xn, theta), st))
        table.append(row)
    return table


def build_upper_jaw():
    # Rows run from the dorsal line (row 0) down to the mouth line (row 5).
    table = []
    for r in range(6):
        row = []
        for j in range(4):
            x = jaw_x(j, 4)
            xn = min(max(x, X_TIP + 0.004), X_HEAD)
            tm = mouth_theta(xn)
            theta = tm * r / 5
            p = jaw_point(x, theta)
            st = clamp_to(REGIONS["upper jaw"], *upper_jaw_texture(p))
            row.append(vertex(p, facet_normal(xn, theta), st))
        table.append(row)
    return table


# ---------------------------------------------------------------------------
# Seating the fins' base rows: the emitters (fish/FishBody.cpp) scale and
# shift the dorsal and pelvic base rows per kind. A base vertex must stay on
# or inside the body after every kind's move, or the fin floats beside the
# body (a pelvic fin scaled 1.8 times downwards, a dorsal fin lifted 0.015 a
# column). The moves are listed here in table units (the emitters' offsets
# divided by the size) for each base vertex: (x scale, x offset, z scale,
# z offset) for every kind and column that uses that vertex.
# ---------------------------------------------------------------------------


def _odd(j):
    return j % 2


# Dorsal base, per kind: x scale, z scale, x offset(j), z offset(j), columns.
_DORSAL_RULES = [
    (1, 1, lambda j: 0, lambda j: 0, 9), (1, 1, lambda j: 0, lambda j: 0, 9),
    (1, 1, lambda j: 0, lambda j: 0.015 * j, 9), (1.5, 1, lambda j: 0, lambda j: 0, 9),
    (1, 1, lambda j: 0, lambda j: -0.015, 9), (1, 1, lambda j: 0, lambda j: -0.015, 7),
    (1, 1, lambda j: 0, lambda j: 0, 9), (0.5, 0.5, lambda j: 0, lambda j: 0, 9),
    (0.4, 1, lambda j: -0.015 * j, lambda j: -0.015 * j, 9),
    (1.2, 1, lambda j: -0.015 * j, lambda j: -0.015 * _odd(j), 9),
    (0.5, 1, lambda j: -0.015 * (j % 3), lambda j: -0.015, 7), (1, 1, lambda j: 0, lambda j: 0.02 * j, 7),
    (1.2, 1, lambda j: 0, lambda j: 0, 9), (0.4, 1, lambda j: -0.1, lambda j: 0, 9),
    (0.5, 1, lambda j: 0, lambda j: 0, 7),
]
DORSAL_BASE_MOVES = [[(xs, dx(j), zs, dz(j)) for xs, zs, dx, dz, n in _DORSAL_RULES if j < n] for j in range(9)]

# Pelvic base, per shape (kinds k and k + 7 share one): x scale, z scale,
# columns, z offset(i). Column i uses base vertex i // 2.
_PELVIC_RULES = [
    (1, 1, range(7), lambda i: 0), (0.8, 1, range(7), lambda i: 0), (0.5, 1.8, range(1, 6), lambda i: 0),
    (0.9, 1.5, range(2, 5), lambda i: 0), (1.2, 1, range(7), lambda i: 0.01 * i),
    (0.8, 1, range(7), lambda i: 0), (1, 1, range(7), lambda i: -0.02 * i if i < 3 else 0.02 * (7 - i)),
]
# Shape 7 (kinds 7 and 14) hangs the middle of its base up to 0.2 below the
# belly, further than the body is tall: a streamer that joins the body at its
# first and last columns (offsets 0 and 0.05), which the seat below keeps.
PELVIC_BASE_MOVES = [[(xs, 0.0, zs, dz(i)) for xs, zs, cols, dz in _PELVIC_RULES for i in cols if i // 2 == b]
                     for b in range(4)]

SEAT_DEPTH = 0.004  # how far inside the skin a seated base vertex sits
SEAT_REPORT = []


_SECTIONS = {}


def drawn_section(x):
    if x not in _SECTIONS:
        _SECTIONS[x] = _drawn_section(x)
    return _SECTIONS[x]


def _drawn_section(x):
    """The body's section at x as the body table draws it (straight edges
    between the rows, columns joined straight), as a closed polygon in
    (y, z); None outside the body."""
    xs = [body_column_x(j) for j in range(23)]
    if x < xs[0] or x > xs[22]:
        return None
    j = 0
    while j < 21 and xs[j + 1] < x:
        j += 1
    f = (x - xs[j]) / (xs[j + 1] - xs[j])
    half = []
    for theta in BODY_ROW_THETA:
        a, b = body_point(xs[j], theta), body_point(xs[j + 1], theta)
        half.append((lerp(a[1], b[1], f), lerp(a[2], b[2], f)))
    return half + [(-y, z) for (y, z) in reversed(half[1:-1])]


def outside_by(x, y, z):
    """How far (y, z) lies outside the drawn section at x; negative inside."""
    poly = drawn_section(x)
    if poly is None:
        return 1.0
    cy = sum(p[0] for p in poly) / len(poly)
    cz = sum(p[1] for p in poly) / len(poly)
    worst = -1.0
    for a, b in zip(poly, poly[1:] + poly[:1]):
        ey, ez = b[0] - a[0], b[1] - a[1]
        length = math.hypot(ey, ez)
        if length < 1e-12:
            continue
        ny, nz = ez / length, -ey / length
        if (cy - a[0]) * ny + (cz - a[1]) * nz > 0:
            ny, nz = -ny, -nz
        worst = max(worst, (y - a[0]) * ny + (z - a[1]) * nz)
    return worst


def seat_base(x, natural_z, moves_by_vertex, index, y=0.0):
    """The height of a base vertex nearest natural_z at which every kind's
    move keeps it SEAT_DEPTH inside the body. Where no height does (at the
    dorsal fin's rear one kind lifts the base as far as another drops it,
    more than the body is tall) the height that keeps the worst of them
    least outside is taken."""
    moves = moves_by_vertex[index]
    heights = [k / 2000.0 for k in range(-300, 301)]

    def worst(z):
        return max(outside_by(x * xs + dx, y, z * zs + dz) for xs, dx, zs, dz in moves)

    ok = [z for z in heights if worst(z) <= -SEAT_DEPTH]
    z = min(ok, key=lambda h: abs(h - natural_z)) if ok else min(heights, key=worst)
    SEAT_REPORT.append((x, z, worst(z)))
    return z


# The dorsal fin's emitter moves the base 0.025 and the tip 0.05 towards -y;
# the table stands them that far on the +y side so the fin is on the midline.
DORSAL_BASE_Y, DORSAL_TIP_Y = 0.025, 0.05


def build_dorsal():
    base, tip = [], []
    # Height above the back and sweep of each of the nine rays, front first.
    height = [0.012, 0.062, 0.074, 0.071, 0.064, 0.055, 0.045, 0.034, 0.022]
    sweep = [0.006, 0.030, 0.045, 0.053, 0.058, 0.062, 0.066, 0.069, 0.070]
    for j in range(9):
        x = lerp(-0.245, -0.035, j / 8)
        top = TOP(x)
        z = seat_base(x, top - 0.014, DORSAL_BASE_MOVES, j)
        base.append((x, DORSAL_BASE_Y, z))
        tip.append((x + sweep[j], DORSAL_TIP_Y, top + height[j]))
    n = (0.0, -1.0, 0.0)
    proj = fit_projection(base + tip, inset(REGIONS["dorsal fin"]))
    return [[vertex(p, n, proj(p)) for p in base], [vertex(p, n, proj(p)) for p in tip]]


def surface_y(x, z, inset_by):
    theta = surface_theta(x, z)
    p = body_point(x, theta)
    return p[1] + inset_by


def build_pectoral():
    # A rounded fan behind the gill: the base is a short vertical line on the
    # flank, the rays spread backwards and outwards, the upper ones rising.
    base = []
    for b in range(6):
        x = lerp(-0.297, -0.286, b / 5)
        z = lerp(0.010, -0.022, b / 5)
        base.append((x, surface_y(x, z, 0.004), z))
    centre = base[2]
    back_out = norm((1.0, -0.55, 0.0))
    up = (0.0, 0.0, 1.0)
    outer = []
    for k in range(12):
        f = k / 11
        angle = math.radians(lerp(38.0, -30.0, f))
        length = 0.060 + 0.030 * math.sin(math.pi * (0.15 + 0.75 * f))
        d = add(mul(back_out, math.cos(angle)), mul(up, math.sin(angle)))
        outer.append(add(centre, mul(d, length)))
    n = norm(cross(up, back_out))
    if n[1] > 0:
        n = mul(n, -1)
    proj = fit_projection(base + outer, inset(REGIONS["pectoral fins"]))
    return [vertex(p, n, proj(p)) for p in base], [vertex(p, n, proj(p)) for p in outer]


def build_pelvic():
    # A small fan under the belly, hanging down and back, set a little apart
    # from its mirror twin.
    base = []
    for b in range(4):
        x = lerp(-0.168, -0.140, b / 3)
        base.append((x, -0.009, seat_base(x, BOTTOM(x) + 0.018, PELVIC_BASE_MOVES, b, y=-0.009)))
    outer = []
    for i in range(7):
        f = i / 6
        angle = math.radians(lerp(68.0, 14.0, f))
        length = lerp(0.078, 0.050, f)
        x0 = lerp(-0.166, -0.146, f)
        root_z = BOTTOM(x0) + 0.018
        outer.append((x0 + length * math.cos(angle), -0.024, root_z - length * math.sin(angle)))
    a = sub(outer[0], base[0])
    b = sub(outer[6], base[0])
    n = norm(cross(a, b))
    if n[1] > 0:
        n = mul(n, -1)
    proj = fit_projection(base + outer, inset(REGIONS["pelvic fins"]))
    return [vertex(p, n, proj(p)) for p in base], [vertex(p, n, proj(p)) for p in outer]


def build_tail():
    # Outer edge: upper leading point, upper lobe tip, fork, lower lobe tip,
    # lower leading point (89 points, column 44 at the fork). Root: a short
    # vertical line inside the tail stalk.
    upper = [(0.140, 0.105), (0.250, 0.148), (0.370, 0.172), (0.490, 0.184)]
    trailing = [(0.490, 0.184), (0.460, 0.135), (0.420, 0.080), (0.385, 0.034), (0.370, 0.0)]
    half = catmull_rom(upper, 15) + catmull_rom(trailing, 31)[1:]
    assert len(half) == 45
    edge = half + [(x, -z) for (x, z) in reversed(half[:-1])]
    assert len(edge) == 89
    outer = [(x, -0.0003, z) for (x, z) in edge]
    root = []
    for i in range(89):
        f = i / 88
        # As tall as the tail stalk holds, so that the root stays inside it
        # also when a kind turns the root row upside down (scale -1).
        z = 0.0155 * math.cos(math.pi * f)
        root.append((0.036 + 0.004 * math.sin(math.pi * f), -0.0003, z))
    n = (0.0, -1.0, 0.0)
    proj = fit_projection(outer + root, TAIL_AREA)
    return [vertex(p, n, proj(p)) for p in outer], [vertex(p, n, proj(p)) for p in root]


EYE_X, EYE_Z = -0.406, 0.046
EYE_RADII = [0.0045, 0.0100, 0.0155, 0.0205]   # ring 0 is the square's corner distance
EYE_LIFT = [0.0060, 0.0054, 0.0038, 0.0012]    # how far each ring stands off the head


def build_eye():
    theta = surface_theta(EYE_X, EYE_Z)
    centre = body_point(EYE_X, theta)
    normal = body_normal(EYE_X, theta)
    u = norm(sub((1.0, 0.0, 0.0), mul(normal, normal[0])))
    v = norm(cross(normal, u))
    if v[2] < 0:
        v = mul(v, -1)
    (s0, s1), (t0, t1) = inset(REGIONS["eyes"])
    sc, tc = 0.5 * (s0 + s1), 0.5 * (t0 + t1)
    sr, tr = 0.5 * (s1 - s0), 0.5 * (t1 - t0)
    rings = []
    for r in range(4):
        if r == 0:
            angles = [0, 0, 90, 90, 180, 180, 270, 270, 0]
        else:
            angles = [0, 45, 90, 135, 180, 225, 270, 315, 0]
        ring = []
        for a in angles:
            ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
            radial = add(mul(u, ca), mul(v, sa))
            p = add(add(centre, mul(radial, EYE_RADII[r])), mul(normal, EYE_LIFT[r]))
            f = EYE_RADII[r] / EYE_RADII[-1]
            n = norm(add(normal, mul(radial, 0.9 * f)))
            st = (sc + sr * f * ca, tc + tr * f * sa)
            ring.append(vertex(p, n, st))
        rings.append(ring)
    return rings


# ---------------------------------------------------------------------------
# Checks: every texture coordinate inside its region, unit normals
# ---------------------------------------------------------------------------


def check(name, vertices, region=None):
    (s0, s1), (t0, t1) = region or REGIONS[name]
    for v in vertices:
        if v == (0.0,) * 8:
            continue
        length = math.sqrt(v[3] ** 2 + v[4] ** 2 + v[5] ** 2)
        assert abs(length - 1) < 1e-5, (name, v)
        assert s0 <= v[6] <= s1 and t0 <= v[7] <= t1, (name, v)


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------


def fmt(v):
    return "{" + ", ".join("%.5ff" % c if c != 0 else "0.0f" for c in v) + "}"


def emit_1d(lines, decl, items):
    lines.append(decl + " = {")
    for v in items:
        lines.append("    " + fmt(v) + ",")
    lines.append("};")
    lines.append("")


def emit_2d(lines, decl, rows, row_name):
    lines.append(decl + " = {")
    for r, row in enumerate(rows):
        lines.append("    {")
        lines.append("        // %s %d" % (row_name, r))
        for v in row:
            lines.append("        " + fmt(v) + ",")
        lines.append("    },")
    lines.append("};")
    lines.append("")


HEADER = """\
// Constant vertex tables of the fish body model. Generated by
// tools/fishmesh/generate_fish_tables.py; edit the generator, not this file.
//
// Model space: x along the body (snout near -0.49, tail fin base near +0.03,
// tail fin edge near +0.5), y lateral, z up. Symmetric parts hold their -y
// half; the emitters mirror it. Each vertex carries a unit normal and a
// texture coordinate (s in [0, 1], t in [1, 2]) inside its part's region of
// the kind picture.
#pragma once

struct FishVertex {
    float x, y, z;    // position, unscaled
    float nx, ny, nz; // unit normal
    float s, t;       // texture coordinate
};

// Points along the parts that the swim waves deform: one bend and one wave
// value per point.
constexpr int kBodyColumns = 26;
constexpr int kDorsalColumns = 9;
constexpr int kPectoralPoints = 12;
constexpr int kPelvicPoints = 7;
constexpr int kTailPoints = 89;

// Body: rows 0 (dorsal line) to 4 (belly) round the -y half, columns 0
// (snout end) to 25; columns 23 to 25 are all zero.
extern const FishVertex kBodyTable[5][kBodyColumns];
// Lower jaw: rows from the mouth line (0) to the chin (5), columns from the
// tip (0) back to the body.
extern const FishVertex kLowerJawTable[6][6];
// Upper jaw: rows from the dorsal line (0) to the mouth line (5), columns from
// the tip (0) back to the body.
extern const FishVertex kUpperJawTable[6][4];
// Dorsal fin: row 0 the base, row 1 the tip; columns front to back. The rows
// stand on the +y side by the amount the emitter moves them towards -y.
extern const FishVertex kDorsalTable[2][kDorsalColumns];
// Pectoral fin (-y side): base line top to bottom, outer edge top to bottom.
extern const FishVertex kPectoralBase[6];
extern const FishVertex kPectoralOuter[kPectoralPoints];
// Pelvic fin (-y side): base front to back, outer edge front to back.
extern const FishVertex kPelvicBase[4];
extern const FishVertex kPelvicOuter[kPelvicPoints];
// Tail fin: outer edge from the upper lobe's leading point round the fork
// (column 44) to the lower lobe's; root line inside the tail stalk, top to
// bottom.
extern const FishVertex kTailOuter[kTailPoints];
extern const FishVertex kTailRoot[kTailPoints];
// Left eye (-y side): 4 rings of 9, ring 0 innermost. Ring 0 is a square
// whose corners are each listed twice; rings 1 to 3 are octagons whose first
// point is repeated at the end.
extern const FishVertex kEyeTable[4][9];
"""


def write_png(path, width, height, pixels):
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 3:(y + 1) * width * 3]) for y in range(height))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def write_layout(path, parts):
    """Draws the regions and each part's triangles on the sheet (top = t 2)."""
    size = 512
    pix = bytearray([255] * size * size * 3)

    def plot(s, t, colour):
        x, y = int(s * (size - 1)), int((2.0 - t) * (size - 1))
        if 0 <= x < size and 0 <= y < size:
            pix[(y * size + x) * 3:(y * size + x) * 3 + 3] = bytes(colour)

    def line(a, b, colour):
        steps = int(max(abs(a[0] - b[0]), abs(a[1] - b[1])) * size) + 1
        for k in range(steps + 1):
            plot(lerp(a[0], b[0], k / steps), lerp(a[1], b[1], k / steps), colour)

    for (s0, s1), (t0, t1) in REGIONS.values():
        for a, b in (((s0, t0), (s1, t0)), ((s1, t0), (s1, t1)), ((s1, t1), (s0, t1)), ((s0, t1), (s0, t0))):
            line(a, b, (200, 200, 200))
    colours = [(200, 40, 40), (40, 140, 40), (40, 40, 200), (180, 120, 0), (140, 0, 140), (0, 140, 140)]
    for k, strips in enumerate(parts):
        for strip in strips:
            for a, b in zip(strip, strip[1:]):
                if a == (0.0,) * 8 or b == (0.0,) * 8:
                    continue
                line((a[6], a[7]), (b[6], b[7]), colours[k % len(colours)])
    write_png(path, size, size, pix)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "..", "fish"))
    parser.add_argument("--layout", help="also write a PNG of the texture layout")
    args = parser.parse_args()

    body = build_body()
    lower, upper = build_lower_jaw(), build_upper_jaw()
    dorsal = build_dorsal()
    pect_base, pect_outer = build_pectoral()
    pelv_base, pelv_outer = build_pelvic()
    tail_outer, tail_root = build_tail()
    eye = build_eye()

    print("largest jaw texture clamp: %.4f" % max(CLAMPED))
    for x, z, out in SEAT_REPORT:
        if out > 0:
            print("fin base at x %.3f seated at z %.4f: some kind's move leaves it %.4f outside" % (x, z, out))
    check("body", [v for row in body for v in row])
    check("lower jaw", [v for row in lower for v in row])
    check("upper jaw", [v for row in upper for v in row])
    check("dorsal fin", dorsal[0] + dorsal[1])
    check("pectoral fins", pect_base + pect_outer)
    check("pelvic fins", pelv_base + pelv_outer)
    check("tail fin", tail_outer + tail_root)
    check("eyes", [v for ring in eye for v in ring])

    lines = ["// Generated by tools/fishmesh/generate_fish_tables.py; edit the generator, not this file.",
             '#include "fish/FishTables.h"', ""]
    emit_2d(lines, "const FishVertex kBodyTable[5][kBodyColumns]", body, "row")
    emit_2d(lines, "const FishVertex kLowerJawTable[6][6]", lower, "row")
    emit_2d(lines, "const FishVertex kUpperJawTable[6][4]", upper, "row")
    emit_2d(lines, "const FishVertex kDorsalTable[2][kDorsalColumns]", dorsal, "row")
    emit_1d(lines, "const FishVertex kPectoralBase[6]", pect_base)
    emit_1d(lines, "const FishVertex kPectoralOuter[kPectoralPoints]", pect_outer)
    emit_1d(lines, "const FishVertex kPelvicBase[4]", pelv_base)
    emit_1d(lines, "const FishVertex kPelvicOuter[kPelvicPoints]", pelv_outer)
    emit_1d(lines, "const FishVertex kTailOuter[kTailPoints]", tail_outer)
    emit_1d(lines, "const FishVertex kTailRoot[kTailPoints]", tail_root)
    emit_2d(lines, "const FishVertex kEyeTable[4][9]", eye, "ring")

    with open(os.path.join(args.out, "FishTables.h"), "w") as f:
        f.write(HEADER)
    with open(os.path.join(args.out, "FishTables.cpp"), "w") as f:
        f.write("\n".join(lines).rstrip() + "\n")

    if args.layout:
        columns = [[body[r][j] for r in range(5)] for j in range(23)]
        rows = body + columns
        jaws = lower + upper + [[row[j] for row in lower] for j in range(6)] + [[row[j] for row in upper] for j in range(4)]
        fins = dorsal + [list(c) for c in zip(*dorsal)] + [pect_outer, pect_base, pelv_outer, pelv_base]
        fins += [[pect_base[k // 2], pect_outer[k]] for k in range(12)] + [[pelv_base[i // 2], pelv_outer[i]] for i in range(7)]
        tail = [tail_outer, tail_root] + [[tail_outer[i], tail_root[i]] for i in range(0, 89, 4)]
        write_layout(args.layout, [rows, jaws, fins, tail, eye + [list(c) for c in zip(*eye)]])


if __name__ == "__main__":
    main()
