import { blur, grain } from './filters.mjs';
import { haze, stars, sun, vignette } from './light.mjs';
import { darken, mix, palette, realm } from './palette.mjs';
import { noise, random, repeat } from './random.mjs';
import { curve, group, linear, path, place, polygon, rect, stroked } from './svg.mjs';

/** A realm's sky (or a list of `colors`), reaching its last colour at `horizon`. */
export function sky({ width, height, horizon = height * 0.7, realm: name = 'dusk', colors = realm(name).sky }) {
    return rect(0, 0, width, height, { fill: linear(colors, { y2: horizon / height }) });
}

/** A skyline as a function from x to y, within `rise` of `y`. `jag` runs from 0 (hills) to 1 (crags). */
export function skyline({ seed = 0, y, rise, span = 420, jag = 0.5 }) {
    const wave = noise(seed);
    const octave = at => wave(at) * (1 - jag) + (0.8 - 2 * Math.abs(wave(at))) * jag;
    return x => y - rise * (0.7 * octave(x / span) + 0.24 * octave(x / span * 2.7 + 40) + 0.07 * wave(x / span * 11));
}

/** Land from a skyline (`line`, or `skyline`'s options) down to `bottom`; `foot` is the colour it fades to. */
export function ridge({ width, bottom, color, foot = color, rim, line, ...shape }) {
    const heightAt = line ?? skyline(shape);
    const steps = Math.max(60, Math.ceil(width / 8));
    const crest = Array.from({ length: steps + 1 }, (_, i) => [(width * i) / steps, heightAt((width * i) / steps)]);
    return polygon([...crest, [width, bottom], [0, bottom]], { fill: linear([color, foot]) }) +
        (rim ? path(`M${crest.join('L')}`, stroked(rim, 1.5, 0.3)) : '');
}

/** A band of fog centred on `y`, with drifting banks. */
export function fog({ seed = 0, width, y, depth = 160, color, opacity = 0.35 }) {
    const r = random(seed);
    const band = linear([[0, color, 0], [0.5, color, opacity], [1, color, 0]]);
    const bank = () => haze({
        x: r(0, width), y: y + depth * r(-0.2, 0.2), radius: depth * r(1.5, 3.5), radiusY: depth * r(0.15, 0.35),
        color, opacity,
    });
    return rect(0, y - depth / 2, width, depth, { fill: band }) + repeat(Math.ceil(width / depth / 2), bank);
}

/** Long thin clouds between `y` and `y + depth`. */
export function clouds({ seed = 0, width, y, depth, color, count = 9, opacity = 0.3 }) {
    const r = random(seed);
    const streak = 'M-1 0Q-.6-.03-.4-.06T0-.09T.45-.05T1 0Q0 .035-1 0Z';
    return repeat(count, () => place(
        { x: r(0, width), y: y + r(0, depth), scale: depth * r(0.5, 1.3), flip: r() < 0.5, opacity: opacity * r(0.5, 1) },
        path(streak, { fill: linear([[0, color, 0.3], [1, color, 1]]) })));
}

/** Curtains of northern light that hang from about `y`. */
export function aurora({ seed = 0, width, y, depth = 220, colors = ['#58E8A8', '#48B8D8'] }) {
    const curtain = (color, index) => {
        const hem = noise(`${seed} hem ${index}`);
        const fold = noise(`${seed} fold ${index}`);
        const fill = linear([[0, color, 0], [0.85, color, 0.5], [1, color, 0]]);
        return repeat(120, (i, t) => {
            const length = depth * (0.8 + 0.3 * fold(t * 30));
            const foot = y + depth * (0.7 + 0.3 * index + 0.55 * hem(t * 4));
            return rect(t * width, foot - length, width / 80, length, { fill, opacity: 0.4 + 0.3 * fold(t * 7 + 90) });
        });
    };
    return group({ filter: blur(depth / 30) }, colors.map(curtain));
}

/** A pine standing on (x, y). */
export function pine({ x, y, height, color, seed = x }) {
    const r = random(seed);
    const side = sign => Array.from({ length: 8 }, (_, tier) => {
        const reach = sign * (0.045 + 0.026 * tier) * r(0.85, 1.15);
        const level = -0.87 + 0.108 * tier + r(-0.012, 0.012);
        return [[reach, level], [tier < 7 ? reach * 0.45 : sign * 0.015, level - 0.018]];
    }).flat();
    const outline = [[0, -1], ...side(1), [0.018, 0.05], [-0.018, 0.05], ...side(-1).reverse()];
    return place({ x, y, scale: height }, polygon(outline, { fill: color }));
}

