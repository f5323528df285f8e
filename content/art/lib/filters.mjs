// Each of these is a value for a `filter` attribute: group({ filter: glow('#FFF') }, ...).
import { palette } from './palette.mjs';
import { define, el } from './svg.mjs';

// Wide enough for the blur of a thin shape; the rasteriser cuts it down to the picture.
const ROOM = { x: '-100%', y: '-100%', width: '300%', height: '300%' };

const merge = (...layers) => el('feMerge', {}, layers.map(layer => el('feMergeNode', { in: layer })));
const tinted = (source, floodColor, floodOpacity, result) =>
    el('feFlood', { floodColor, floodOpacity }) + el('feComposite', { in2: source, operator: 'in', result });

export const blur = radius => define('filter', ROOM, el('feGaussianBlur', { stdDeviation: radius }));

/** A soft shadow under the content. */
export const shadow = ({ dx = 0, dy = 5, radius = 4, color = '#000000', opacity = 0.7 } = {}) =>
    define('filter', ROOM,
        el('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: radius }),
        el('feOffset', { dx, dy, result: 'soft' }),
        tinted('soft', color, opacity, 'shadow'),
        merge('shadow', 'SourceGraphic'));

/** A halo around the content. */
export const glow = (color, radius = 9, opacity = 0.7) => shadow({ dy: 0, radius, color, opacity });

/** Lights the edges that face (dx, dy) and shades the opposite ones, so that a flat shape looks modelled. */
export function relief({ dx = -4, dy = -4, light = '#FFFFFF', shade = palette.ink, strength = 0.7 } = {}) {
    const edge = (depth, softness, color, opacity, result) => [
        el('feGaussianBlur', { in: 'SourceAlpha', stdDeviation: Math.hypot(dx, dy) * softness }),
        el('feOffset', { dx: dx * depth, dy: dy * depth, result: 'moved' }),
        el('feComposite', { in: 'SourceAlpha', in2: 'moved', operator: 'out', result: 'edge' }),
        tinted('edge', color, opacity, result),
    ];
    return define('filter', { x: '-20%', y: '-20%', width: '140%', height: '140%' },
        edge(2.2, 0.5, shade, strength * 0.45, 'shaded'),
        edge(-1, 0.15, light, strength, 'lit'),
        merge('SourceGraphic', 'shaded', 'lit'));
}

/** Paper grain over the content; 1 is plainly visible. */
export const grain = (amount = 0.5) =>
    define('filter', { x: 0, y: 0, width: 1, height: 1 },
        el('feTurbulence', { type: 'fractalNoise', baseFrequency: 0.55, numOctaves: 2 }),
        el('feColorMatrix', { values: [...Array(18).fill(0), 0.5 * amount, -0.18 * amount] }),
        el('feComposite', { in2: 'SourceGraphic', operator: 'atop' }));

/** Frays the content's edges by up to `amount` pixels, like torn paper or a dry brush. */
export const rough = (amount = 6, frequency = 0.04) =>
    define('filter', { x: '-20%', y: '-20%', width: '140%', height: '140%' },
        el('feTurbulence', { type: 'fractalNoise', baseFrequency: frequency, numOctaves: 3, result: 'noise' }),
        el('feDisplacementMap', {
            in: 'SourceGraphic', in2: 'noise', scale: amount * 2, xChannelSelector: 'R', yChannelSelector: 'G',
        }));
