// Turns terse point lists into polylines. Units are pixels, y points up.
//
// "0,0 40,10! 60,50~ 10,60" is a smooth curve through its points. After a point, "!" makes a corner,
// "~" makes the edge that follows tufted (fur, rags, flames) and "^" makes it finely toothed.

const STEPS = 8;
const TUFTS = { '~': { length: 19, height: 13 }, '^': { length: 10, height: 7 } };

export const add = (a, b, k = 1) => [a[0] + b[0] * k, a[1] + b[1] * k];
export const mix = (a, b, t) => a.map((value, i) => value + (b[i] - value) * t);
export const distance = (a, b) => Math.hypot(b[0] - a[0], b[1] - a[1]);
export const heading = (a, b) => (Math.atan2(b[1] - a[1], b[0] - a[0]) * 180) / Math.PI;
export const polar = (degrees, r = 1) => [
    Math.cos((degrees * Math.PI) / 180) * r,
    Math.sin((degrees * Math.PI) / 180) * r,
];

/** A repeatable scatter in [0, 1). */
export const scatter = (n) => Math.abs(Math.sin(n * 127.1 + 3.7) * 43758.5453) % 1;

export function bounds(points) {
    const [xs, ys] = [0, 1].map((axis) => points.map((p) => p[axis]));
    return { left: Math.min(...xs), right: Math.max(...xs), bottom: Math.min(...ys), top: Math.max(...ys) };
}

export function parse(text) {
    return text
        .trim()
        .split(/\s+/)
        .map((word) => {
            const mark = /[!~^]$/.exec(word)?.[0];
            const at = (mark ? word.slice(0, -1) : word).split(',').map(Number);
            if (at.length < 2 || at.some(Number.isNaN)) throw new Error(`bad point "${word}"`);
            return { at, mark };
        });
}

/** The cubic from knot i to the next, as a function of 0..1. */
function span(knots, i, closed) {
    const knot = (k) => knots[closed ? (k + knots.length) % knots.length : Math.max(0, Math.min(knots.length - 1, k))];
    const [from, to] = [knot(i).at, knot(i + 1).at];
    const handle = (k, sign) => {
        const { at, mark } = knot(k);
        if (mark === '!') return mix(at, sign > 0 ? to : from, 0.25);
        const [before, after] = [knot(k - 1).at, knot(k + 1).at];
        const share = distance(from, to) / (distance(before, at) + distance(at, after) || 1);
        return at.map((value, axis) => value + (after[axis] - before[axis]) * share * sign * 0.38);
    };
    const [a, b] = [handle(i, 1), handle(i + 1, -1)];
    return (t) => mix(mix(mix(from, a, t), mix(a, b, t), t), mix(mix(a, b, t), mix(b, to, t), t), t);
}

/** Tufts stand out from the edge and lean back and down, as in a wind from the front. */
function tufted(along, { length, height }, outward) {
    const count = Math.max(1, Math.round(distance(along(0), along(1)) / length));
    return Array.from({ length: count }, (_, i) => {
        const [from, to] = [along(i / count), along((i + 1) / count)];
        const out = polar(heading(from, to) + 90 * outward, height * (0.6 + 0.8 * scatter(from[0] + from[1])));
        const tip = add(add(mix(from, to, 0.5), out), [-0.8, -0.45], height);
        const belly = (root) => add(mix(root, tip, 0.5), [0.13, 0.03], height);
        return [from, belly(from), tip, belly(to)];
    }).flat();
}

export function trace(knots, closed) {
    const area = knots.reduce((sum, { at }, i) => {
        const next = knots[(i + 1) % knots.length].at;
        return sum + at[0] * next[1] - next[0] * at[1];
    }, 0);
    const points = knots.slice(0, closed ? undefined : -1).flatMap(({ mark }, i) => {
        const along = span(knots, i, closed);
        if (TUFTS[mark]) return tufted(along, TUFTS[mark], area > 0 ? -1 : 1);
        return Array.from({ length: STEPS }, (_, step) => along(step / STEPS));
    });
    return closed ? points : [...points, knots.at(-1).at];
}

/** The outline of a stroke whose points are [x, y, width], with round ends. */
export function swell(spine) {
    const direction = (i) => heading(spine[Math.max(0, i - 1)], spine[Math.min(spine.length - 1, i + 1)]);
    const edge = (i, turn) => add(spine[i], polar(direction(i) + turn, Math.max(0, spine[i][2]) / 2));
    const cap = (i, from) => [1, 2, 3, 4, 5].map((step) => edge(i, from - step * 30));
    const side = (turn) => spine.map((_, i) => edge(i, turn));
    return [...side(90), ...cap(spine.length - 1, 90), ...side(-90).reverse(), ...cap(0, -90)];
}
