// What the map paintings are made of.
import {
    blur, curve, darken, ellipse, group, haze, linear, mix, noise, path, place, polygon, random, relief, repeat, ridge,
    rough, silhouette, skyline, stroked,
} from '#art';

export const BLEED = 300;
export const SCREEN = { width: 1920 + 2 * BLEED, height: 1080 };

/** A mountain standing on (x, y), lit from the left, that fades into `foot`. */
export function peak({ x, y, width, height, lit, shade, foot }) {
    const r = random(`${x} ${y}`);
    const slope = reach => Array.from({ length: 9 }, (_, i) => {
        const t = (i + 1) / 9;
        return [x + reach * (t + r(-0.05, 0.05)), y - height * ((1 - t) ** 1.25 + (i % 2 ? 0.05 : -0.02) * (1 - t))];
    });
    const top = [x, y - height];
    const [left, right] = [slope(-width / 2), slope(width / 2)];
    const spine = Array.from({ length: 7 }, (_, i) =>
        [x + width * (i % 2 ? 0.07 : -0.04) * r(0.3, 1.2) * (1 + i / 4), y - height * (1 - (i + 1) / 7)]);
    const gully = ([gx, gy], side) => polygon(
        [[gx, gy], [gx + side * width * r(0.02, 0.05), gy + height * 0.12],
            [gx + side * width * 0.01, gy + height * 0.3]],
        { fill: side > 0 ? shade : lit, opacity: 0.3 });
    return polygon([...left.slice().reverse(), top, ...right], { fill: linear([[0.1, shade], [1, foot]]) }) +
        polygon([...left.slice().reverse(), top, ...spine], { fill: linear([[0, lit], [0.9, foot]]) }) +
        left.slice(0, 5).map(at => gully(at, 1)).join('') + right.slice(0, 4).map(at => gully(at, -1)).join('');
}

/** A row of mountains across the picture. */
export function range({ seed, x = 0, width, y, height, count, ...colors }) {
    const r = random(seed);
    return repeat(count, (i, t) => {
        const tall = height * r(0.5, 1);
        return peak({ x: x + width * t + r(-80, 80), y, width: tall * r(2.4, 3.4), height: tall, ...colors });
    });
}

/** Ground that rolls toward the viewer in swells, each light at its crest. */
export function swells({ seed, top, far, near, rim, count = 7 }) {
    return repeat(count, (i, t) => {
        const y = top + (SCREEN.height - top) * 0.92 * t ** 1.35;
        const line = skyline({ seed: `${seed} ${i}`, y, rise: 22 + 46 * t, span: 380 + 260 * t, jag: 0.05 });
        const color = mix(far, near, t);
        return ridge({ width: SCREEN.width, bottom: y + 330, line, color, foot: darken(color, 0.5), rim });
    });
}

/** The places that a way passes: its points, with a bend between each two. */
export function wayThrough(stops, winding = 0.07) {
    return stops.flatMap(([x, y], i) => {
        if (i === 0) return [[x, y]];
        const [px, py] = stops[i - 1];
        const bend = i % 2 ? winding : -winding;
        return [[(x + px) / 2 - (y - py) * bend, (y + py) / 2 + (x - px) * bend], [x, y]];
    });
}

/** A trodden road; `width` is across it on the ground, which is seen at a slant. */
export function road(way, { width = 74, color, edge, opacity = 0.75 }) {
    const line = curve(way.map(([x, y]) => [x, (y + 26) / 0.62]));
    return group({ filter: rough(7, 0.03), opacity }, group({ transform: 'scale(1 .62)' },
        path(line, stroked(edge, width + 22, 0.55)), path(line, stroked(color, width))));
}

/** A test of whether (x, y) lies at least `room` from all the ways. */
export function clearOf(ways, room) {
    const marks = ways.flatMap(way => way.flatMap(([x, y], i) => {
        const [px, py] = way[Math.max(0, i - 1)];
        return [0, 0.25, 0.5, 0.75].map(t => [x + (px - x) * t, y + (py - y) * t]);
    }));
    return (x, y) => marks.every(([mx, my]) => Math.hypot(x - mx, y - my - 60) > room);
}

/** Things that stand in clumps, as [y, picture] pairs for `backToFront`. */
export function woods({ seed, count, x = 0, y, width, height, allowed, cover = 0 }, draw) {
    const [r, across, down] = [random(seed), noise(`${seed} x`), noise(`${seed} y`)];
    return Array.from({ length: count }, () => [r(x, x + width), r(y, y + height)])
        .filter(([px, py]) => across(px / 210 + 3 * down(py / 190)) + cover > r(0, 0.7) && allowed(px, py))
        .map(([px, py]) => [py, draw(px, py, r)]);
}

export const backToFront = (...lists) => lists.flat().sort((a, b) => a[0] - b[0]).map(([, picture]) => picture);

/** A tree or ruin with a lit left edge and a shadow on the ground. */
export const rimLit = (draw, { x, y, height, color, rim }) =>
    ellipse(x + height * 0.12, y + height * 0.03, height * 0.24, height * 0.045, { fill: '#000', opacity: 0.2 }) +
    draw({ x: x - height / 55, y: y - height / 70, height, color: rim, seed: x }) +
        draw({ x, y, height, color, seed: x });

/** A boulder with one lit face. */
export const boulder = ({ x, y, size, color, rim }) => place({ x, y, scale: size },
    polygon([[-1, 0], [-0.75, -0.55], [-0.15, -0.85], [0.55, -0.6], [1, 0], [0, 0.12]], { fill: color }),
    polygon([[-1, 0], [-0.75, -0.55], [-0.15, -0.85], [0.2, -0.5], [-0.4, -0.35]], { fill: rim, opacity: 0.6 }));

/** An icon that stands on (x, y) as a building or a monument, as a [y, picture] pair. `lamp` lights it from within. */
export const landmark = (name, { x, y, size, tone, rim, lamp, flip, rotate }) => [y, [
    haze({ x: x + size * 0.1, y, radius: size * 0.75, radiusY: size * 0.16, color: '#000000', opacity: 0.55 }),
    lamp && haze({ x, y: y - size * 0.2, radius: size * 0.85, radiusY: size * 0.6, color: lamp, opacity: 0.5 }),
    lamp && haze({ x, y: y - size * 0.25, radius: size * 0.36, color: lamp, opacity: 1 }),
    group({ filter: relief({ dx: -1.5, dy: -1.5, light: rim, strength: 0.8 }) },
        silhouette(name, { x, y: y - size * 0.45, size, flip, rotate, fill: linear(tone) })),
]];

/** Glints on water inside a box. */
export function glints({ seed, x, y, width, height, count, color, length = 60, opacity = 0.5 }) {
    const r = random(seed);
    return repeat(count, () => {
        const t = r();
        return ellipse(x + width * (0.5 + (r() + r() - 1) * (0.25 + 0.25 * t)), y + height * t,
            length * r(0.2, 1) * (0.5 + t), 1 + 1.6 * t, { fill: color, opacity: opacity * r(0.3, 1) });
    });
}

/** A plume of smoke that leans with the wind. */
export const smoke = ({ x, y, height, color, opacity = 0.35 }) => group({ filter: blur(height / 28), opacity },
    repeat(9, (i, t) => ellipse(x + height * (0.4 * t * t + 0.04 * (i % 2)), y - height * t,
        height * (0.025 + 0.12 * t),
        height * 0.08, { fill: color, opacity: 1 - 0.8 * t })));
