// What the battle backdrops share. The fighters stand at y = 670, 440 either side of the middle, and the hand of cards
// covers the bottom, so each backdrop is brightest behind them and dark below.
import {
    fog,
    grain,
    group,
    haze,
    linear,
    path,
    place,
    polygon,
    random,
    rect,
    repeat,
    ridge,
    scatter,
    skyline,
    stroked,
    svg,
    vignette,
} from '#art';

export const width = 2520;
export const height = 1080;
export const middle = width / 2;
export const horizon = 612;

export const backdrop = (...layers) =>
    svg(width, height, [
        rect(0, 0, width, height, { fill: '#000000' }),
        group({ filter: grain(0.35) }, layers, vignette({ width, height, opacity: 0.6 })),
    ]);

export const range = (seed, y, rise, jag, color, foot, rim, span = 460) =>
    ridge({ width, bottom: horizon + 30, line: skyline({ seed, y, rise, jag, span }), color, foot, rim });

/** Peaks with a lit face turned to the middle. Each is [x, top, half its width]. */
export function peaks(list, shade, lit, foot) {
    return list.map(([x, top, half]) => {
        const r = random(x);
        const slope = (reach) =>
            Array.from({ length: 8 }, (_, i) => [
                x + (reach * (i + 1)) / 8 + r(-1, 1) * half * 0.07,
                top + ((horizon - top) * (i + r(0.6, 1.4))) / 7.6,
            ]);
        const side = x < middle ? half : -half;
        const [near, away, spine] = [slope(side), slope(-side), slope(side * 0.12)];
        return (
            polygon([...away.reverse(), [x, top], ...near], {
                fill: linear([
                    [0.35, shade],
                    [1, foot],
                ]),
            }) + polygon([...spine.reverse(), [x, top], ...near], { fill: linear([lit, foot]) })
        );
    });
}

export const mist = (y, color, opacity, depth = 170) => fog({ seed: y, width, y, depth, color, opacity });

/** Level ground through `colors`, with a pool of light where the fight is. */
export const ground = (colors, light, y = horizon) => [
    ridge({ width, bottom: height, y, rise: 7, jag: 0, color: colors[0], rim: light }),
    rect(0, y + 8, width, height - y, { fill: linear(colors) }),
    haze({ x: middle, y: 676, radius: 1000, radiusY: 110, color: light, opacity: 0.3 }),
];

/** Calls `draw(x, y, size, r)` over the ground; the size grows towards the viewer. */
export const strewn = (seed, count, draw) =>
    scatter({ seed, count, y: horizon + 20, width, height: height - horizon }, (x, y, r) =>
        draw(x, y, 0.3 + (y - horizon) / 220, r),
    );

export const drifts = (color, opacity) =>
    strewn('drifts', 90, (x, y, size, r) =>
        place(
            { x, y, scale: size * r(50, 120), opacity: (opacity * r(0.4, 1)) / (0.6 + size) },
            path('M-1 0Q-.2-.13.3-.07T1 0Q0 .03-1 0Z', { fill: color }),
        ),
    );

export const stones = (count, color, lit) =>
    strewn('stones', count, (x, y, size, r) =>
        place(
            { x, y, scale: size * r(7, 20), flip: x > middle },
            path('M-1.2 0L-.8-.6L0-.9L.8-.5L1.2 0Z', { fill: color }),
            path('M0-.9L.8-.5L1.2 0L.3-.3Z', { fill: lit, opacity: 0.6 / (0.5 + size) }),
        ),
    );

/** Forked cracks in the ground, each drawn with every [colour, width, opacity] of `pens`. */
export const cracks = (count, ...pens) =>
    strewn('cracks', count, (x, y, size, r) => {
        const run = (sign) => repeat(5, () => `l${sign * size * r(14, 44)} ${size * r(-8, 8)}`);
        const d = `M${x} ${y}${run(1)}M${x} ${y}${run(-1)}M${x} ${y}l${size * 16} ${size * 14}l${-size * 34} ${size * 10}`;
        return pens
            .map(([color, line, opacity]) => path(d, stroked(color, line * size, opacity / (0.5 + size))))
            .join('');
    });

/** Flagstones that run away to the middle of the horizon. */
export const paving = (color, opacity, from = horizon + 10) =>
    group(
        stroked(color, 2, opacity),
        repeat(41, (i) => path(`M${middle + (i - 20) * 90} ${from}L${middle + (i - 20) * 420} ${height}`)),
        repeat(8, (i) => path(`M0 ${from + 12 * i + 7.5 * i * i}H${width}`)),
    );

/** A fluted column standing on (x, y); a `broken` one has lost its capital. */
export function column({ x, y, height: tall, girth = tall / 7, color, lit, broken }) {
    const half = girth / 2;
    const top = broken
        ? `h${girth * 0.2}l${girth * 0.1} ${girth * 0.22}l${girth * 0.2} ${-girth * 0.08}l${girth * 0.12} ${girth * 0.26}H${half * 0.86}`
        : `H${half * 0.86}`;
    const slab = (level, reach, thick) =>
        rect(-reach * half, level, reach * girth, thick * girth, { fill: color, rx: girth / 20 });
    return place(
        { x, y, flip: x > middle },
        path(`M${-half} 0L${-half * 0.86} ${-tall}${top}L${half} 0Z`, {
            fill: linear(
                [
                    [0.45, color],
                    [1, lit],
                ],
                { x2: 1, y2: 0 },
            ),
        }),
        repeat(5, (i, t) =>
            path(
                `M${half * (1.4 * t - 0.7)} 0L${half * (1.2 * t - 0.6)} ${girth * 0.4 - tall}`,
                stroked('#000000', girth / 22, 0.2),
            ),
        ),
        slab(-girth * 0.3, 1.2, 0.16),
        slab(-girth * 0.16, 1.45, 0.2),
        !broken && [slab(-tall - girth * 0.1, 1.15, 0.2), slab(-tall - girth * 0.3, 1.45, 0.22)],
    );
}

/** A bough that forks `depth` times, as path elements. */
export function bough(r, x, y, degrees, length, girth, depth, color) {
    const end = (turn) => [
        x + length * Math.sin((turn * Math.PI) / 180),
        y - length * Math.cos((turn * Math.PI) / 180),
    ];
    const [tip, bend] = [end(degrees), end(degrees + r(-30, 30))];
    const fork = (side) =>
        bough(r, ...tip, degrees + side * r(14, 40), length * r(0.62, 0.84), girth * 0.62, depth - 1, color);
    return (
        path(`M${x} ${y}Q${(x + bend[0]) / 2} ${(y + bend[1]) / 2} ${tip}`, stroked(color, girth)) +
        (depth ? fork(-1) + fork(1) : '')
    );
}
