// What the kit's pictures share: their paints, and the gold lines and ornaments that they are made of.
import { svg } from '#art';

export const ink = '#120E16';

const stops = (colours) =>
    colours.map((colour, i) => `<stop offset="${i / (colours.length - 1)}" stop-color="${colour}"/>`).join('');

/** A top-to-bottom paint, used as url(#id). */
export const linear = (id, ...colours) => `<linearGradient id="${id}" x2="0" y2="1">${stops(colours)}</linearGradient>`;

/** A paint lit from a little above the middle. */
export const radial = (id, ...colours) =>
    `<radialGradient id="${id}" cy=".4" r=".7">${stops(colours)}</radialGradient>`;

/** One colour that is clear at both ends of a row. */
export const fadeOut = (id, colour, solidFrom = 0.5) => `<linearGradient id="${id}">
    <stop stop-color="${colour}" stop-opacity="0"/><stop offset="${solidFrom}" stop-color="${colour}"/>
    <stop offset="${1 - solidFrom}" stop-color="${colour}"/><stop offset="1" stop-color="${colour}" stop-opacity="0"/>
    </linearGradient>`;

const blurs = [2, 4, 8, 14].map((radius) => `<filter id="blur${radius}" filterUnits="userSpaceOnUse" x="-2000" y="-2000"
    width="5000" height="4000"><feGaussianBlur stdDeviation="${radius}"/></filter>`);

const paints = `${linear('gilt', '#FBE9B0', '#D2A04A', '#8A5A22')}${linear('bright', '#FFF6D6', '#E9C472', '#B9843A')}
    ${linear('plum', '#3C2E40', '#1B1420')}${linear('ivory', '#FFF8E2', '#E0C084')}${blurs.join('')}
    <filter id="paper" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".6" numOctaves="2"/>
    <feColorMatrix values="0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 .62 -.2"/><feComposite in2="SourceGraphic" operator="atop"/></filter>`;

/** A picture that may use the kit's paints. */
export const sheet = (width, height, body, options = {}) =>
    svg(width, height, `<defs>${paints}</defs>${body}`, options);

export const at = (x, y, body) => `<g transform="translate(${x} ${y})">${body}</g>`;

/** The body and its mirror image across x = 0. */
export const mirrored = (body) => `${body}<g transform="scale(-1 1)">${body}</g>`;

/** Copies of the body turned evenly about the origin. */
export const around = (count, body) =>
    Array.from({ length: count }, (_, i) => `<g transform="rotate(${(360 * i) / count})">${body}</g>`).join('');

/** The body, drawn for the top left corner, in all four corners of a picture. */
export const corners = (width, height, body) =>
    [[0, 0, 1, 1], [width, 0, -1, 1], [0, height, 1, -1], [width, height, -1, -1]]
        .map(([x, y, sx, sy]) => `<g transform="translate(${x} ${y}) scale(${sx} ${sy})">${body}</g>`).join('');

/** The outline of a box with cut corners, `inset` inside a picture. */
export function chamfer(width, height, inset, cut) {
    const [l, t, r, b] = [inset, inset, width - inset, height - inset];
    return `M${l + cut} ${t}H${r - cut}L${r} ${t + cut}V${b - cut}L${r - cut} ${b}H${l + cut}L${l} ${b - cut}V${t + cut}z`;
}

export const shade = (d, radius = 4, drop = 4) =>
    `<path d="${d}" fill="#000" opacity=".6" transform="translate(0 ${drop})" filter="url(#blur${radius})"/>`;

export const line = (d, paint, width, opacity = 1) => `<path d="${d}" fill="none" stroke="${paint}"
    stroke-width="${width}" stroke-opacity="${opacity}" stroke-linecap="round" stroke-linejoin="round"/>`;

/** A gold line on an ink one. */
export const wire = (d, width = 3, paint = 'url(#gilt)') => line(d, ink, width + 4) + line(d, paint, width);

/** A gold shape with an ink edge. */
export const leaf = (d, paint = 'url(#bright)') =>
    `<path d="${d}" fill="${paint}" stroke="${ink}" stroke-width="3" stroke-linejoin="round" paint-order="stroke"/>`;

/** A four-pointed star. */
export const star = (r, waist = r * 0.2) =>
    `M0 ${-r}Q${waist} ${-waist} ${r} 0Q${waist} ${waist} 0 ${r}Q${-waist} ${waist} ${-r} 0Q${-waist} ${-waist} 0 ${-r}z`;

export const circle = (r) => `M${-r} 0a${r} ${r} 0 1 0 ${2 * r} 0a${r} ${r} 0 1 0 ${-2 * r} 0z`;

/** A cut stone in a gold setting. */
export const gem = (r, light = '#F0805C', dark = '#8E1E26') => `${leaf(`M0 ${-r}L${r} 0L0 ${r}L${-r} 0z`)}
    <g transform="scale(${r * 0.062})"><path d="M0 -10L10 0L0 10L-10 0z" fill="${dark}" stroke="${ink}" stroke-width="1.5"/>
    <path d="M0 -9L9 0H-9z" fill="${light}"/><path d="M0 -9V0H-9z" fill="#fff" opacity=".4"/></g>`;

/** A vine that runs 100 px to the right of the origin, with two curls and three leaves. */
export const vine = () =>
    wire('M0 0C14 -2 22 -20 38 -18C50 -16 48 -2 39 -4C35 -5 35 -10 39 -10', 2.4, '#E2B964') +
    wire('M0 0C20 4 34 10 54 2C66 -3 78 -2 100 0', 2.4, '#E2B964') +
    wire('M34 7C44 10 50 20 61 17C68 14 65 6 60 9', 2, '#D2A04A') +
    leaf('M56 1C58 -10 68 -15 79 -14C76 -6 68 -1 56 1z') + leaf('M72 1C79 2 86 6 88 13C80 13 74 8 72 1z') +
    leaf('M90 0L100 -4.5L116 0L100 4.5z');

/** Rings, ticks and stars, 400 px in radius, drawn in one colour. */
export const astrolabe = (colour) => `<g fill="none" stroke="${colour}">
    <circle r="396" stroke-width="3"/><circle r="384"/><circle r="322" stroke-width="2"/><circle r="312"/>
    <circle r="196" stroke-width="2"/><circle r="186" stroke-dasharray="1 9" stroke-width="4" stroke-linecap="round"/>
    ${around(120, '<path d="M0 -384v12"/>')}${around(12, '<path d="M0 -384v62" stroke-width="2"/>')}
    ${around(4, '<path d="M0 -312L270 156H-270z"/>')}${around(3, '<circle cy="-62" r="108" stroke-width="1.5"/>')}</g>
    <g fill="${colour}" transform="rotate(15)">${around(12, at(0, -348, `<path d="${star(15)}"/>`))}</g>`;
