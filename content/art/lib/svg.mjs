import { createHash } from 'node:crypto';
import { palette, ramp } from './palette.mjs';

const definitions = new Map();

const flatten = content => [content].flat(Infinity).filter(Boolean).join('');
const format = value =>
    Array.isArray(value) ? value.map(format).join(' ') : typeof value === 'number' ? +value.toFixed(3) : value;
const attributeName = name =>
    /^(stroke|fill|stop|clip|flood|font|text|paint|letter|data|color)[A-Z]/.test(name) && name !== 'clipPathUnits'
        ? name.replace(/[A-Z]/g, letter => '-' + letter.toLowerCase())
        : name;

/** An element. `strokeWidth` becomes stroke-width; undefined attributes and false children are left out. */
export function el(tag, attributes = {}, ...children) {
    const list = Object.entries(attributes)
        .filter(([, value]) => value !== undefined)
        .map(([name, value]) => ` ${attributeName(name)}="${format(value)}"`);
    return `<${tag}${list.join('')}>${flatten(children)}</${tag}>`;
}

/** Defines a gradient, filter, clip or mask and returns its "url(#id)". `svg` includes those that a picture uses. */
export function define(tag, attributes, ...children) {
    const id = 'd' + createHash('sha1').update(el(tag, attributes, children)).digest('hex').slice(0, 10);
    definitions.set(id, el(tag, { id, ...attributes }, children));
    return `url(#${id})`;
}

function collectDefinitions(text, used) {
    for (const [, id] of text.matchAll(/url\(#(\w+)\)/g)) {
        if (used.has(id) || !definitions.has(id)) continue;
        used.set(id, definitions.get(id));
        collectDefinitions(definitions.get(id), used);
    }
    return used;
}

/** A whole picture. The options `border`, `pivot` and `density` are described in docs/content.md. */
export function svg(width, height, content, { border, pivot, density } = {}) {
    const body = flatten(content);
    const root = {
        xmlns: 'http://www.w3.org/2000/svg',
        width,
        height,
        viewBox: [0, 0, width, height],
        colorInterpolationFilters: 'sRGB',
        dataBorder: typeof border === 'number' ? [border, border, border, border] : border,
        dataPivot: pivot,
        dataDensity: density,
    };
    return el('svg', root, el('defs', {}, [...collectDefinitions(body, new Map()).values()]), body);
}

/** Turns a table of data into a recipe: `pictures({ name: data }, (data, name) => svg(...))`. */
export const pictures = (table, draw) =>
    Object.fromEntries(Object.entries(table).map(([name, data]) => [name, draw(data, name)]));

export const group = (attributes, ...children) => el('g', attributes, children);
export const rect = (x, y, width, height, style) => el('rect', { x, y, width, height, ...style });
export const circle = (cx, cy, r, style) => el('circle', { cx, cy, r, ...style });
export const ellipse = (cx, cy, rx, ry, style) => el('ellipse', { cx, cy, rx, ry, ...style });
export const path = (d, style) => el('path', { d, ...style });
export const polygon = (points, style) => el('polygon', { points, ...style });

/** Path data of a smooth curve through [x, y] points. */
export function curve(points, closed = false) {
    const count = points.length;
    const at = i => points[closed ? (i + count) % count : Math.min(Math.max(i, 0), count - 1)];
    const handle = (i, side) => at(i).map((value, axis) => value + (side * (at(i + 1)[axis] - at(i - 1)[axis])) / 6);
    let data = `M${format(at(0))}`;
    for (let i = 0; i < (closed ? count : count - 1); i++) {
        data += `C${format([handle(i, 1), handle(i + 1, -1), at(i + 1)])}`;
    }
    return closed ? data + 'Z' : data;
}

/** Moves content's origin to (x, y), turned clockwise by `rotate` degrees, scaled, and mirrored if `flip`. */
export function place({ x = 0, y = 0, rotate = 0, scale = 1, flip = false, ...style }, ...children) {
    const scaling = format([flip ? -scale : scale, scale]);
    const transform = `translate(${format([x, y])}) rotate(${format(rotate)}) scale(${scaling})`;
    return group({ transform, ...style }, children);
}

/** Shows content only inside a shape. */
export const clip = (shape, ...children) => group({ clipPath: define('clipPath', {}, shape) }, children);

/** Stops are colours, evenly spaced, or [offset, colour, opacity]. */
function gradientStops(stops) {
    return stops.map((stop, i) => {
        const [offset, stopColor, stopOpacity] = Array.isArray(stop) ? stop : [i / (stops.length - 1), stop];
        return el('stop', { offset, stopColor, stopOpacity });
    });
}

/** A paint that runs through a tone or a list of stops: downwards, unless x1, y1, x2, y2 (0 to 1) say otherwise. */
export const linear = (stops, axis) =>
    define('linearGradient', { x1: 0, y1: 0, x2: 0, y2: 1, ...axis }, gradientStops(ramp(stops)));

/** A paint that runs outwards through a tone or a list of stops; `shape` may set cx, cy and r (0 to 1). */
export const radial = (stops, shape = {}) => define('radialGradient', shape, gradientStops(ramp(stops)));

/** The style of a shape filled with a tone and outlined in ink: `path(d, inked('bronze'))`. */
export const inked = (tone, line = 4) => ({
    fill: linear(tone),
    stroke: palette.ink,
    strokeWidth: line * 2,
    strokeLinejoin: 'round',
    paintOrder: 'stroke',
});

/** The style of a line with round ends and no fill. */
export const stroked = (stroke, strokeWidth, opacity) =>
    ({ fill: 'none', stroke, strokeWidth, strokeLinecap: 'round', strokeLinejoin: 'round', opacity });

/** Gilded lettering centred on x, with its baseline at y: for logos and titles that are pictures. */
export function lettering(text, { x, y, size, tone = ['#FFFFF0', '#FBE9B0', '#C08A34'], line = size / 16, ...style }) {
    const font = { fontFamily: 'Noto Serif CJK SC', fontWeight: 'bold', fontSize: size, textAnchor: 'middle' };
    const escaped = text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
    return el('text', { x, y, ...font, ...inked(tone, line), ...style }, escaped);
}
