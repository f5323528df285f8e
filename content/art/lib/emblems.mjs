// Whole pictures from one line of data each.
import { grain, shadow } from './filters.mjs';
import { medallion } from './frames.mjs';
import { icon, silhouette } from './icons.mjs';
import { landscape, ridge } from './landscape.mjs';
import { dial, haze, rays, stars, vignette } from './light.mjs';
import { darken, lighten, mix, ramp } from './palette.mjs';
import { random } from './random.mjs';
import { group, pictures, radial, rect, svg } from './svg.mjs';

/** A tone in full light, so that a figure stands out from any setting. */
export function lit(tone) {
    const [light, middle, dark] = ramp(tone);
    return [lighten(light, 0.45), mix(light, middle, 0.5), mix(middle, dark, 0.2)];
}

function radiance({ width, height, x, y, size, tone, seed }) {
    const [light, middle, dark] = ramp(tone);
    const r = random(seed);
    const crags = (level, color) => ridge({
        seed: r(), width, bottom: height, y: height * level, rise: height * 0.08, span: width / 3, jag: 0.8, color,
        foot: darken(color, 0.5), rim: light,
    });
    const fill = radial([middle, mix(middle, dark, 0.7), darken(dark, 0.4)], { cy: y / height, r: 0.75 });
    return group({ filter: grain(0.4) },
        rect(0, 0, width, height, { fill }),
        rays({ x, y, radius: Math.hypot(width, height) * 0.6, count: r.pick([12, 16, 22]), color: light, opacity: 0.3 }),
        dial({ x, y, radius: size * 0.56, color: light }),
        stars({ seed, width, height, count: 36, color: light }),
        crags(0.82, mix(middle, dark, 0.75)),
        crags(0.92, darken(dark, 0.6)),
        vignette({ width, height, opacity: 0.5 }));
}

/**
 * An icon in a setting, as on a card or an event page.
 * - `tone` colours the light, and `figure` the icon (default: ivory tinged with the tone);
 * - `setting` names a realm to stand in (default: a burst of the tone);
 * - `behind` is a second icon, large and dim; `accent` a third, small and bright, at the lower right;
 * - `scale`, `rotate`, `flip` and `centre` (a share of the height) pose the icon.
 */
export function emblem(options) {
    const { width, height, icon: name, seed = name, tone = 'gold', setting, behind, accent } = options;
    const { scale = 1, centre = 0.48, rotate, flip } = options;
    const [light, middle, dark] = ramp(tone);
    const figure = options.figure ? lit(options.figure) : ['#FFFBEA', mix('#F3E6C4', light, 0.5), mix('#C9A870', middle, 0.55)];
    const [x, y, size] = [width / 2, height * centre, Math.min(width, height) * 0.68 * scale];
    return [
        setting
            ? landscape({ width, height, realm: setting, seed, horizon: height * 0.76, light: false })
            : radiance({ width, height, x, y, size, tone, seed }),
        behind && silhouette(behind, { x, y, size: size * 1.4, fill: darken(dark, 0.3), opacity: 0.5 }),
        haze({ x, y, radius: size * 0.85, color: lighten(middle, 0.3), opacity: setting ? 0.85 : 0.45 }),
        group({ filter: shadow({ dy: size / 40, radius: size / 40 }) },
            icon(name, { x, y, size, rotate, flip, tone: figure })),
        accent && icon(accent, { x: x + size * 0.44, y: y + size * 0.3, size: size * 0.42, tone, halo: light }),
    ].filter(Boolean).join('');
}

/** A recipe from shared options and a table whose entries are an icon's name or further options. */
const recipeOf = draw => (shared, table) =>
    pictures(table, (entry, name) => {
        const options = { seed: name, ...shared, ...(typeof entry === 'string' ? { icon: entry } : entry) };
        const { size, width = size, height = size } = options;
        return svg(width, height, draw({ ...options, width, height }), options);
    });

/** `emblems({ width, height }, { name: { icon, tone, ... } })` */
export const emblems = recipeOf(emblem);

/** `medallions({ size }, { name: { icon, tone, rim, figure } })` */
export const medallions = recipeOf(medallion);

/** Icons that stand free, to be shown on a plate or medallion: `figures({ size }, { name: { icon, tone, halo } })` */
export const figures = recipeOf(({ size, icon: name, ...style }) =>
    icon(name, { ...style, x: size / 2, y: size / 2, size: size * (style.halo ? 0.78 : 0.92) }));
