// The panel of the dungeon window: a cavern in a gold frame.
import {
    blur, chamfer, clip, fog, frame, grain, group, haze, linear, mix, path, place, polygon, random, rect, repeat, ridge,
    scatter, stars, svg, vignette,
} from '#art';
import { boulder, landmark } from './terrain.mjs';

const [width, height] = [1800, 930];
const CRYSTAL = ['#B8E4F4', '#4C6CA4', '#241C40'];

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
const hall = () => repeat(7, i => place({ x: 130 + 257 * i, y: 262 },
    path('M-100 0V-90a100 96 0 0 1 200 0V0Z',
        { fill: linear(['#0E0A18', '#2C2850']), stroke: '#4C4470', strokeWidth: 14 }),
    path('M-100-90a100 96 0 0 1 200 0', { fill: 'none', stroke: '#1B1428', strokeWidth: 14, strokeDasharray: [3, 26] }),
    i > 1 && [haze({ x: -128, y: -70, radius: 130, color: '#F0A050', opacity: 0.4 }),
        path('M-128-96q14 20 0 30q-14-10 0-30Z', { fill: '#FFE0A0' }), rect(-131, -66, 6, 30, { fill: '#120E1A' })]));

/** Worn flagstones, larger toward the viewer. */
const flagstones = () => scatter({ seed: 7, count: 240, y: 290, width, height: height - 290 }, (x, y, r) =>
    place({ x, y, scale: (0.4 + y / 800) * r(0.6, 1.1), opacity: r(0.06, 0.2) },
        path('M-44-7L-14-14 40-10 48 5 10 13-38 10Z', { fill: '#A8A8E0', stroke: '#0A0810', strokeWidth: 3 })));

export default {
    Map_Dungeon: svg(width, height, [
        clip(path(chamfer(5, 5, width - 10, height - 10, 14)), group({ filter: grain(0.45) },
            rect(0, 0, width, height, { fill: linear(['#1B1428', '#3C3860', '#1B1420']) }),
            hall(),
            repeat(6, (i, t) => ridge({
                seed: `floor ${i}`, width, bottom: height, y: 250 + 600 * t, rise: 36, span: 300, jag: 0.6,
                color: mix('#464068', '#281E38', t), foot: '#120E1C', rim: '#A8B8F0',
            }) + fog({ seed: i, width, y: 330 + 600 * t, depth: 110, color: '#7880C0', opacity: 0.1 })),
            flagstones(),
            polygon([[1540, 0], [1720, 0], [1800, height], [1280, height]],
                { fill: linear([[0, '#FBE9B0', 0.26], [1, '#FBE9B0', 0]]), filter: blur(26) }),
            haze({ x: 150, y: 520, radius: 380, color: '#F0A050', opacity: 0.35 }),
            teeth(1, 1, 200, '#241C38'), teeth(2, 1, 190, '#120E1A'), teeth(3, -1, 200, '#120E1A'),
            repeat(16, (i, t) => boulder({ x: 80 + 1650 * t, y: 300 + ((i * 373) % 600), size: 10 + ((i * 7) % 16),
                color: '#1B1428', rim: '#8890C8' })),
            [[130, 880, 150], [270, 330, 70], [1380, 915, 90]].map(([x, y, size]) =>
                landmark('crystal-growth', { x, y, size, tone: CRYSTAL, rim: '#FFFFFF', lamp: '#4C9AC4' })[1]),
            stars({ seed: 4, width, height, count: 70, color: '#B8E4F4' }),
            vignette({ width, height, opacity: 0.55 }))),
        frame({ width, height, line: 4 }),
    ], { density: 0.8 }),
};
