// The panel of the dungeon window: a cavern in a gold frame, in each chapter's own stone and light.
import {
    blur, chamfer, clip, fog, frame, grain, group, haze, linear, mix, path, place, polygon, random, rect, repeat, ridge,
    scatter, stars, svg, vignette,
} from '#art';
import { boulder, landmark } from './terrain.mjs';

const [width, height] = [1800, 930];

/** Stone teeth along the roof (`side` 1) or the floor (-1). */
function teeth(seed, side, length, color) {
    const r = random(seed);
    const base = side > 0 ? 0 : height;
    return repeat(46, (i, t) => {
        const [x, half] = [width * t + r(-20, 20), r(22, 56)];
        const reach = side * length * r(0.3, 1) * (0.45 + 2.2 * (t - 0.5) ** 2);
        return polygon([[x - half * 1.6, base], [x - half * 0.4, base + reach * 0.45], [x, base + reach],
            [x + half * 0.5, base + reach * 0.4], [x + half * 1.6, base]], { fill: color });
    });
}

/** A row of carved arches at the back of the cave, with a torch on each pier. */
const hall = ([dark, lit, stone], torch) => repeat(7, i => place({ x: 130 + 257 * i, y: 262 },
    path('M-100 0V-90a100 96 0 0 1 200 0V0Z',
        { fill: linear([dark, lit]), stroke: stone, strokeWidth: 14 }),
    path('M-100-90a100 96 0 0 1 200 0', { fill: 'none', stroke: '#1B1428', strokeWidth: 14, strokeDasharray: [3, 26] }),
    i > 1 && [haze({ x: -128, y: -70, radius: 130, color: torch, opacity: 0.4 }),
        path('M-128-96q14 20 0 30q-14-10 0-30Z', { fill: '#FFE0A0' }), rect(-131, -66, 6, 30, { fill: '#120E1A' })]));

/** Worn flagstones, larger toward the viewer. */
const flagstones = (color) => scatter({ seed: 7, count: 240, y: 290, width, height: height - 290 }, (x, y, r) =>
    place({ x, y, scale: (0.4 + y / 800) * r(0.6, 1.1), opacity: r(0.06, 0.2) },
        path('M-44-7L-14-14 40-10 48 5 10 13-38 10Z', { fill: color, stroke: '#0A0810', strokeWidth: 3 })));

/**
 * A cave: `rock` its walls from lit to dark, `torch` the light at the mouth and on the piers, `gleam` the rims and the
 * crystals, and `hall` the colours of the arches.
 */
const cavern = ({ rock, torch, gleam, hall: arches }) => svg(width, height, [
    clip(path(chamfer(5, 5, width - 10, height - 10, 14)), group({ filter: grain(0.45) },
        rect(0, 0, width, height, { fill: linear([rock[2], rock[0], rock[2]]) }),
        hall(arches, torch),
        repeat(6, (i, t) => ridge({
            seed: `floor ${i}`, width, bottom: height, y: 250 + 600 * t, rise: 36, span: 300, jag: 0.6,
            color: mix(rock[1], rock[3], t), foot: rock[4], rim: gleam[0],
        }) + fog({ seed: i, width, y: 330 + 600 * t, depth: 110, color: gleam[1], opacity: 0.1 })),
        flagstones(gleam[0]),
        polygon([[1540, 0], [1720, 0], [1800, height], [1280, height]],
            { fill: linear([[0, '#FBE9B0', 0.26], [1, '#FBE9B0', 0]]), filter: blur(26) }),
        haze({ x: 150, y: 520, radius: 380, color: torch, opacity: 0.35 }),
        teeth(1, 1, 200, rock[3]), teeth(2, 1, 190, rock[4]), teeth(3, -1, 200, rock[4]),
        repeat(16, (i, t) => boulder({ x: 80 + 1650 * t, y: 300 + ((i * 373) % 600), size: 10 + ((i * 7) % 16),
            color: rock[2], rim: gleam[1] })),
        [[130, 880, 150], [270, 330, 70], [1380, 915, 90]].map(([x, y, size]) =>
            landmark('crystal-growth', { x, y, size, tone: [gleam[0], gleam[2], rock[3]], rim: '#FFFFFF', lamp: gleam[2] })[1]),
        stars({ seed: 4, width, height, count: 70, color: gleam[0] }),
        vignette({ width, height, opacity: 0.55 }))),
    frame({ width, height, line: 4 }),
], { density: 0.8 });

export default {
    Map_Dungeon: cavern({ rock: ['#3C3860', '#464068', '#1B1428', '#281E38', '#120E1C'], torch: '#F0A050',
        gleam: ['#B8E4F4', '#8890C8', '#4C6CA4'], hall: ['#0E0A18', '#2C2850', '#4C4470'] }),
    Map_Dungeon_north: cavern({ rock: ['#2C4A5C', '#3C6474', '#0E1C2A', '#1E3848', '#0B1422'], torch: '#F0B070',
        gleam: ['#DDF4EC', '#B9D6C6', '#4C9AC4'], hall: ['#08101C', '#173A56', '#4F7C88'] }),
    Map_Dungeon_greece: cavern({ rock: ['#6A3448', '#7C4454', '#2A1020', '#50243A', '#1C0A16'], torch: '#F2C078',
        gleam: ['#FFE8C8', '#D0907A', '#C45C48'], hall: ['#1C0A16', '#5A2238', '#A87A70'] }),
    Map_Dungeon_judgment: cavern({ rock: ['#4A1A16', '#561A18', '#1C0A0C', '#2C0E12', '#0E0608'], torch: '#E8642C',
        gleam: ['#FFC8A0', '#C05030', '#E8642C'], hall: ['#0E0608', '#3E1016', '#6A2A20'] }),
};
