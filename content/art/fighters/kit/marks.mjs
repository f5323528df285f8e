// The marks that fighters are drawn with. A mark is plain data; paint.mjs turns marks into SVG.
// Marks given after a solid's colour are painted inside it and cut to its outline.
import { add, parse, polar, swell, trace } from './outline.mjs';

export const INK = '#120E16';
export const GOLD = '#D9A84E';
export const STEEL = '#A9B8C6';
export const IRON = '#565C70';
export const BONE = '#E4D9BC';
export const WOOD = '#6B4630';

export const list = (marks) => marks.flat(Infinity).filter(Boolean);
export const repeat = (count, make) => Array.from({ length: count }, (_, i) => make(i, i / Math.max(1, count - 1)));

const solid = (points, colour, inside) => ({ kind: 'solid', points, colour, inside: list(inside) });
const ring = (x, y, rx, ry) => repeat(32, (i) => [x + polar(i * 11.25)[0] * rx, y + polar(i * 11.25)[1] * ry]);

/** An inked, shaded shape. */
export const shape = (text, colour, ...inside) => solid(trace(parse(text), true), colour, inside);
/** An inked, shaded shape with straight edges. */
export const facet = (text, colour, ...inside) =>
    solid(
        parse(text).map((knot) => knot.at),
        colour,
        inside,
    );
/** An inked, shaded limb, horn or shaft through "x,y,width" points. */
export const tube = (text, colour, ...inside) => solid(swell(trace(parse(text), false)), colour, inside);
export const oval = (x, y, rx, ry, colour, ...inside) => solid(ring(x, y, rx, ry), colour, inside);
export const disc = (x, y, r, colour, ...inside) => oval(x, y, r, r, colour, inside);

/** A patch of plain colour, without ink. */
export const flat = (text, colour, opacity = 1) => ({
    kind: 'flat',
    points: trace(parse(text), true),
    colour,
    opacity,
});
export const dot = (x, y, r, colour = INK, opacity = 1) => ({
    kind: 'flat',
    points: ring(x, y, r, r),
    colour,
    opacity,
});
export const glow = (x, y, r, colour, opacity = 0.7) => ({ kind: 'glow', points: ring(x, y, r, r), colour, opacity });

/** Brush strokes that thin towards their ends; "|" separates them. */
export function line(text, colour = INK, width = 2.6, opacity = colour === INK ? 0.7 : 1) {
    return text.split('|').map((stroke) => {
        const spine = trace(parse(stroke), false);
        const pressed = spine.map((p, i) => [
            p[0],
            p[1],
            width * (0.25 + Math.sin((Math.PI * i) / (spine.length - 1)) * 0.85),
        ]);
        return { kind: 'flat', points: swell(pressed), colour, opacity };
    });
}

/** Strips of even width edged with ink: hems, belts, straps. */
export function band(text, colour = GOLD, width = 7) {
    return text.split('|').map((strip) => {
        const spine = trace(parse(strip), false);
        const layer = (fill, w) => ({
            kind: 'flat',
            points: swell(spine.map((p) => [p[0], p[1], w])),
            colour: fill,
            opacity: 1,
        });
        return [layer(INK, width + 3), layer(colour, width)];
    });
}

/** Lines that shine: runes, cracks, veins. */
export const vein = (text, colour, width = 3) => [line(text, colour, width * 3.2, 0.22), line(text, colour, width)];

/** Covers the solid it is in with one of the patterns of paint.mjs. */
export const weave = (pattern, colour = INK, opacity = 0.35, scale = 1) => ({
    kind: 'weave',
    points: [],
    pattern,
    colour,
    opacity,
    scale,
});

function remap(marks, move) {
    return list(marks).map((mark) => ({
        ...mark,
        points: mark.points.map(move),
        inside: mark.inside && remap(mark.inside, move),
    }));
}

/** Draws marks in a frame of their own: [x, y, degrees, scale, y scale]. */
export function at([x, y, degrees = 0, scale = 1, scaleY = Math.abs(scale)], ...marks) {
    return remap(marks, (p) => add(add([x, y], polar(degrees), p[0] * scale), polar(degrees + 90), p[1] * scaleY));
}

/** Blends two "#RRGGBB" colours. */
export function blend(from, to, t) {
    const channel = (colour, i) => parseInt(colour.slice(1 + i * 2, 3 + i * 2), 16);
    const mixed = [0, 1, 2].map((i) => Math.round(channel(from, i) + (channel(to, i) - channel(from, i)) * t));
    return `#${mixed.map((value) => value.toString(16).padStart(2, '0')).join('')}`;
}
export const darker = (colour, t = 0.35) => blend(colour, '#150E26', t);
export const lighter = (colour, t = 0.35) => blend(colour, '#FFF6DC', t);
