// Paints marks as SVG. Every solid gets the same treatment, which is what makes the cast look like one set of puppets:
// an ink line, a gradient, a shadow on the side away from the light and a thin rim of light on the other.
import { INK, darker, lighter } from './marks.mjs';
import { bounds } from './outline.mjs';

export const INK_WIDTH = 7;

/** Tiles as [width, height, path]. */
const PATTERNS = {
    mail: [8, 10, 'M0,5q4,-7 8,0M-4,10q4,-7 8,0q4,-7 8,0'],
    scales: [16, 18, 'M0,9q8,-16 16,0M-8,18q8,-16 16,0q8,-16 16,0'],
    fur: [34, 30, 'M14,26q-7,-2 -11,-9M20,23q-6,-3 -8,-9M31,12q-7,-2 -10,-9M12,9q-5,-2 -7,-6'],
    quilt: [18, 18, 'M0,0L18,18M18,0L0,18'],
    stars: [44, 48, 'M10,6v8M6,10h8M32,31v6M29,34h6M30,12h1M12,36h1'],
    meander: [16, 16, 'M0,2H16M3,2V13H13V6H8V9'],
    grain: [40, 13, 'M0,3q10,3 22,0M16,10q12,-3 24,0'],
    stone: [52, 44, 'M4,6l12,5l4,10M16,11l9,-4M34,26l8,7l-3,8M42,33l8,-2M8,34h2M38,10h2'],
};

const round = (value) => Math.round(value * 10) / 10;
export const pathOf = (points, dx = 0, dy = 0) =>
    `M${points.map((p) => `${round(p[0] + dx)},${round(p[1] + dy)}`).join(' ')}Z`;

/** Roughly how thick a shape is, from its area and perimeter. */
function girth(points) {
    let [area, perimeter] = [0, 0];
    points.forEach((p, i) => {
        const next = points[(i + 1) % points.length];
        area += p[0] * next[1] - next[0] * p[1];
        perimeter += Math.hypot(next[0] - p[0], next[1] - p[1]);
    });
    return Math.abs(area) / perimeter;
}

/** Collects gradients and clips under ids that are unique within one picture. */
export class Painter {
    #count = 0;

    /** Painters that share a picture need different prefixes for their ids. */
    constructor(rim, prefix = 'm') {
        this.prefix = prefix;
        this.rim = rim;
    }

    /** One piece of a puppet: a heavy line round the whole, then its marks in order. */
    piece(marks) {
        const outlines = marks
            .filter((mark) => mark.kind === 'solid')
            .map((mark) => `<path d="${pathOf(mark.points)}"/>`);
        return `<g stroke-linejoin="round"><g stroke="${INK}" stroke-width="${INK_WIDTH}">${outlines.join('')}</g>${this.#all(marks)}</g>`;
    }

    #all(marks, around) {
        return marks.map((mark) => this[mark.kind](mark, around)).join('');
    }

    solid({ points, colour, inside }) {
        const id = `${this.prefix}${this.#count++}`;
        const d = pathOf(points);
        const [top, bottom] = Array.isArray(colour) ? colour : [lighter(colour, 0.14), darker(colour, 0.3)];
        const depth = Math.min(17, girth(points) * 0.55);
        const rim = Math.min(3.2, depth * 0.6);
        const crescent = (dx, dy, fill, opacity) =>
            `<path d="M-2000,-2000H2000V2000H-2000Z${pathOf(points, dx, dy)}" fill-rule="evenodd" fill="${fill}" opacity="${opacity}"/>`;
        return `<linearGradient id="${id}" x1=".7" y1="1" x2=".3" y2="0"><stop stop-color="${top}"/><stop offset="1" stop-color="${bottom}"/></linearGradient>
      <clipPath id="${id}c"><path d="${d}"/></clipPath>
      <path d="${d}" fill="none" stroke="${INK}" stroke-width="4"/><path d="${d}" fill="url(#${id})"/>
      <g clip-path="url(#${id}c)">${this.#all(inside, d)}${crescent(depth, depth * 0.8, '#1A1030', 0.34)}${crescent(-rim, -rim, this.rim, 0.6)}</g>`;
    }

    flat({ points, colour, opacity }) {
        return `<path d="${pathOf(points)}" fill="${colour}" fill-opacity="${opacity}"/>`;
    }

    glow({ points, colour, opacity }) {
        const id = `${this.prefix}${this.#count++}`;
        const stops = [
            [0, 1],
            [0.3, 0.55],
            [0.65, 0.14],
            [1, 0],
        ].map(
            ([offset, share]) => `<stop offset="${offset}" stop-color="${colour}" stop-opacity="${share * opacity}"/>`,
        );
        return `<radialGradient id="${id}">${stops.join('')}</radialGradient><path d="${pathOf(points)}" fill="url(#${id})"/>`;
    }

    weave({ pattern, colour, opacity, scale }, around) {
        const id = `${this.prefix}${this.#count++}`;
        const [width, height, d] = PATTERNS[pattern];
        return `<pattern id="${id}" width="${width}" height="${height}" patternUnits="userSpaceOnUse" patternTransform="scale(${scale})">
      <path d="${d}" fill="none" stroke="${colour}" stroke-width="1.5" stroke-linecap="round"/></pattern>
      <path d="${around}" fill="url(#${id})" opacity="${opacity}"/>`;
    }
}

/** The whole-pixel box that holds the marks and their ink. */
export function boxOf(marks) {
    const { left, right, bottom, top } = bounds(marks.flatMap((mark) => mark.points));
    const margin = INK_WIDTH / 2 + 2;
    const [x, y] = [Math.floor(left - margin), Math.floor(bottom - margin)];
    return { x, y, width: Math.ceil(right + margin) - x, height: Math.ceil(top + margin) - y };
}
