// Things that are held. Each has its grip at the origin and points along +x.
import {
    GOLD,
    INK,
    IRON,
    STEEL,
    WOOD,
    band,
    darker,
    disc,
    dot,
    flat,
    lighter,
    line,
    oval,
    repeat,
    shape,
    tube,
    weave,
} from './marks.mjs';
import { polar } from './outline.mjs';

export const shaft = (from, to, colour = WOOD, width = 8) => tube(`${from},0,${width} ${to},0,${width}`, colour);

export const sword = (length, { blade = STEEL, hilt = GOLD, width = 9 } = {}, ...inside) => [
    shape(
        `18,${width}! ${length * 0.8},${width}! ${length},0! ${length * 0.8},${-width}! 18,${-width}!`,
        [lighter(blade, 0.6), blade],
        flat(`18,0! ${length},0! ${length},-30! 18,-30!`, darker(blade), 0.45),
        inside,
    ),
    shaft(-22, 16, '#3C2E40'),
    disc(-25, 0, 6, hilt),
    tube(`26,${width + 15},3 18,${width + 4},7 17,0,9 18,${-width - 4},7 26,${-width - 15},3`, hilt),
];

export const spear = (back, length, blade = STEEL, wood = WOOD) => [
    shaft(-back, length, wood, 7),
    shape(
        `${length - 6},0! ${length + 14},13 ${length + 66},0! ${length + 14},-13`,
        [lighter(blade, 0.5), blade],
        line(`${length},0 ${length + 60},0`),
    ),
    shaft(length - 16, length - 2, GOLD, 10),
];

/** The bit of an axe, hanging below a shaft that runs through the origin. */
export const axeBit = (metal = STEEL, ...inside) =>
    shape(
        '-12,8! 12,8! 14,-18 42,-44! 20,-66 -14,-70 -44,-56! -16,-30',
        metal,
        line('38,-44 18,-61 -14,-65 -40,-55', lighter(metal, 0.7), 7),
        inside,
    );

export const roundShield = (radius, colour, rim = IRON, ...inside) => [
    oval(0, 0, radius * 0.84, radius, rim),
    oval(1, 0, radius * 0.84 - 8, radius - 8, colour, inside),
    repeat(12, (i) =>
        dot(polar(i * 30)[0] * (radius * 0.84 - 4), polar(i * 30)[1] * (radius - 4), 1.8, lighter(rim, 0.6)),
    ),
];

export const club = (length, colour = WOOD, ...inside) =>
    tube(
        `-30,0,15 ${length * 0.4},2,22 ${length * 0.75},-2,46 ${length},2,52`,
        colour,
        weave('grain'),
        band(`${length * 0.6},30 ${length * 0.6},-30`, IRON, 9),
        inside,
    );

/** Links between two points, sagging by `sag`. */
export const chain = ([x1, y1], [x2, y2], count, sag = 0, colour = IRON, size = 7) =>
    repeat(count, (i, t) => {
        const [x, y] = [x1 + (x2 - x1) * t, y1 + (y2 - y1) * t - sag * Math.sin(t * Math.PI)];
        return i % 2 ? disc(x, y, size * 0.6, colour) : disc(x, y, size, colour, dot(x, y, size * 0.45, INK));
    });

export const scythe = (back, length, blade = STEEL, ...inside) => [
    tube(`${-back},4,8 0,0,10 ${length * 0.6},-6,9 ${length + 14},2,10`, '#3C2E40'),
    shape(
        `${length + 12},14! ${length + 18},-50 ${length - 6},-120 ${length - 66},-178! ${length - 30},-112 ${length - 20},-50 ${length - 26},8!`,
        [lighter(blade, 0.5), darker(blade, 0.2)],
        line(`${length - 21},0 ${length - 15},-50 ${length - 26},-112 ${length - 62},-172`, '#FFFFFF', 5, 0.7),
        inside,
    ),
    disc(length - 6, 2, 11, GOLD),
];
