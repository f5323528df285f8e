import { createHash } from 'node:crypto';

/** A repeatable source, seeded by any text or number: `r()` is in [0, 1), `r(a, b)` in [a, b), `r.pick(list)`. */
export function random(seed) {
    let state = createHash('sha1').update(String(seed)).digest().readUInt32LE(0);
    const next = (low = 0, high = 1) => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return low + (high - low) * (state / 2 ** 32);
    };
    next.pick = list => list[Math.floor(next(0, list.length))];
    return next;
}

/** Joins `draw(i, t)` for i below `count`; t runs from 0 to 1. */
export const repeat = (count, draw) =>
    Array.from({ length: count }, (_, i) => draw(i, count > 1 ? i / (count - 1) : 0)).join('');

/** Calls `draw(x, y, r)` at `count` random places of a box, top first so that nearer things cover farther ones. */
export function scatter({ seed = 0, count, x = 0, y = 0, width, height }, draw) {
    const r = random(seed);
    return Array.from({ length: count }, () => [r(x, x + width), r(y, y + height)])
        .sort((a, b) => a[1] - b[1])
        .map(([px, py]) => draw(px, py, r))
        .join('');
}

/** A smooth random function of one number, between -1 and 1, with about one bump to the unit. */
export function noise(seed) {
    const r = random(seed);
    const knots = Array.from({ length: 256 }, () => r(-1, 1));
    return x => {
        const cell = Math.floor(x);
        const t = (1 - Math.cos((x - cell) * Math.PI)) / 2;
        return knots[cell & 255] * (1 - t) + knots[(cell + 1) & 255] * t;
    };
}
