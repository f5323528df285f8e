// What the pictures of the choice events are composed from. A tableau is drawn around its subject, whose feet are the
// origin; y runs down.
import {
    darken, ellipse, fog, glow, group, haze, icon, landscape, linear, mix, path, place, ramp, rays, realm, rect, repeat,
    stars, svg,
} from '#art';
import { cast, centreOf, figure } from '../../fighters/cast.mjs';
import { glints } from '../map/terrain.mjs';

const [WIDTH, HEIGHT] = [2520, 1080];

export const shade = (x, y, radius) => haze({ x, y, radius, radiusY: radius / 7, color: '#000000', opacity: 0.75 });

/** An icon that hangs in the air around (x, y), and one that stands on it. */
export const float = (name, x, y, size, tone, more) => icon(name, { x, y, size, tone, line: 2 + size / 130, ...more });
export const prop = (name, x, y, size, tone, more) => [
    shade(x, y - 4, size * 0.6),
    float(name, x, y - size * 0.46, size, tone, more),
];

/** A fighter standing on (x, y). The hero faces right and monsters left, unless flipped. */
export function fighter(name, x, y, scale, flip) {
    const drawing = cast.find(each => each.name === name);
    const focus = [centreOf(drawing.whole)[0], 0];
    return [shade(x, y, 190 * scale), place({ x, y, flip }, figure(drawing, { focus, x: 0, y: 0, scale }))];
}

/** One of a crowd of robed figures, standing on (x, y), with a shadow for a face. The people a story names are drawn
 * in ./figures.mjs. */
export const robed = (x, y, height, tone, flip) => [
    shade(x, y, height * 0.34),
    place({ x, y, scale: height / 100, flip },
        path('M-25 0Q-22-40-16-68Q-14-75-9-78Q-15-92-2-100Q12-98 12-80Q19-74 20-58L30-46L18-40Q22-18 22 0Q0 4-25 0Z',
            { fill: linear(tone), stroke: '#120E16', strokeWidth: 1.2, strokeLinejoin: 'round' }),
        path('M2-92Q11-90 9-78Q0-77 2-92Z', { fill: '#120E16' }),
        path('M-9-76Q0-68 12-78M-8-62Q2-46 18-41M-12-48Q-15-24-14 0M0-42Q-2-20 0 1M10-38Q13-18 11 0',
            { fill: 'none', stroke: ramp(tone)[2], strokeWidth: 1.1, strokeLinecap: 'round' })),
];

export const light = (x, y, radius, color) => haze({ x, y, radius, color, opacity: 0.75 });
export const flame = (x, y, size) => [light(x, y - size / 2, size * 1.5, '#FF9A40'), float('fire', x, y - size * 0.46, size, 'fire', { line: 0 })];

/** Water from `y` to the foot of the picture, with a bank for the hero to stand on. */
export const water = (y, far, near) => [
    rect(-WIDTH, y, 2 * WIDTH, HEIGHT, { fill: linear([[0, far], [0.35, near]]) }),
    glints({ seed: y, x: -900, y: y + 10, width: 2400, height: 300, count: 110, color: '#FFFFFF', length: 90, opacity: 0.35 }),
    path('M-1400-10Q-700-20-420 30Q-260 40-230 110Q-120 190-140 500H-1400Z', { fill: darken(near, 0.6) }),
];

/** A slab of rock whose top is at (x, y). */
export const rock = (x, y, width, height, tone = 'stone') => place({ x, y },
    path(`M${-width / 2} 0L${width * 0.42} -8L${width / 2} ${height * 0.4}L${width * 0.62} ${height}H${-width * 0.66}L${-width * 0.56} ${height * 0.3}Z`,
        { fill: linear([ramp(tone)[1], darken(ramp(tone)[2], 0.4)]), stroke: '#120E16', strokeWidth: 5, strokeLinejoin: 'round' }),
    path(`M${-width / 2} 0L${width * 0.42} -8L${width * 0.3} 22L${-width * 0.36} 26Z`, { fill: ramp(tone)[0], opacity: 0.5 }));

/** `color` is the subject's light. `back` lies in the mist behind `front`, and `floor` under both. */
const tableau = (x, y, framed) => ({ realm: name, color, floor, back, front, hero = -400 }, seed) => {
    const scene = place({ x, y },
        floor,
        rays({ x: 60, y: -300, radius: 900, count: 22, color, opacity: 0.13 }),
        haze({ x: 60, y: -270, radius: 560, color, opacity: 0.6 }),
        group({ opacity: 0.85 }, back),
        place({ x: -x }, fog({ seed, width: WIDTH, y: -70, depth: 150, color: mix(realm(name).fog, color, 0.5), opacity: 0.3 })),
        ellipse(40, 0, 520, 60, { fill: color, opacity: 0.08 }),
        group({ filter: glow(color, 12, 0.45) }, front),
        fighter('duskwalker', hero, 70, 0.82),
        stars({ seed, x: -480, y: -640, width: 1080, height: 640, count: 50, color, size: 2.6 }));
    const view = { width: WIDTH, height: HEIGHT, realm: name, seed, horizon: y - 130, light: false, framed };
    return svg(WIDTH, HEIGHT, landscape({ ...view, near: scene }), { density: 0.75 });
};

/** The options take the right of the screen; a typed story takes its foot. */
export const besideOptions = tableau(860, 830, false);
export const aboveText = tableau(1300, 690, true);

/** `count` things from `draw(x, i)`, evenly between two places. */
export const row = (count, from, to, draw) => repeat(count, (i, t) => draw(from + (to - from) * t, i));
