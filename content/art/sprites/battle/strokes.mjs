// White shapes of blows and spells, for effects to tint.
import {
    blur, circle, dial, group, linear, path, place, polar, polygon, radial, random, rect, repeat, silhouette, stroked, svg,
} from '#art';

const WHITE = '#FFFFFF';
const solid = { fill: WHITE };

/** The shape, centred, in a halo of its own. */
const glowing = (width, height, shape, density = 0.75) => svg(width, height,
    place({ x: width / 2, y: height / 2 }, group({ filter: blur(8), opacity: 0.8 }, shape), shape), { density });

const sign = name => glowing(260, 260, silhouette(name, { size: 210, fill: linear([[0, WHITE, 1], [1, WHITE, 0.55]]) }));

function burst() {
    const r = random('burst');
    const corners = Array.from({ length: 28 }, (_, i) => polar(0, 0, i % 2 ? r(34, 52) : r(90, 175), (i * 360) / 28 + r(-4, 4)));
    return polygon(corners, { fill: radial([[0.3, WHITE, 1], [1, WHITE, 0.3]]) });
}

function bolt() {
    const r = random('bolt 3');
    const fork = (x, y, steps, lean, width) =>
        path(`M${x} ${y}${repeat(steps, i => `l${(i % 2 ? 1 : -1) * r(14, 46) + lean} ${r(46, 66)}`)}`,
            { ...stroked(WHITE, width), strokeLinejoin: 'miter' });
    return fork(10, -370, 13, 0, 11) + fork(0, -200, 5, -14, 4) + fork(0, -40, 5, 16, 4);
}

const SHIELD = 'M0-160Q60-120 124-118Q134 70 0 168Q-134 70-124-118Q-60-120 0-160Z';

export default {
    fx_slash: glowing(620, 220, [
        path('M-290 70Q0-210 290 70Q0-40-290 70Z', { fill: linear([[0, WHITE, 0.8], [0.6, WHITE, 0]]) }),
        path('M-290 70Q0-210 290 70Q0-150-290 70Z', solid),
    ]),
    fx_streak: glowing(660, 70, path('M-310 0Q0-24 310 0Q0 24-310 0Z', solid)),
    fx_claws: glowing(340, 460, repeat(3, i =>
        place({ x: (i - 1) * 78, scale: i === 1 ? 1 : 0.84 }, path('M30-210Q-74-10-6 210Q-26-10 30-210Z', solid)))),
    fx_burst: glowing(380, 380, burst()),
    fx_bolt: glowing(320, 800, bolt()),
    fx_beam: svg(200, 800, group({ filter: blur(12) },
        rect(45, 30, 110, 740, { rx: 50, fill: linear([[0, WHITE, 0], [0.6, WHITE, 0.75], [1, WHITE, 1]]) })), { density: 0.3 }),
    fx_shield: glowing(310, 390, [
        path(SHIELD, { fill: linear([[0, WHITE, 0.5], [1, WHITE, 0.12]]), stroke: WHITE, strokeWidth: 7 }),
        place({ scale: 0.8 }, path(SHIELD, stroked(WHITE, 3))),
        path('M0-90V100M-66-24H66', stroked(WHITE, 5)),
    ]),
    fx_circle: glowing(420, 420, [
        dial({ x: 0, y: 0, radius: 170, color: WHITE, opacity: 1, line: 4 }),
        circle(0, 0, 146, stroked(WHITE, 2)),
        repeat(3, turn => polygon([0, 1, 2, 3].map(i => polar(0, 0, 146, turn * 30 + i * 90)), stroked(WHITE, 3))),
        circle(0, 0, 72, stroked(WHITE, 2)),
    ]),
    fx_swirl: glowing(420, 420, repeat(4, i =>
        place({ rotate: i * 90 }, path('M20-50C130-90 200 20 130 140C170 20 110-60 20-50Z', solid)))),
    fx_chevron: glowing(80, 100, path('M-18-32L24 0L-18 32L-4 0Z', solid)),
    fx_cross: glowing(90, 90, path('M-8-26H8V-8H26V8H8V26H-8V8H-26V-8H-8Z', solid)),
    fx_card: glowing(100, 124, rect(-28, -40, 56, 80, { rx: 7, ...solid, fillOpacity: 0.35, stroke: WHITE, strokeWidth: 4 })),
    fx_bubble: svg(48, 48, circle(24, 24, 21, { fill: radial([[0.5, WHITE, 0.1], [1, WHITE, 0.9]]) })),
    fx_skull: sign('dread-skull'),
    fx_wings: sign('angel-wings'),
    fx_fangs: sign('fangs'),
    fx_sword: sign('sword-brandish'),
};
