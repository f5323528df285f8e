import { GOLD, INK, at, disc, dot, facet, glow, line, tube } from '../kit/index.mjs';

export const rim = '#FFB878';
export const EMBER = '#FF7A2C';
export const BLOOD = '#A82028';
export const BILE = '#B8E848';
export const crown = (colour = GOLD) =>
    facet('-26,0 -32,30 -16,16 -8,38 2,16 14,38 20,16 34,30 28,0', colour, dot(2, 8, 3.5, BLOOD));
/** A jointed tail of plates through the points, ending in a sting. */
export const stingTail = (points, size, colour, venom) => [
    points.map(([x, y], i) =>
        disc(x, y, size * (1 - i * 0.06), colour, line(`${x - size},${y} ${x},${y + 5} ${x + size},${y}`, INK, 2, 0.4)),
    ),
    at(
        [...points.at(-1), 0, size / 22],
        tube('8,4,26 36,6,20 56,-12,8 58,-40,0', venom),
        glow(54, -24, 30, venom, 0.6),
    ),
];
export const rider = (...marks) => at([-8, 74, 0, 0.92], marks);
