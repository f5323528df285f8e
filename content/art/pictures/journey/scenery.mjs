// What the pictures of a run's start and end share.
import { darken, ellipse, group, haze, landscape, linear, path, place, realm as realmOf, repeat, silhouette, stroked, svg } from '#art';
import { cast, figure } from '../../fighters/cast.mjs';

export const width = 2520;
export const height = 1080;

export const realms = {
    crossing: {
        sky: ['#080A1C', '#1C1C44', '#3C3C74', '#7C84B0'],
        land: ['#4C5484', '#282C54', '#181A38', '#08091A'],
        fog: '#8CA0D0',
        light: '#DCE8FF',
    },
    dawn: {
        sky: ['#28407C', '#6C8CC0', '#F0B8A0', '#FFF0C0'],
        land: ['#C8A0A8', '#80749C', '#484870', '#1C1C38'],
        fog: '#FFE8C0',
        light: '#FFFCE8',
    },
};

/** A fighter standing on (x, y). */
export function actor(name, x, y, scale) {
    const fighter = cast.find((each) => each.name === name);
    // Every figure numbers its ids from the start, and a picture may hold several.
    return figure(fighter, { focus: [0, 0], x, y, scale }).replace(/(id="|url\(#|href="#)/g, `$1${name}_`);
}

/** A monster as tall as a mountain, with a light behind it. */
export const looming = (name, x, y, scale, color) =>
    haze({ x, y: y - 260 * scale, radius: 420 * scale, color, opacity: 0.55 }) + group({ opacity: 0.92 }, actor(name, x, y, scale));

/** The hero on a spur of rock, in the light of the lantern. */
export const wanderer = (x, y, scale, realm) => {
    const { land, light } = realmOf(realm);
    const spur = 'M-900 700L-520 150L-330 90L-210 6Q0-14 170 0L230 40L150 130L210 300L120 700Z';
    return [
        place({ x, y, scale },
            path(spur, { fill: linear([darken(land[3], 0.25), darken(land[3], 0.6)], { y2: 0.5 }) }),
            path('M-330 90L-210 6Q0-14 170 0L230 40', stroked(light, 4, 0.35))),
        haze({ x: x + 130 * scale, y: y - 220 * scale, radius: 330 * scale, color: '#FFD27A', opacity: 0.4 }),
        actor('duskwalker', x, y, scale),
    ].join('');
};

/** An icon as a landmark that stands on (x, y). */
export const landmark = (name, x, y, size, fill) => silhouette(name, { x, y: y - size * 0.44, size, fill });

/** Glints on water below a light at x. */
export const ripples = (x, y, depth, color) =>
    repeat(16, (i, t) =>
        ellipse(x + Math.sin(i * 2.4) * (30 + 120 * t), y + depth * t * t, 50 + 210 * t, 1.5 + 4 * t, { fill: color, opacity: 0.34 - 0.24 * t }));

/** A picture that fills the screen; takes `landscape`'s options. */
export const vista = (options) => svg(width, height, landscape({ width, height, ...options }));

/** The tower of Babel standing on (x, y), shaded from its lit side to its dark one. */
export function babel(x, y, scale, [lit, dark]) {
    const tier = (i) => {
        const half = 250 - 27 * i;
        const foot = -72 * i;
        const wall = `M${-half} ${foot + 10}L${14 - half} ${foot - 64}L${half - 14} ${foot - 78}L${half} ${foot + 10}Z`;
        const window = (_, t) =>
            path(`M${(half - 34) * (2 * t - 1) - 6} ${foot - 16}v-22q6-12 12 0v22Z`, { fill: '#FFB060', opacity: 0.8 });
        const style = { fill: linear([lit, dark], { x2: 1, y2: 0 }), stroke: darken(dark, 0.4), strokeWidth: 3 };
        return path(wall, style) + repeat(7 - Math.floor(i * 0.7), window);
    };
    return place({ x, y, scale }, repeat(8, tier));
}
