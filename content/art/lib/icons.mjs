import { createRequire } from 'node:module';
import { glow, relief } from './filters.mjs';
import { palette, ramp } from './palette.mjs';
import { group, linear, path, place } from './svg.mjs';

const ICON_SIZE = 512;

let loadedSet;
const iconSet = () => (loadedSet ??= createRequire(import.meta.url)('@iconify-json/game-icons/icons.json'));

export const iconNames = () => Object.keys(iconSet().icons);

/** An icon's outlines as path data, in a 512 × 512 box. */
export function iconPaths(name) {
    const { icons, aliases = {} } = iconSet();
    const found = icons[name] ?? icons[aliases[name]?.parent];
    if (!found) {
        const words = name.split('-').filter(word => word.length > 2);
        const similar = iconNames().filter(other => words.some(word => other.includes(word)));
        throw new Error(`unknown icon "${name}"; similar: ${similar.slice(0, 16).join(', ') || 'none'}`);
    }
    return [...found.body.matchAll(/ d="([^"]+)"/g)].map(match => match[1]);
}

/** An icon in one flat paint, centred on (x, y): for landmarks, ornaments and masks. Takes `place`'s options. */
export function silhouette(name, { size = ICON_SIZE, fill = palette.ink, ...placement } = {}) {
    const shape = place({ x: -ICON_SIZE / 2, y: -ICON_SIZE / 2 }, iconPaths(name).map(d => path(d)));
    return place({ ...placement, scale: size / ICON_SIZE, fill }, shape);
}

/**
 * An icon with a gradient, an ink line and a rim light, centred on (x, y).
 * `line` is the ink's width in pixels, `rim` the light's colour (false: flat) and `halo` a colour that glows around it.
 */
export function icon(name, options = {}) {
    const { x, y, size = ICON_SIZE, rotate, flip, opacity, tone = 'ivory', halo } = options;
    const { line = Math.max(1.5, size / 48), ink = palette.ink, rim = '#FFFFFF' } = options;
    const pose = { x, y, size, rotate, flip };
    const outline = { stroke: ink, strokeWidth: (2 * line * ICON_SIZE) / size, strokeLinejoin: 'round' };
    const depth = -Math.max(0.7, size / 130);
    return group({ opacity, filter: halo ? glow(halo, size / 24) : undefined },
        line > 0 && silhouette(name, { ...pose, fill: ink, ...outline }),
        group({ filter: rim ? relief({ dx: depth, dy: depth, light: rim, shade: ramp(tone).at(-1) }) : undefined },
            silhouette(name, { ...pose, fill: linear(tone) })));
}
