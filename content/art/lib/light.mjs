import { palette } from './palette.mjs';
import { repeat, scatter } from './random.mjs';
import { circle, define, el, ellipse, group, path, place, polygon, radial, rect, stroked } from './svg.mjs';

/** The point at `radius` from (x, y), `degrees` clockwise from the right. */
export function polar(x, y, radius, degrees) {
    const angle = (degrees * Math.PI) / 180;
    return [x + radius * Math.cos(angle), y + radius * Math.sin(angle)];
}

/** A soft pool of light or shade. Much cheaper than a blur. */
export function haze({ x, y, radius, radiusY = radius, color, opacity = 0.6 }) {
    const fill = radial([[0, color, 1], [0.35, color, 0.55], [0.7, color, 0.14], [1, color, 0]]);
    return ellipse(x, y, radius, radiusY, { fill, opacity });
}

/** Beams that fan out from a point and fade with distance. */
export function rays({ x, y, radius, count = 18, color = '#FFFFFF', opacity = 0.16, rotate = 0 }) {
    const fill = define('radialGradient', { gradientUnits: 'userSpaceOnUse', cx: x, cy: y, r: radius },
        el('stop', { offset: 0.1, stopColor: color }), el('stop', { offset: 1, stopColor: color, stopOpacity: 0 }));
    const tip = step => polar(x, y, radius, rotate + (360 * step) / count);
    return group({ fill, opacity }, repeat(count, i => polygon([[x, y], tip(i), tip(i + 0.5)])));
}

/** A thin ring with ticks outside it, like an astrolabe's. */
export function dial({ x, y, radius, count = 60, color = palette.goldLight, opacity = 0.5, line = radius / 90 }) {
    const tick = i => {
        const end = radius * (i % 5 ? 1.08 : 1.13);
        return path(`M${polar(x, y, radius * 1.04, (360 * i) / count)}L${polar(x, y, end, (360 * i) / count)}`);
    };
    return group(stroked(color, line, opacity), circle(x, y, radius), repeat(count, tick));
}

/** A sun or moon with its halo. `fill` paints the disc alone: ink makes a black sun. */
export const sun = ({ x, y, radius, color, fill = color }) =>
    haze({ x, y, radius: radius * 5, color, opacity: 0.45 }) +
    haze({ x, y, radius: radius * 1.9, color, opacity: 0.8 }) +
    dial({ x, y, radius: radius * 1.16, color }) +
    circle(x, y, radius, { fill, stroke: color, strokeWidth: radius / 24 });

/** A four-pointed glint. */
export const sparkle = ({ x, y, radius, color = '#FFFFFF', opacity }) =>
    place({ x, y, scale: radius, opacity },
        path('M0-1Q.1-.1 1 0Q.1.1 0 1Q-.1.1-1 0Q-.1-.1 0-1Z', { fill: color }));

/** Stars, snow or embers in a box (see `scatter`); a few of them glint. */
export const stars = ({ color = '#FFFFFF', size = 1.6, count = 160, ...box }) =>
    scatter({ count, ...box }, (x, y, r) =>
        r() < 0.08
            ? sparkle({ x, y, radius: size * r(3, 5), color, opacity: r(0.6, 1) })
            : circle(x, y, size * r(0.4, 1.1), { fill: color, opacity: r(0.2, 0.85) }));

/** Darkens a picture's corners. */
export const vignette = ({ width, height, opacity = 0.7, color = '#000000' }) =>
    rect(0, 0, width, height, { fill: radial([[0.55, color, 0], [1, color, opacity]], { r: 0.75 }) });