/** A cypress standing on (x, y). */
export function cypress({ x, y, height, color, seed = x }) {
    const r = random(seed);
    const widths = [0.03, 0.06, 0.085, 0.1, 0.09, 0.02];
    const side = sign => widths.map((reach, i) => [sign * reach * r(0.8, 1.15), -0.86 + 0.17 * i]);
    const outline = [[r(-0.02, 0.02), -1], ...side(1), [0, 0.05], ...side(-1).reverse()];
    return place({ x, y, scale: height }, path(curve(outline, true), { fill: color }));
}

/** A broken tower standing on (x, y). */
export function ruin({ x, y, height, color, seed = x }) {
    const r = random(seed);
    const half = r(0.09, 0.17);
    const top = repeat(6, (i, t) => `L${half * (2 * t - 1)} ${-r(0.55, 0.9)}`);
    const windows = repeat(2, i => `M-.03 ${-0.12 - 0.22 * i}v-.09q.03-.05.06 0v.09Z`);
    return place({ x, y, scale: height, rotate: r(-5, 5) },
        path(`M${-half * 1.2} .15${top}L${half * 1.2} .15Z${windows}`, { fill: color, fillRule: 'evenodd' }));
}

/** Clumps of `draw` (pine, cypress, ruin or the like) along a skyline, between `x` and `x + width`. */
export function grove({ seed = 0, x = 0, width, line, count, height, color, draw = pine }) {
    const r = random(seed);
    let centre = 0;
    return repeat(count, i => {
        if (i % 4 === 0) centre = x + r(0, width);
        const foot = centre + height * r(-0.8, 0.8);
        return draw({ x: foot, y: line(foot), height: height * r(0.55, 1.1), color });
    });
}

const GROWTH = { north: pine, greece: cypress, judgment: ruin, dusk: pine };

/**
 * A realm's scenery in four depths: sky and light, mountains, wooded hills, level ground and a dark foreground.
 * `far`, `middle` and `near` are drawn in behind the hills, behind the ground and on the ground.
 * `light` is [x, y] as shares of the size, or false.
 */
export function landscape(options) {
    const { width, height, realm: name = 'dusk', seed = name, horizon = height * 0.62, light = [0.5, 0.3] } = options;
    const colors = realm(name);
    const [distant, hills, ground, foreground] = colors.land;
    const draw = GROWTH[name] ?? pine;
    const depth = (index, lift, rise, jag) =>
        skyline({ seed: `${seed} ${index}`, y: horizon - height * lift, rise: height * rise, span: height * 0.4, jag });
    const land = (line, color, foot) => ridge({ width, bottom: height, line, color, foot, rim: colors.light });
    const mist = (lift, opacity) => fog({
        seed: `${seed} ${lift}`, width, y: horizon - height * lift, depth: height * 0.16, color: colors.fog, opacity,
    });
    const hillLine = depth(2, 0.05, 0.045, 0.1);
    const framing = side => repeat(3, i => draw({
        x: width / 2 + side * (width / 2 - height * (0.02 + 0.13 * i)), y: height * (1 - 0.05 * i),
        height: height * (0.9 - 0.24 * i), color: foreground, seed: `${seed} ${side} ${i}`,
    }));
    return group({ filter: grain(0.4) },
        sky({ width, height, horizon, colors: colors.sky }),
        stars({ seed, width, height: horizon * 0.6, color: colors.light, size: Math.max(1, height / 700) }),
        name === 'north' && aurora({ seed, width, y: height * 0.03, depth: height * 0.22 }),
        light && sun({
            x: width * light[0], y: height * light[1], radius: height * 0.09, color: colors.light,
            fill: name === 'judgment' ? palette.ink : colors.light,
        }),
        name !== 'north' && clouds({ seed, width, y: horizon * 0.3, depth: horizon * 0.45, color: colors.fog }),
        land(depth(0, 0.17, 0.17, 0.9), mix(distant, colors.sky[2], 0.5), colors.fog),
        mist(0.09, 0.35),
        land(depth(1, 0.1, 0.1, 0.6), mix(distant, hills, 0.4), distant),
        options.far,
        mist(0.05, 0.3),
        land(hillLine, hills, hills),
        grove({ seed, width, line: hillLine, count: (14 * width) / height, height: height * 0.12, color: hills, draw }),
        options.middle,
        mist(0, 0.22),
        land(depth(3, -0.01, 0.014, 0), ground, darken(foreground, 0.2)),
        haze({
            x: width * (light ? light[0] : 0.5), y: horizon + height * 0.12, radius: height * 0.9,
            radiusY: height * 0.12, color: colors.fog, opacity: 0.16,
        }),
        options.near,
        options.framed !== false && [framing(-1), framing(1)],
        vignette({ width, height, opacity: 0.55 }));
}
